#include "engine/scene.h"
#include "games/game3/room3/room3.h"

namespace game3 {

/// The frog's crate of juice, and the rack, which lends one tag at a time until the stockroom is open.
class TableScene : public engine::SceneOf<Room3> {
 public:
  explicit TableScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("juice");
    zoomPlace("tag");
    for (const char* photograph : {"zoom1", "zoom2", "zoom3"}) zoomPlace(photograph).prevLeadsTo("tag");
    for (int tag = 1; tag <= TAG_MAX; ++tag) {
      onZoomClick(nameOf("tag#_btn", tag), [this, tag] { itemTagCheck(tag); });
    }
  }

 private:
  void itemTagCheck(int tag) {
    if (root_mc.door_pass_lock || root_mc.checkerGetItem(Item::tag(tag))) return;
    root_mc.item_array.set(root_mc.checkerLastTag(), ItemStates::kNotGot);
    root_mc.tag_get_number = tag;
    root_mc.itemGetSet(Item::tag(tag));
  }
};

void registerTableScene(Registry& registry) { registry.add<TableScene>("シーン_テーブル_571"); }

}  // namespace game3
