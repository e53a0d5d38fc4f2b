#include "frame/root.h"

namespace frame {

Root::Root(stage::Clip& clip, const Context& context)
    : Controller(clip), context_(context), header_(clip["header_mc"], context), ads_(clip["ads_mc"], context) {
  clip.expectFrames({2}, 2);  // The main content, and the data loader that it starts with.
  clip.onFrame(1, [this] {
    header_.chooseLayout();
    platform().ads.requestAdvertisingId([this](const auto& id) { header_.onLoadAdvertisingId(id); });
  });
}

void Root::startAdvSet() {
  ads_.adnetStartSet();
  header_.webViewStartCheck();
}

}  // namespace frame
