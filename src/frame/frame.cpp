/*
 * Ties the symbols of the stage to the controllers that run them, and passes the app's moves to
 * and from the background on to the main content. The registrations run from the root and the
 * loading screens through the list screen to a game's container, title and ending. A transition
 * symbol is bound to a method of the controller it reports to.
 */
#include "frame/frame.h"

#include "frame/app_icons.h"
#include "frame/data_loader.h"
#include "frame/ending.h"
#include "frame/game_container.h"
#include "frame/game_title.h"
#include "frame/interstitial_notice.h"
#include "frame/list_screen.h"
#include "frame/main_content.h"
#include "frame/now_loading.h"
#include "frame/options_panel.h"
#include "frame/root.h"
#include "frame/transitions.h"
#include "stage/stage.h"

namespace frame {
namespace {

/// Null while the start logo shows, when nothing sounds and there is nothing to pause.
MainContent* mainContent(stage::Stage& stage) {
  const stage::Clip* clip = stage.root().find("content_mc");
  return clip ? clip->controller<MainContent>() : nullptr;
}

}  // namespace

void registerAll(stage::Registry& registry, const Context& context) {
  // The names are lookup keys and must match the stage's symbols letter for letter. std::cref
  // hands over a reference to the caller's context instead of a copy.
  registry.add<Root>("ルート本体", std::cref(context));
  registry.add<NowLoading>("ナウロー_アプリ本体_1");
  registry.add<Finishing<NowLoading>>("アプリ_開始本体_2", 52, &NowLoading::loadingStartSet);
  registry.add<MainContent>("メインコンテンツ本体_10");
  registry.add<DataLoader>("アプリ_終了本体_11");

  registry.add<Finishing<MainContent>>("馬車移動_入場本体_46", 2, &MainContent::sceneInFinishCheck);
  registry.add<Finishing<MainContent>>("馬車移動_退場本体_50", 15, &MainContent::sceneOutFinishCheck);
  registry.add<MovingCarriage>("馬車移動_移動_入場本体_47");

  registry.add<ListScreen>("リスト画面本体_12");
  registry.add<OptionsPanel>("オプション_リスト画面本体_32");
  registry.add<AppIntro>("リスト画面_アプリ紹介本体_13", IconRow{.buttons = 5});
  registry.add<InterstitialNotice>("インステ予告本体_43");

  registry.add<GameContainer>("_01_Morvelle本体_54");
  // Both ways out of the title report to the same method. It tells them apart by the container's
  // label: out_title goes on to in_play, and out_title_load to in_play_load.
  registry.add<Finishing<GameContainer>>("シーン移動_退場本体_90", 33, &GameContainer::sceneOutFinishCheck);
  registry.add<Finishing<GameContainer>>("シーン移動_退場_続きから本体_91", 38, &GameContainer::sceneOutFinishCheck);
  registry.add<Finishing<GameContainer>>("シーン移動_入場_続きから本体_235", 22, &GameContainer::sceneInFinishCheck);

  registry.add<GameTitle>("タイトル_アプリ本体_1003");
  registry.add<HowToPages>("遊び方本体_69");
  registry.add<ResetConfirmation>("初期化確認本体_81");
  registry.add<GameOptionsPanel>("オプション_アプリ本体_1008");
  // The same controller as on the list screen, but with seven buttons, and a first icon of 72
  // where the list screen keeps the default 48.
  registry.add<AppIntro>("アプリ紹介_アプリ本体_1005", IconRow{.buttons = 7, .first_size = IconRow::kLargestSize});
  registry.add<EndingScreen>("ED_アプリ本体_1154");
  registry.add<EndingText>("ED_シーン01_1151");
}

void deactivate(stage::Stage& stage) {
  // Before the main content exists the call has no effect, so the app may go to the background at
  // any point of the start.
  if (MainContent* content = mainContent(stage)) content->onDeactivateCheck();
}

void activate(stage::Stage& stage) {
  if (MainContent* content = mainContent(stage)) content->onActivateCheck();
}

}  // namespace frame
