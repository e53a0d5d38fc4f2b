#pragma once

#include <SDL_ttf.h>
#include <memory>
#include <string_view>

#include "platform/surface.h"

namespace platform {

/// Whether a byte of UTF-8 begins a character from U+3000 to U+FFFF, where the Japanese scripts lie.
inline bool beginsJapanese(unsigned char byte) { return byte >= 0xE3 && byte <= 0xEF; }

/// One size and style of the header page's type: Quicksand, and MotoyaLMaru for a word that Quicksand cannot set.
/// Every measure is in the picture's pixels.
class PageFont {
 public:
  /// Whether the fonts are on this machine.
  static bool available();

  /// `style` is a set of TTF_STYLE_ flags.
  PageFont(int size, int style);

  int ascent() const { return latin_ ? TTF_FontAscent(latin_.get()) : 0; }
  int descent() const { return latin_ ? -TTF_FontDescent(latin_.get()) : 0; }
  int width(const char* word) const;

  /// With the top of the line at `y`.
  void draw(const char* word, SDL_Color colour, int x, int y, SDL_Surface& target) const;

 private:
  /// SDL_ttf counts its users.
  struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };
  using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  TTF_Font* faceFor(std::string_view word) const;

  Library library_;
  Face latin_;
  Face japanese_;
};

}  // namespace platform
