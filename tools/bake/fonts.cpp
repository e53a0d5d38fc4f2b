#include "bake/fonts.h"

#include <fontconfig/fontconfig.h>
#include <glib.h>

#include <memory>
#include <string>

#include "bake/syntax.h"

namespace bake {
namespace {

using CharSet = std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)>;

/// The characters of an installed family; null if it is not installed.
CharSet findCharacters(const char* family) {
  FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
  FcObjectSet* wanted = FcObjectSetBuild(FC_CHARSET, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
  FcCharSet* characters = nullptr;
  if (fonts->nfont > 0) FcPatternGetCharSet(fonts->fonts[0], FC_CHARSET, 0, &characters);
  CharSet kept(characters != nullptr ? FcCharSetCopy(characters) : nullptr, FcCharSetDestroy);
  FcFontSetDestroy(fonts);
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return kept;
}

const FcCharSet* charactersOf(std::string_view family) {
  static const CharSet kLatin = findCharacters(kLatinFont);
  static const CharSet kJapanese = findCharacters(kJapaneseFont);
  const FcCharSet* found = family == kLatinFont ? kLatin.get() : family == kJapaneseFont ? kJapanese.get() : nullptr;
  if (found == nullptr) throw SyntaxError("missing font \"" + std::string(family) + "\"");
  return found;
}

}  // namespace

void checkFont(std::string_view family) { charactersOf(family); }

void checkGlyphs(const char* text) {
  if (!g_utf8_validate(text, -1, nullptr)) throw SyntaxError("the text is not UTF-8");
  for (const char* at = text; *at != '\0'; at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    if (g_unichar_isspace(character) || FcCharSetHasChar(charactersOf(kLatinFont), character) ||
        FcCharSetHasChar(charactersOf(kJapaneseFont), character)) {
      continue;
    }
    throw SyntaxError("neither font has \"" + std::string(at, g_utf8_next_char(at) - at) + "\"");
  }
}

}  // namespace bake

/// Read by LeakSanitizer. Fontconfig keeps its configuration until the process ends, and points to parts of it by
/// offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
