#pragma once

#include <string_view>
#include <utility>

#include "stage/clip.h"

namespace frame {

/// A controller of the frame: it wires its buttons by name.
class Screen : public stage::Controller {
 public:
  using Controller::Controller;

 protected:
  stage::Clip& child(std::string_view path) const { return clip()[path]; }

  void onClick(std::string_view path, stage::Clip::Action action) {
    child(path).on(stage::Pointer::click, this, std::move(action));
  }
};

}  // namespace frame
