#include "frame/language.h"

#include "stage/clip.h"

namespace frame {

std::string languageCodeOf(std::string_view candidate) { return candidate.find("ja") != candidate.npos ? "ja" : "en"; }

void relabel(stage::Clip& clip, std::string_view code) {
  for (stage::Clip* child : clip.children()) relabel(*child, code);
  if (clip.name() == "language" || clip.name().starts_with("language_")) {
    clip.show(clip.hasLabel(code) ? stage::Frame(code) : stage::Frame(1));
  }
}

}  // namespace frame
