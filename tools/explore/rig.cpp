/*
 * Plays one game on a real stage, tap by tap, and tells what each tap did. load() writes a state
 * into the record and shows a room, tap() presses at a point, and settle() ticks until nothing is
 * under way, then throws the first fault that the stage noted. The host listens for the pick-up
 * sound and the store notes each state saved; both notes are cleared as a tap begins. targets()
 * keeps its findings by view() and gathers the buttons reached, which buttonsNeverReached()
 * compares with those in the clip definitions.
 */
#include "explore/rig.h"

#include "drive/reach.h"
#include "engine/item_viewer.h"
#include "engine/locks/lock.h"
#include "games/games.h"

namespace explore {
namespace {

using stage::Clip;
using stage::ClipDef;
using stage::Layer;

constexpr float kSmallestHitArea = 88;
constexpr int kMostSettleTicks = 60 * stage::Stage::kFrameRate;

int playClipOf(const stage::Package& package, int game) {
  const std::string prefix = "_0" + std::to_string(game) + "_";
  const auto found = std::ranges::find_if(package.clips(), [&](const ClipDef& clip) {
    return clip.symbol.starts_with(prefix) && clip.symbol.find("プレイ本体") != std::string::npos;
  });
  if (found == package.clips().end()) throw Fault("the package has no game " + std::to_string(game));
  return int(found - package.clips().begin());
}

/// Shared art may stand in several clips, and is one button in all of them.
std::string identityOf(const ClipDef& button) { return button.source + " " + button.name; }

bool isBareHitArea(const ClipDef& clip) {
  return !clip.layers.empty() && std::ranges::all_of(clip.layers, [](const Layer& layer) {
    return layer.kind == Layer::Kind::hit_rect || layer.kind == Layer::Kind::hit_shape;
  });
}

/// The clip's box, less what masks cut off.
stage::Rect boxOf(const Clip& clip) {
  stage::Rect box = clip.stageBounds();
  for (const Clip* above = clip.parent(); above != nullptr; above = above->parent()) {
    if (above->mask()) box = box.intersection(above->stageMatrix() * *above->mask());
  }
  return box;
}

// The order of the values counts, so the same clips visited in another order give another hash.
void mix(std::size_t& hash, std::size_t value) { hash = (hash ^ value) * 0x9e3779b97f4a7c15 + (hash >> 29); }

}  // namespace

class Rig::Host : public stage::Controller, public frame::GameHost {
 public:
  Host(Clip& clip, Rig* rig) : Controller(clip), rig_(*rig) {}

  bool load_start_flag() const override { return true; }
  platform::Store& share_obj() override { return rig_.store_; }
  const std::string& save_room_name() const override { return key_; }
  void soundPlaySet(std::string_view name) override { rig_.heard_pick_up_ |= name == "se_item_get"; }
  void musicPlaySet() override {}
  void musicStopSet() override {}
  void musicEndingPlaySet() override {}
  void viewLanguageCheck(Clip&) override {}

 private:
  Rig& rig_;
  const std::string key_ = "room";
};

// Nothing is written out. The record is copied at the moment of each save, so one tap that saves
// twice leaves two states in saves_.
bool Rig::Store::flush() {
  rig_.saves_.push_back(rig_.state());
  return true;
}

Rig::Rig(const stage::Package& package, int game)
    : package_(package),
      host_def_{.symbol = "host",
                .frame_count = 2,
                .follows_parent = false,
                .layers = {{.kind = Layer::Kind::clip, .index = playClipOf(package, game), .frames = {{2, 2}}}}},
      stage_(package, registry_) {
  // The frame's own clips, such as the options panel and the ending, stand idle.
  for (const ClipDef& clip : package.clips()) registry_.add<stage::Controller>(clip.symbol);
  games::registerAll(registry_);
  registry_.add<Host>(host_def_.symbol, this);
  // Faults are only collected here, while the stage is at work; settle() throws them once it has
  // come to rest.
  stage_.onFault([this](const std::string& fault) { faults_.push_back(fault); });
  stage_.start(host_def_);
  restart();
  start_state_ = state();
}

void Rig::restart() {
  // The host has the game on frame 2 alone, so going by way of frame 1 removes the game and builds
  // a new one. References into the old controller or its record must not be used after this, and
  // play_ is fetched again.
  stage_.root().show(1);
  stage_.root().show(2);
  play_ = stage_.root().children().front()->controller<engine::PlayController>();
  settle();
}

void Rig::assume(const State& state) {
  for (int i = 0; i < int(state.size()); ++i) play_->record.set(i, state[i]);
}

void Rig::load(const State& state, int room) {
  faults_.clear();
  // This comes before assume(), because a restart replaces the record that assume() writes to.
  if (viewerOpen()) restart();
  assume(state);
  store_.data().clear();
  play_->now_room_number = room;
  // Passing through the ending makes the room be entered afresh even if it was already the one
  // shown.
  play_->all_rooms_mc().show("ending");
  play_->all_rooms_mc().show(room);
  play_->itemUsedSet();
  settle();
}

void Rig::settle() {
  int ticks = 0;
  do {
    // At least one tick is made even if nothing seems to be under way, so that what was just
    // changed can take effect.
    stage_.tick();
    if (++ticks == kMostSettleTicks) throw Fault("an animation never ends");
  } while (stage_.underWay());
  // The exchange empties the list along with the throw, so old faults do not come up again at the
  // next call.
  if (!faults_.empty()) throw Fault(std::exchange(faults_, {}).front());
}

bool Rig::tap(stage::Point point) {
  ++taps_;
  // Cleared before the press, so that the sound and the saves belong to this tap, including what
  // happens while it settles.
  heard_pick_up_ = false;
  saves_.clear();
  stage_.pointerDown(point);
  stage_.pointerUp(point);
  settle();
  return heard_pick_up_;
}

void Rig::tap(std::string_view path) {
  // The clip itself must be hit, not something inside it. The tap then goes through the other
  // tap(), and so replaces what saves() gives.
  const auto point = drive::reach(play_->clip()[path]);
  if (!point) throw Fault(std::string(path) + " cannot be hit");
  tap(*point);
}

int Rig::slotShowing(engine::ItemKey item) const {
  if (play_->item_array[item] != engine::ItemStates::kHeld) return 0;
  for (int slot = 1; slot <= engine::PlayController::MENU_MAX; ++slot) {
    const std::vector<engine::ItemKey>& items = play_->slots()[slot - 1].items;
    // A slot can list several items, so being in its list is not enough: the item must also be the
    // one that the slot shows now. Slots count from 1, their array from 0.
    if (std::ranges::find(items, item) != items.end() && play_->checkerSlotItem(slot) == item) return slot;
  }
  return 0;
}

bool Rig::viewerOpen() const { return play_->item_mc().clip().visible(); }

Clip* Rig::scene() const {
  for (const Clip* room : play_->all_rooms_mc().children()) {
    if (Clip* found = room->find("zoom_mc.place_mc")) return found;
  }
  return nullptr;
}

std::size_t Rig::view() const {
  std::size_t hash = 0;
  const auto add = [&](Clip& clip) {
    mix(hash, reinterpret_cast<std::size_t>(&clip.def()));
    // The frame is shifted past two flags: frame 3, visible and not fully transparent, gives 3 * 4
    // + 2 + 1 = 15.
    mix(hash, clip.frame() * 4 + (clip.visible() ? 2 : 0) + (clip.alpha() > 0 ? 1 : 0));
  };
  play_->all_rooms_mc().visit(add);
  play_->item_mc().clip().visit(add);
  if (const Clip* shown = scene()) {
    // Symbols typed into a lock are mixed in as well, so two views that differ only in them are
    // kept apart.
    for (const engine::TypedLock* lock : shown->controller<engine::Scene>()->typed_locks) {
      for (const std::string& symbol : lock->input()) mix(hash, std::hash<std::string>()(symbol));
    }
  }
  return hash;
}

const std::vector<Target>& Rig::targets() {
  // The entry is made before the search and is filled even when a button too small is thrown at
  // the end. A second call in the same view therefore returns the full list without throwing,
  // which the visit relies on.
  const auto [known, is_new] = targets_by_view_.try_emplace(view());
  std::vector<Target>& targets = known->second;
  if (!is_new) return targets;

  std::string too_small;
  const auto consider = [&](Clip& clip) {
    const auto point = clip.def().anonymous || clip.name().empty() ? std::nullopt : drive::reach(clip);
    if (!point) return;
    targets.push_back({clip.path(), *point});
    const bool first_time = buttons_reached_.insert(identityOf(clip.def())).second;
    const stage::Rect box = boxOf(clip);
    // Half a unit is allowed for rounding: 87.6 passes and 87.4 does not. Each button is judged
    // only the first time it is reached.
    if (first_time && clip.buttonMode() && std::min(box.width, box.height) < kSmallestHitArea - 0.5f) {
      too_small += identityOf(clip.def()) + " has a hit area of only " + std::to_string(std::lround(box.width)) +
                   " x " + std::to_string(std::lround(box.height)) + ". ";
    }
  };
  play_->all_rooms_mc().visit(consider);
  play_->item_mc().clip().visit(consider);
  if (!too_small.empty()) throw Fault(too_small);
  return targets;
}

// Walks the definitions instead of the live clips, so buttons on frames that were not shown are
// found too. A button is not searched for further buttons inside it.
void Rig::collectButtons(const ClipDef& clip, std::set<std::string>& buttons) const {
  if (clip.name == "room_mc" || clip.name == "ending_mc" || !clip.takes_pointer) return;
  if (clip.name.ends_with("_btn") || (!clip.name.empty() && isBareHitArea(clip))) {
    buttons.insert(identityOf(clip));
    return;
  }
  for (const Layer& layer : clip.layers) {
    if (layer.kind == Layer::Kind::clip) collectButtons(package_.clips()[layer.index], buttons);
  }
}

std::vector<std::string> Rig::buttonsNeverReached() const {
  std::set<std::string> buttons;
  collectButtons(play_->all_rooms_mc().def(), buttons);
  collectButtons(play_->item_mc().clip().def(), buttons);
  std::vector<std::string> never;
  // set_difference needs both ranges sorted, which the sets ensure.
  std::ranges::set_difference(buttons, buttons_reached_, std::back_inserter(never));
  return never;
}

}  // namespace explore
