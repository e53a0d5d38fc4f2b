#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/play_controller.h"
#include "platform/store.h"
#include "stage/stage.h"

namespace explore {

/// The values of a game's record.
using State = std::vector<int>;

/// A fault in the game, met while playing it.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Target {
  std::string path;  ///< From the play controller.
  stage::Point point;
};

/// One game running by itself, with its real clips and controllers, under a host that only listens. Whatever plays it
/// throws Fault on a missing name, label or frame.
class Rig {
 public:
  Rig(const stage::Package& package, int game);

  engine::PlayController& play() const { return *play_; }
  const State& state() const { return play_->record.values(); }
  const State& startState() const { return start_state_; }
  std::size_t taps() const { return taps_; }

  /// Sets the record's values and draws nothing.
  void assume(const State& state);
  /// Goes on from that state with the viewer closed, nothing selected and nothing saved, at rest in the room.
  void load(const State& state, int room);
  /// Drops the game and continues it from what it last saved.
  void restart();

  /// Taps, and waits for all to come to rest. Tells whether that played the pick-up sound.
  bool tap(stage::Point point);
  /// Every state that the last tap at a point saved, any of which a kill could have left behind.
  const std::vector<State>& saves() const { return saves_; }
  /// Taps a child of the play controller.
  void tap(std::string_view path);
  /// The slot that shows the item as held, or 0.
  int slotShowing(engine::ItemKey item) const;

  bool ended() const { return play_->all_rooms_mc().label() == "ending"; }
  bool viewerOpen() const;
  /// Null while the room shows no scene.
  stage::Clip* scene() const;
  /// Differs between any two views that a player could tell apart, the item bar aside.
  std::size_t view() const;
  /// The named things in the room, scene or viewer that a tap can reach now. Throws Fault for a button too small.
  const std::vector<Target>& targets();

  /// The sources of the authored buttons that targets() has never given.
  std::vector<std::string> buttonsNeverReached() const;

 private:
  class Host;

  class Store final : public platform::Store {
   public:
    explicit Store(Rig& rig) : rig_(rig) {}
    nlohmann::json& data() override { return data_; }
    bool flush() override;

   private:
    Rig& rig_;
    nlohmann::json data_ = nlohmann::json::object();
  };

  void settle();
  void collectButtons(const stage::ClipDef& clip, std::set<std::string>& buttons) const;

  const stage::Package& package_;
  stage::Registry registry_;
  stage::ClipDef host_def_;
  Store store_{*this};
  std::vector<State> saves_;
  stage::Stage stage_;
  engine::PlayController* play_ = nullptr;
  State start_state_;
  std::vector<std::string> faults_;
  bool heard_pick_up_ = false;
  std::size_t taps_ = 0;
  std::unordered_map<std::size_t, std::vector<Target>> targets_by_view_;
  std::set<std::string> buttons_reached_;
};

}  // namespace explore
