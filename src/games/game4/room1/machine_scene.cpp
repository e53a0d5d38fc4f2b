/*
 * Takes a coin, plays the turn and hands out the matching capsule. The stage and the coin's number
 * live in Play, so the room's small picture and this scene draw from the same state. A coin sets
 * both, the end of the turn animation moves the stage on to the capsule, and taking the capsule
 * clears both for the next coin.
 */
#include "engine/prop.h"
#include "engine/scene.h"
#include "games/game4/room1/room1.h"

namespace game4 {

/// The capsule machine: a coin, a turn of the handle, and that coin's capsule.
class MachineScene : public engine::SceneOf<Room1> {
 public:
  explicit MachineScene(Clip& clip) : SceneOf(clip) {
    onMainClick("machine_coin_btn", [this] { machineCoinCheck(); });
    onMainClick("machine_turn_btn", [this] { machineTurnCheck(); });
    onMainClick("capsule_btn", [this] { itemCapsuleCheck(); });
  }

  void machineTurnSoundSet() { parent_mc.soundPlaySet("se_gacha"); }

  void machineTurnFinishSet() {
    // The stage must change before the redraw, because viewCandyMachineCheck picks its picture
    // from it.
    root_mc.machine_set_flag = Play::kMachineCapsule;
    propFinishSet();
    viewMainPlaceAllCheck();
    parent_mc.soundPlaySet("se_open02");
    root_mc.refreshDataCheck();
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewCandyMachineCheck(main_mc()); }

  void machineCoinCheck() {
    // The machine remembers one coin, so a second would lose the first one's capsule.
    if (stage_mc.checkerMachineSetNumber() && root_mc.machine_set_flag != Play::kMachineEmpty) return;
    for (int number = 1; number <= int(Item::coins.size()); ++number) {
      // Coins are tried from 1 up, and the first one that itemUseCheck accepts ends the loop.
      if (root_mc.itemUseCheck(Item::coins[number - 1], "se_object01", [&] { machineCoinSet(number); })) return;
    }
  }

  void machineCoinSet(int number) {
    root_mc.machine_set_flag = Play::kMachineCoin;
    root_mc.machine_set_number = number;
    viewMainPlaceAllCheck();
  }

  void machineTurnCheck() {
    propStartSet(main_mc(), "turn");
    machineTurnSoundSet();
  }

  void itemCapsuleCheck() {
    if (!stage_mc.checkerMachineSetNumber()) return;
    // The capsule is looked up before the number is cleared. Number 2 gives index 1, capsule2;
    // after the reset the index would be -1.
    const ItemKey capsule = Item::capsules.at(root_mc.machine_set_number - 1);
    root_mc.machine_set_flag = Play::kMachineEmpty;
    root_mc.machine_set_number = 0;
    itemTakeSet(capsule);
  }
};

void registerMachineScene(Registry& registry) {
  registry.add<MachineScene>("シーン_キャンマ_655");
  using Machine = engine::Prop<MachineScene>;
  registry.add<Machine>("キャンマ01_656", Machine::Cues{{31, &MachineScene::machineTurnSoundSet, false},
                                                        {43, &MachineScene::machineTurnFinishSet}});
}

}  // namespace game4
