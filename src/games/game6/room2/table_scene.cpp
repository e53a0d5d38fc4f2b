#include "engine/scene.h"
#include "games/game6/room2/room2.h"

namespace game6 {

/// The tea table, whose stand is only looked at.
class TableScene : public engine::Scene {
 public:
  explicit TableScene(Clip& clip) : Scene(clip) { zoomPlace("stand"); }
};

void registerTableScene(Registry& registry) { registry.add<TableScene>("シーン_テーブル_1090"); }

}  // namespace game6
