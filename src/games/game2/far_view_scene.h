#pragma once

#include "engine/scene.h"

namespace game2 {

/// A scene with zoom places that are too far away for the naked eye.
template <class Room>
class FarViewScene : public engine::SceneOf<Room> {
 protected:
  using engine::SceneOf<Room>::SceneOf;

  /// A zoom place that is entered only while the glasses are in use. Without them its button does `otherwise`.
  engine::Scene::ZoomPlace& farPlace(
      const std::string& label, const engine::Action& otherwise = [] {}) {
    engine::Scene::ZoomPlace& place = this->zoomPlace(label);
    const engine::Action look = [this, label, otherwise] {
      this->root_mc.checkerGlassesUsing() ? this->systemZoomPlaceMoveSet(label) : otherwise();
    };
    this->onMainClick(label + "_btn", look);
    this->onZoomClick(label + "_btn", look);
    return place;
  }
};

}  // namespace game2
