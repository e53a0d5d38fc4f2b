/*
 * Measures and draws words with SDL_ttf. Each word is set whole in the one face that faceFor
 * picks, so width and draw agree; a face that did not open stays null, and its words take no room
 * and leave no mark.
 */
#include "platform/desktop/page_font.h"

#include <unistd.h>
#include <algorithm>
#include <array>

namespace platform {

bool PageFont::available() {
  return std::ranges::all_of(std::array{TARTUVO_PLAIN_FONT, TARTUVO_BOLD_FONT, TARTUVO_JAPANESE_FONT},
                             [](const char* file) { return access(file, R_OK) == 0; });
}

PageFont::PageFont(int size, int style)
    : latin_(TTF_OpenFont(style & TTF_STYLE_BOLD ? TARTUVO_BOLD_FONT : TARTUVO_PLAIN_FONT, size), TTF_CloseFont),
      japanese_(TTF_OpenFont(TARTUVO_JAPANESE_FONT, size), TTF_CloseFont) {
  // Bold has a Latin file of its own, so the flag is dropped here lest SDL_ttf thicken it again.
  if (latin_) TTF_SetFontStyle(latin_.get(), style & ~TTF_STYLE_BOLD);
  if (japanese_) TTF_SetFontStyle(japanese_.get(), style);
}

int PageFont::width(const char* word) const {
  int width = 0;
  if (TTF_Font* face = faceFor(word)) TTF_SizeUTF8(face, word, &width, nullptr);
  return width;
}

void PageFont::draw(const char* word, SDL_Color colour, int x, int y, SDL_Surface& target) const {
  TTF_Font* face = faceFor(word);
  if (!face || colour.a == 0) return;
  const Surface letters(TTF_RenderUTF8_Blended(face, word, colour));
  // Sets both faces on the Latin baseline: with ascents of 20 and 24, a line at 100 puts Japanese
  // at 96.
  SDL_Rect place{x, y + ascent() - TTF_FontAscent(face), 0, 0};
  if (letters) SDL_BlitSurface(letters.get(), nullptr, &target, &place);
}

TTF_Font* PageFont::faceFor(std::string_view word) const {
  return std::ranges::any_of(word, beginsJapanese) ? japanese_.get() : latin_.get();
}

}  // namespace platform
