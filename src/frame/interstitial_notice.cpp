#include "frame/interstitial_notice.h"

#include "frame/main_content.h"
#include "frame/root.h"

namespace frame {

InterstitialNotice::InterstitialNotice(stage::Clip& clip) : Controller(clip), ads_(clip.nearest<Root>().ads()) {
  clip.onFrame(1, [this] { startInterstitialSet(); });
  clip.onFrame(73, [this] { viewInterstitialCheck(); });
}

void InterstitialNotice::startInterstitialSet() {
  if (!ads_.checkerAdnetInterstitialReady()) return viewInterstitialCloseSet();
  clip().playFrom("play");
  clip().nearest<MainContent>().viewLanguageCheck(clip());
}

void InterstitialNotice::viewInterstitialCloseSet() {
  clip().setVisible(false);
  clip().show("none");
}

void InterstitialNotice::viewInterstitialCheck() {
  viewInterstitialCloseSet();
  ads_.adnetInterstitialViewCheck();
}

}  // namespace frame
