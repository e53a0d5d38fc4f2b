#include "engine/fridge.h"

namespace engine {

Fridge::Fridge(Scene& scene, Flag& solved, const Answer& answer, Cells& input, Pictures pictures,
               std::string reached_from)
    : scene_(scene),
      pictures_(std::move(pictures)),
      wheels_(scene, {solved, answer, [this] { scene_.systemZoomPlaceMoveSet("cold"); }}, input) {
  scene.zoomPlace("cold", pictures_.shut).prevLeadsTo(std::move(reached_from));
  scene.zoomPlace("input", [this] { wheels_.show(scene_.zoom_mc()); }).prevLeadsTo("cold");
  scene.locked("cold_locked_btn");
  scene.onZoomClick("cold_open_btn", [this] { coldOpenCheck(); });
  scene.onZoomClick("cold_close_btn", [this] { coldCloseCheck(); });
}

void Fridge::coldOpenCheck() {
  pictures_.open();
  scene_.parent_mc.soundPlaySet("se_fridge_open");
}

void Fridge::coldCloseCheck() {
  pictures_.shut();
  scene_.parent_mc.soundPlaySet("se_fridge_close");
}

}  // namespace engine
