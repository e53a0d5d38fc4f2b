#include "engine/play_controller.h"

#include <nlohmann/json.hpp>

#include "engine/item_bar.h"
#include "engine/item_viewer.h"
#include "platform/store.h"

namespace engine {

using nlohmann::json;
using stage::Pointer;

namespace {

template <class T>
T& controllerOf(Clip& clip) {
  if (T* controller = clip.controller<T>()) return *controller;
  throw std::logic_error(clip.path() + " lacks its controller");
}

}  // namespace

PlayController::PlayController(Clip& clip, Layout layout)
    : Controller(clip),
      parent_mc(clip.nearest<frame::GameHost>()),
      ROOMS_MAX(layout.rooms),
      now_room_number(record, "now_room_number", {.min = 1, .max = layout.rooms, .start = layout.start_room}) {
  clip.onFrame(1, [this] { startGameSet(); });
  clip.onRemoved(this, [this] { parent_mc.musicStopSet(); });
}

ItemBar& PlayController::menu_mc() const { return controllerOf<ItemBar>(clip()["menu_mc"]); }
ItemViewer& PlayController::item_mc() const { return controllerOf<ItemViewer>(clip()["item_mc"]); }

void PlayController::slot(int number, std::vector<ItemKey> items, std::function<ItemKey()> rule) {
  for (const ItemKey key : items) item_array.add(key);
  slots_.at(number - 1) = {std::move(items), std::move(rule)};
}

// Nothing is saved here: a new game leaves the old record in place until its first change.
void PlayController::startGameSet() {
  if (parent_mc.load_start_flag()) {
    saveDataReadCheck();
    readyWindowHiddenSet();
    parent_mc.musicPlaySet();
  } else {
    readyWindowViewSet();
  }
  all_rooms_mc().show(int{now_room_number});
  errorSaveBtnReset();
}

bool PlayController::checkerUsingItem(ItemKey key) const {
  if (record.observer != nullptr) record.observer->selectionAsked(key);
  return item_array[key] == ItemStates::kHeld && menu_array[use_item_num] == key;
}

void PlayController::itemGetSet(ItemKey key) {
  item_array.set(key, ItemStates::kHeld);
  menu_mc().menuViewSet();
  item_mc().itemViewSet(key);
  parent_mc.soundPlaySet("se_item_get");
  refreshDataCheck();
}

void PlayController::itemUsedSet() {
  use_item_num = 0;
  menu_mc().menuViewSet();
}

void PlayController::itemUsedSet(ItemKey key, int state) {
  item_array.set(key, state);
  itemUsedSet();
}

bool PlayController::itemUseCheck(ItemKey key, std::string_view sound, const Action& redraw) {
  if (!checkerUsingItem(key)) return false;
  itemUsedSet(key);
  if (redraw) redraw();
  parent_mc.soundPlaySet(sound);
  refreshDataCheck();
  return true;
}

void PlayController::itemFitCheck(ItemKey key, std::string_view sound, const Action& redraw) {
  if (!itemUseCheck(key, sound, redraw)) parent_mc.soundPlaySet("se_lock01");
}

bool PlayController::itemUnlockCheck(ItemKey key, const Action& redraw) {
  if (checkerUsedItem(key)) return true;
  itemFitCheck(key, "se_unlock01", redraw);
  return false;
}

void PlayController::itemFurtherSet(ItemKey key, std::string_view sound, const Action& redraw) {
  item_array.set(key, ItemStates::kFurther);
  redraw();
  if (!sound.empty()) parent_mc.soundPlaySet(sound);
  refreshDataCheck();
}

ItemKey PlayController::checkerSlotItem(int slot) const {
  const Slot& own = slots_.at(slot - 1);
  return own.rule ? own.rule() : checkerChainItem(own.items);
}

ItemKey PlayController::checkerChainItem(const std::vector<ItemKey>& chain) const {
  std::size_t at = 0;
  while (at + 1 < chain.size() && checkerUsedItem(chain[at]) && checkerGetItem(chain[at + 1])) ++at;
  return chain.empty() ? ItemKey() : chain[at];
}

void PlayController::menuDataCheck() {
  for (int slot = 1; slot <= MENU_MAX; ++slot) menu_array[slot] = checkerSlotItem(slot);
}

void PlayController::viewPrizeCheck(Clip& clip, bool open, ItemKey prize, std::string_view label) const {
  if (!open) return clip.show(1);
  clip.show(checkerGetItem(prize) ? "empty" : label.empty() ? prize : label);
}

void PlayController::viewOpeningCheck(Clip& clip, ItemKey key, std::string_view freed, std::string_view opened) const {
  viewStateCheck(clip, checkerUsedItem(key), item_array[key] == ItemStates::kFurther ? opened : freed);
}

void PlayController::roomsMoveSet() {
  all_rooms_mc().show(int{now_room_number});
  refreshDataCheck();
}

json PlayController::checkerSaveDataGet() const {
  json data = {{"load_flag", true}};
  record.write(data);
  return data;
}

void PlayController::saveDataReadCheck() {
  const json& store = parent_mc.share_obj().data();
  if (const auto stored = store.find(parent_mc.save_room_name()); stored != store.end()) record.read(*stored);
}

void PlayController::refreshDataCheck() {
  platform::Store& store = parent_mc.share_obj();
  json& stored = store.data()[parent_mc.save_room_name()];
  if (!stored.is_object()) stored = json::object();
  stored.update(checkerSaveDataGet());

  if (!store.flush()) {
    errorSaveFailedStart();
  } else if (error_view_flag) {
    errorSaveBtnReset();
  }
}

void PlayController::readyWindowViewSet() {
  Clip& ready_mc = clip()["ready_mc"];
  ready_mc["start_btn"].on(Pointer::click, this, [this] { readyStartBtnClick(); });
  parent_mc.viewLanguageCheck(ready_mc);
}

void PlayController::readyStartBtnClick() {
  readyWindowHiddenSet();
  parent_mc.musicPlaySet();
}

void PlayController::readyWindowHiddenSet() {
  Clip& ready_mc = clip()["ready_mc"];
  ready_mc.setVisible(false);
  ready_mc.show("none");
  ready_mc.expectFrames({});
}

void PlayController::errorSaveFailedStart() {
  if (error_view_flag) return;
  error_view_flag = true;
  Clip& error_mc = clip()["error_mc"];
  error_mc.setVisible(true);
  error_mc.show("error");
  error_mc["error_first_btn"].on(Pointer::click, this, [this] { errorSaveBtnClick(); });
  parent_mc.viewLanguageCheck(error_mc);
}

void PlayController::errorSaveBtnClick() {
  errorSaveAlertViewSet();
  parent_mc.soundPlaySet("se_btn_click01");
}

void PlayController::errorSaveAlertViewSet() {
  Clip& error_mc = clip()["error_mc"];
  error_mc.show("alert");
  error_mc["alert_mc.ok_btn"].on(Pointer::click, this, [this] { errorOkBtnClick(); });
  parent_mc.viewLanguageCheck(error_mc);
}

void PlayController::errorOkBtnClick() {
  Clip& error_mc = clip()["error_mc"];
  error_mc.show(1);
  error_mc["error_btn"].on(Pointer::click, this, [this] { errorSaveBtnClick(); });
  parent_mc.soundPlaySet("se_btn_cancel");
}

void PlayController::errorSaveBtnReset() {
  error_view_flag = false;
  Clip& error_mc = clip()["error_mc"];
  error_mc.setVisible(false);
  error_mc.show("none");
  error_mc.expectFrames({});
}

}  // namespace engine
