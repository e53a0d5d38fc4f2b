/*
 * Moves a scene between its main place on frame 1 and its labelled zoom places, and sends clicks
 * to actions by the name of the clip hit. Each move shows the frame first, then attaches
 * listeners, draws the state and the room's backdrop, and names the frames likely to come next.
 * zoom_place_code holds the current label and is empty at the main place.
 */
#include "engine/scene.h"

#include <utility>

namespace engine {

using stage::Pointer;

Scene::Scene(Clip& clip)
    : Controller(clip),
      parent_mc(clip.nearest<frame::GameHost>()),
      play_(clip.nearest<PlayController>()),
      room_(clip.nearest<RoomView>()) {
  // Later returns to frame 1 draw at once instead, so that their callers can draw over the result.
  clip.onFrame(1, [this] {
    // The flag is set before the call, because moveMainPlaceSet itself shows frame 1.
    if (!std::exchange(started_, true)) moveMainPlaceSet();
  });
}

void Scene::locked(const std::string& part) {
  main_actions_[part] = zoom_actions_[part] = [this] { parent_mc.soundPlaySet("se_lock01"); };
}

Scene::ZoomPlace& Scene::zoomPlace(const std::string& label, Action view_check) {
  main_actions_[label + "_btn"] = zoom_actions_[label + "_btn"] = [this, label] {
    // The button of the place already shown does nothing.
    if (label != zoom_place_code) systemZoomPlaceMoveSet(label);
  };
  ZoomPlace& place = zoom_places_[label];
  place.view_check_ = std::move(view_check);
  return place;
}

void Scene::listen(Clip& picture, const Actions& actions) {
  // The listener holds the map by reference, so actions added later still count.
  picture.on(Pointer::click, this, [this, &actions](const stage::PointerEvent& click) {
    if (const auto action = actions.find(click.target.name()); action != actions.end()) action->second();
    expectPlaces();
  });
}

void Scene::expectPlaces() {
  std::vector<int> frames;
  const auto expect = [&](std::string_view label) { frames.push_back(clip().def().frameOf(label).value_or(1)); };
  if (!zoom_place_code.empty()) expect(zoom_places_.at(zoom_place_code).prev_);
  clip().visit([&](const Clip& part) {
    const std::string_view name = part.name();
    // A button leads to the label before its suffix: "safe_btn" to "safe", if the clip has that
    // label.
    if (name.ends_with("_btn") && clip().hasLabel(name.substr(0, name.size() - 4)))
      expect(name.substr(0, name.size() - 4));
  });
  clip().expectFrames(std::move(frames), 1);
}

void Scene::moveMainPlaceSet() {
  clip().show(1);
  listen(main_mc(), main_actions_);
  viewMainPlaceCheck();
  room_.viewBackdropCheck();
  expectPlaces();
}

void Scene::systemZoomPlaceMoveSet(const std::string& label) {
  const ZoomPlace& place = zoom_places_.at(label);
  zoom_place_code = label;
  clip().show(label);
  listen(zoom_mc(), zoom_actions_);
  wayOut().on(Pointer::click, this, [this] { movePrevBtnClick(); });
  if (place.view_check_) place.view_check_();
  room_.viewBackdropCheck();
  expectPlaces();
}

void Scene::systemMainPlaceBackSet() {
  zoom_place_code.clear();
  moveMainPlaceSet();
  // Wired last, since the return to frame 1 brings a new button.
  room_.placeZoomBackBtnSet();
}

void Scene::movePrevBtnClick() {
  // Taken before the move, which changes zoom_place_code; after_prev_ then runs over the finished
  // picture.
  const ZoomPlace& left = zoom_places_.at(zoom_place_code);
  left.prev_.empty() ? systemMainPlaceBackSet() : systemZoomPlaceMoveSet(left.prev_);
  if (left.after_prev_) left.after_prev_();
}

void Scene::viewMainPlaceAllCheck() {
  viewMainPlaceCheck();
  room_.viewRoomAllCheck();
}

void Scene::itemTakeSet(ItemKey key) {
  play_.itemGetSet(key);
  viewMainPlaceAllCheck();
}

// Blocks clicks and the way out until propFinishSet, which must follow or the scene stays
// unresponsive.
void Scene::propStartSet(Clip& prop, stage::Frame from) {
  wayOut().setVisible(false);
  clip().setPointerChildren(false);
  prop.playFrom(from);
}

void Scene::propFinishSet() {
  wayOut().setVisible(true);
  clip().setPointerChildren(true);
}

}  // namespace engine
