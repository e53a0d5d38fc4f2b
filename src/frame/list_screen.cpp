#include "frame/list_screen.h"

#include "frame/root.h"

namespace frame {

ListScreen::ListScreen(stage::Clip& clip) : Screen(clip), root_mc(clip.nearest<MainContent>()) {
  clip.onFrame(1, [this] { menuListViewSet(); });
}

void ListScreen::menuListViewSet() {
  bool all_cleared = true;
  for (int number = 1; number <= MainContent::ROOM_MAX; ++number) {
    const std::string entry = "menu" + std::to_string(number) + "_mc.";
    for (const char* part : {"title_mc", "room_btn.frame_mc", "room_btn.image_mc"}) child(entry + part).show(number);
    child(entry + "room_btn.closed_mc").setVisible(!root_mc.cleared(number));
    onClick(entry + "room_btn", [this, number] { roomBtnClick(number); });
    all_cleared = all_cleared && root_mc.cleared(number);
  }
  if (root_mc.cleared(MainContent::ROOM_MAX)) {
    child("new_mc").setVisible(false);
    child("new_mc").stop();
  }
  child("marker_mc").show(all_cleared ? stage::Frame("comp") : stage::Frame(1));
  root_mc.viewLanguageCheck(clip());
}

void ListScreen::roomBtnClick(int number) {
  root_mc.play_room_number = number;
  root_mc.clip().show("out_title");
  root_mc.soundPlaySet("se_carriage");
  root_mc.clip().nearest<Root>().ads().adnetInterstitialLoading();
}

}  // namespace frame
