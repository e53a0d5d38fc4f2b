#pragma once

#include <string_view>

namespace bake {

inline constexpr const char* kLatinFont = "Quicksand";
inline constexpr const char* kJapaneseFont = "MotoyaLMaru";

/// Throws SyntaxError unless the family is one of the game's two, and installed. Left alone, the renderer would
/// quietly put another in its place.
void checkFont(std::string_view family);

/// Throws SyntaxError for a character of the UTF-8 text that neither font has.
void checkGlyphs(const char* text);

}  // namespace bake
