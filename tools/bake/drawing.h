#pragma once

#include <string>
#include <vector>

#include "bake/sources.h"

namespace bake {

/// Something that stands around a piece of art and bears on its look. The links lead outwards.
struct Wrapper {
  const Wrapper* outer = nullptr;
  stage::Matrix space;  ///< From the coordinates inside it to the root's.
  Node element;         ///< A group or a <use>, for its presentation attributes; may be null.
  std::optional<stage::Rect> cut;
  float opacity = 1;
};

/// An element with no clip structure in it, in its place.
struct Piece {
  enum class Form { plain, japanese, solid };

  const Wrapper* around;
  Node element;
  Form form = Form::plain;
};

/// One self-contained SVG document of the pieces, in baked pixels from `origin`. Only what the pieces use goes in,
/// under ids numbered in order, so the text changes only when the picture can.
std::string writeDrawing(Sources& sources, const std::vector<Piece>& pieces, stage::Point origin);

}  // namespace bake
