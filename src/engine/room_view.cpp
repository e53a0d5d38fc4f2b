/*
 * Runs one room's picture, its arrows and the zoom between picture and scene. Arriving at "main"
 * wires the buttons and draws the state clips. A press on a place shows "zoom" and starts a tick
 * animation, and the scene's back button runs the same machinery the other way, ending at "main".
 * Both directions share one scale table and one counter, so only one may run at a time.
 */
#include "engine/room_view.h"

#include <algorithm>

namespace engine {

using stage::Pointer;

namespace {

// Percent of full size at each tick. Both tables need as many entries as ZoomScales, and
// kZoomTicks follows from their length.
constexpr std::array kZoomIn = {10, 35, 55, 70, 80, 88, 93, 97, 99, 100};
constexpr std::array kZoomOut = {100, 75, 55, 40, 30, 22, 17, 13, 11, 10};
constexpr int kZoomTicks = kZoomIn.size();

}  // namespace

RoomView::RoomView(Clip& clip, std::vector<std::string> places)
    : Controller(clip),
      place_array(std::move(places)),
      parent_mc(clip.nearest<frame::GameHost>()),
      play_(clip.nearest<PlayController>()) {
  clip.onFrame("main", [this] { startStageSet(); });
}

void RoomView::startStageSet() {
  main_place_mc().on(Pointer::press, this,
                     [this](const stage::PointerEvent& press) { stagePlaceMoveCheck(press.target); });
  clip()["main_mc.move_L_btn"].on(Pointer::click, this, [this] { stageRoomsMoveBtnClick(-1); });
  clip()["main_mc.move_R_btn"].on(Pointer::click, this, [this] { stageRoomsMoveBtnClick(+1); });
  viewRoomAllCheck();
  for (const std::string& place : place_array) {
    // A listed place that the picture lacks at the moment is passed over.
    if (Clip* area = main_place_mc().find(place)) area->setButtonMode(true);
  }

  // A scene needs no foresight: it is not seen until the second tick of its zoom.
  clip().expectFrames({});
  play_.all_rooms_mc().expectFrames({neighbour(-1), neighbour(+1)});
}

void RoomView::viewRoomAllCheck() {
  // Drawings are counted, so this one may overlap the one that viewBackdropCheck makes.
  const Record::Drawing drawing(play_.record);
  if (picture_check_) picture_check_(main_place_mc());
  for (const auto& [name, check] : state_clips_) check(main_place_mc()[name]);
  viewBackdropCheck();
}

void RoomView::viewBackdropCheck() {
  Clip* const scene = clip().find("zoom_mc.place_mc");
  if (scene == nullptr) return;
  const Record::Drawing drawing(play_.record);
  scene->visit([this](Clip& backdrop) {
    if (backdrop.name() != "room_mc") return;
    if (picture_check_) picture_check_(backdrop);
    for (const auto& [name, check] : state_clips_) {
      // A backdrop may lack some of the room's state clips, so absent ones are skipped, unlike in
      // the main picture.
      if (Clip* thing = backdrop.find(name)) check(*thing);
    }
  });
}

int RoomView::neighbour(int step) const {
  // Works from 0 and adds ROOMS_MAX so that a step left of room 1 stays positive: with 4 rooms, (1
  // - 1 - 1 + 4) % 4 + 1 = 4.
  return (play_.now_room_number - 1 + step + play_.ROOMS_MAX) % play_.ROOMS_MAX + 1;
}

void RoomView::stageRoomsMoveBtnClick(int step) {
  play_.now_room_number = neighbour(step);
  play_.roomsMoveSet();
}

void RoomView::stagePlaceMoveCheck(Clip& pressed) {
  if (std::ranges::find(place_array, pressed.name()) == place_array.end()) return;
  const stage::Point centre = pressed.bounds().centre();
  place_zoom_xpos = int(centre.x / DEFAULT_SCALE);
  place_zoom_ypos = int(centre.y / DEFAULT_SCALE);
  clip().show("zoom");
  zoom_mc().show(pressed.name());
  // Hidden until the ticks take over; the first of them also sets alpha 0.
  zoom_mc().setAlpha(0);
  placeZoomStartSet(kZoomIn, [this] { placeZoomInMoveCheck(); });
  placeZoomBackBtnSet();
  parent_mc.soundPlaySet("se_zoom_in");

  play_.all_rooms_mc().expectFrames({});
  zoom_mc().expectFrames({});
}

void RoomView::placeZoomBackBtnSet() {
  zoom_mc()["place_mc.back_btn"].on(Pointer::click, this,
                                    [this] { placeZoomStartSet(kZoomOut, [this] { placeZoomOutMoveCheck(); }); });
}

void RoomView::placeZoomStartSet(const ZoomScales& scales, Action each_tick) {
  zoom_scale_array = scales;
  // A tap meanwhile would start a second animation on the same counter.
  clip().setPointerChildren(false);
  zoom_mc().setFlattened(true);
  clip().onTick(this, std::move(each_tick));
}

void RoomView::placeZoomInMoveCheck() {
  // The counter is read before the step, so the last tick passes 9 / 10, and full alpha has to be
  // set afterwards.
  if (placeZoomMoveSet(float(place_zoom_cnt) / kZoomTicks)) zoom_mc().setAlpha(1);
}

void RoomView::placeZoomOutMoveCheck() {
  if (placeZoomMoveSet(float(kZoomTicks - place_zoom_cnt) / kZoomTicks)) clip().show("main");
}

bool RoomView::placeZoomMoveSet(float alpha) {
  const float scale = float(zoom_scale_array[place_zoom_cnt]) / 100;
  Clip& layer = zoom_mc();
  layer.setAlpha(alpha);
  layer.setScale(scale, scale);
  // Keeps the pressed place's point still while the layer grows. For xpos 200, x is 190 at 10
  // percent and 10 at full size, so the layer's own point 200 stays at 210.
  layer.setPosition({place_zoom_xpos * (1 - scale) + DEFAULT_POS, place_zoom_ypos * (1 - scale) + DEFAULT_POS});
  if (++place_zoom_cnt < kZoomTicks) return false;

  // Back to 0 for the next zoom, in or out, which starts at the first entry of its table.
  place_zoom_cnt = 0;
  clip().offTick(this);
  clip().setPointerChildren(true);
  zoom_mc().setFlattened(false);
  return true;
}

}  // namespace engine
