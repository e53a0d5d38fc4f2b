#pragma once

#include <map>
#include <vector>

#include "engine/room_view.h"

namespace engine {

class TypedLock;

/// The close view of one place: a main place, and in most scenes further zoom places, each on a label of its own. It
/// is made anew on every visit. A game's scene derives from SceneOf, and says in its constructor what each part does.
class Scene : public stage::Controller {
 public:
  /// How a zoom place is entered and left.
  class ZoomPlace {
   public:
    /// The previous button leads to that zoom place instead of the main place.
    ZoomPlace& prevLeadsTo(std::string place) { return prev_ = std::move(place), *this; }
    /// Runs once the previous button has done its work.
    ZoomPlace& afterPrev(Action action) { return after_prev_ = std::move(action), *this; }

   private:
    friend class Scene;

    Action view_check_;
    std::string prev_;
    Action after_prev_;
  };

  explicit Scene(Clip& clip);

  frame::GameHost& parent_mc;
  /// The label of the zoom place shown; empty on the main place.
  std::string zoom_place_code;

  PlayController& play() const { return play_; }
  Clip& main_mc() const { return clip()["main_mc"]; }
  Clip& zoom_mc() const { return clip()["zoom_mc"]; }

  /// Plays a prop from a label. Until propFinishSet() the scene takes no input and hides its way out.
  void propStartSet(Clip& prop, stage::Frame from);
  void propFinishSet();

  /// The locks whose input lives and dies with this scene.
  std::vector<const TypedLock*> typed_locks;

 protected:
  friend class Fridge;

  // Wiring

  void onMainClick(std::string part, Action action) { main_actions_[std::move(part)] = std::move(action); }
  void onZoomClick(std::string part, Action action) { zoom_actions_[std::move(part)] = std::move(action); }
  /// The part only rattles, wherever it stands.
  void locked(const std::string& part);
  /// A click on `label`_btn, wherever it stands, enters the zoom place and then calls `view_check`. A handler given for
  /// that button afterwards takes the entry's place, and may call systemZoomPlaceMoveSet() itself.
  ZoomPlace& zoomPlace(const std::string& label, Action view_check = {});

  // Moving and drawing

  void systemZoomPlaceMoveSet(const std::string& label);
  void systemMainPlaceBackSet();
  /// Draws the main place from the game's state, each time it shows.
  virtual void viewMainPlaceCheck() {}
  /// The same, and the room's picture too.
  void viewMainPlaceAllCheck();
  /// Takes the item that lies on the main place.
  void itemTakeSet(ItemKey key);

 private:
  using Actions = std::map<std::string, Action>;

  /// Tells the stage which places are one tap away.
  void expectPlaces();
  void moveMainPlaceSet();
  void movePrevBtnClick();
  void listen(Clip& picture, const Actions& actions);
  Clip& wayOut() const { return clip()[zoom_place_code.empty() ? "back_btn" : "prev_btn"]; }

  PlayController& play_;
  RoomView& room_;
  Actions main_actions_;
  Actions zoom_actions_;
  std::map<std::string, ZoomPlace> zoom_places_;
  bool started_ = false;
};

template <class Room>
class SceneOf : public Scene {
 protected:
  using Scene::Scene;

  Room& stage_mc = clip().template nearest<Room>();
  typename Room::Play& root_mc = clip().template nearest<typename Room::Play>();
};

}  // namespace engine
