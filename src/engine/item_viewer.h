#pragma once

#include <map>

#include "engine/play_controller.h"

namespace engine {

/// Shows one item large. A game derives from ItemViewerOf and says what the parts of its items do.
class ItemViewer : public stage::Controller {
 public:
  explicit ItemViewer(Clip& clip);

  /// The item shown; empty while closed.
  ItemKey view_item_name;

  void itemViewSet(ItemKey key);
  /// Tells the stage which items may be shown next: the one selected, which a second press shows, and in each slot the
  /// next to be found.
  void expectItems();

 protected:
  Clip& parts_mc() const { return clip()["parts_mc"]; }
  void onPartClick(std::string name, Action action) { part_actions_[std::move(name)] = std::move(action); }
  /// A click on the part shows another side of the item, with the sound if one is given.
  void side(std::string name, stage::Frame frame, std::string_view sound = {});

  /// `from` is used up, and gives `item`.
  void itemTakeOutSet(ItemKey from, ItemKey item);
  /// If `selected` is the selected item, it and `shown` are used up, and give `result`.
  void itemCombineCheck(ItemKey shown, ItemKey selected, ItemKey result);
  /// `from` is used up and becomes `to` before the player's eyes, with this sound instead of a pick-up's.
  void itemTransformSet(ItemKey from, ItemKey to, std::string_view sound);

  frame::GameHost& parent_mc;

 private:
  void startSystemItemSet();
  void closeBtnClick();
  void itemClickCheck(const std::string& part);

  PlayController& play_;
  std::map<std::string, Action> part_actions_;
};

template <class Play>
class ItemViewerOf : public ItemViewer {
 protected:
  using ItemViewer::ItemViewer;

  Play& root_mc = clip().template nearest<Play>();
};

}  // namespace engine
