#pragma once

#include <array>
#include <vector>

#include "engine/play_controller.h"

namespace engine {

/// One room: its picture, the arrows to its neighbours, and the zoom into a place's scene and out again. It is made
/// anew on every visit and keeps no game state. A room derives from RoomViewOf, names its places and declares its
/// state clips.
class RoomView : public stage::Controller {
 public:
  /// Brings a clip to the frame that shows the game's state.
  using ViewCheck = std::function<void(Clip&)>;

  RoomView(Clip& clip, std::vector<std::string> places);

  const std::vector<std::string> place_array;

  /// Draws every state clip, in the room's picture and in the scene's backdrop.
  void viewRoomAllCheck();
  /// Draws the state clips of every `room_mc` in the scene shown.
  void viewBackdropCheck();
  /// Wires the scene's back button, which is a new one each time the scene comes to its main place.
  void placeZoomBackBtnSet();

 protected:
  Clip& main_place_mc() const { return clip()["main_mc.main_place_mc"]; }
  /// The room's picture has a clip of this name, drawn by `check`.
  void stateClip(std::string name, ViewCheck check) { state_clips_.emplace_back(std::move(name), std::move(check)); }
  /// The picture as a whole has frames too, and `check` draws it before its state clips.
  void statePicture(ViewCheck check) { picture_check_ = std::move(check); }
  /// A press on anything in the picture. It zooms in if that is a place.
  virtual void stagePlaceMoveCheck(Clip& pressed);

  frame::GameHost& parent_mc;

 private:
  static constexpr int DEFAULT_POS = 10;
  static constexpr float DEFAULT_SCALE = 1.5f;
  /// Percent, a tick each.
  using ZoomScales = std::array<int, 10>;

  Clip& zoom_mc() const { return clip()["zoom_mc"]; }
  void startStageSet();
  /// The number of the room to the left (-1) or the right (+1), in the ring.
  int neighbour(int step) const;
  void stageRoomsMoveBtnClick(int step);
  void placeZoomStartSet(const ZoomScales& scales, Action each_tick);
  void placeZoomInMoveCheck();
  void placeZoomOutMoveCheck();
  /// Takes one step, and tells whether it was the last.
  bool placeZoomMoveSet(float alpha);

  PlayController& play_;
  ViewCheck picture_check_;
  std::vector<std::pair<std::string, ViewCheck>> state_clips_;
  ZoomScales zoom_scale_array{};
  int place_zoom_cnt = 0;
  int place_zoom_xpos = 0;
  int place_zoom_ypos = 0;
};

template <class PlayType>
class RoomViewOf : public RoomView {
 public:
  using Play = PlayType;

 protected:
  using RoomView::RoomView;

  Play& root_mc = clip().template nearest<Play>();
};

}  // namespace engine
