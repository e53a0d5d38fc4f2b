#include "engine/engine.h"

#include "engine/door_clip.h"
#include "engine/item_bar.h"
#include "stage/registry.h"

namespace engine {

void registerSymbols(stage::Registry& registry) {
  registry.add<ItemBar>("メニュー本体_1011");
  // The exit's scene has nothing to do but hold a door clip.
  registry.add<Scene>("シーン_ドア_184");
  registry.add<DoorClip>("ドア01_185", DoorClip::Frames{});
}

}  // namespace engine
