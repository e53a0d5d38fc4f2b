/*
 * Fills a row of numbered buttons with the icons and addresses that the main content holds.
 * AppIntro does this on its clip's first frame, so the data loader must have settled the icon list
 * by then.
 */
#include "frame/app_icons.h"

#include "frame/main_content.h"
#include "frame/pictures.h"
#include "frame/root.h"
#include "platform/links.h"

namespace frame {
namespace {

constexpr float kUnavailableAlpha = 0.45f;

}  // namespace

void showAppIcons(stage::Clip& holder, IconRow row) {
  const MainContent& content = holder.nearest<MainContent>();
  platform::Links& links = holder.nearest<Root>().platform().links;
  for (int i = 0; i < row.buttons; ++i) {
    stage::Clip& button = holder["app" + std::to_string(i + 1) + "_btn"];
    // With 3 records and 5 buttons, app4_btn and app5_btn are hidden. Records beyond the last
    // button are not shown.
    button.setVisible(i < std::ssize(content.icon_info_array));
    if (!button.visible()) continue;

    const IconRecord& record = content.icon_info_array[i];
    const float size = i == 0 ? row.first_size : IconRow::kSize;
    button.show("icon");
    // at() throws for an unknown code. It relies on DataLoader::iconImageAllLoadFinish(), which
    // drops the records that have no picture. The icon is centred on the button's origin: size 48
    // runs from -24 to 24.
    showCopy(button, content.icon_loader.at(record.image_code).picture, {-size / 2, -size / 2, size, size});
    button.on(stage::Pointer::click, &holder, [&links, url = record.app_url] { links.open(url); });
    if (!platform::isOpenableAddress(record.app_url)) {
      button.setButtonMode(false);
      button.setAlpha(kUnavailableAlpha);
    }
  }
}

AppIntro::AppIntro(stage::Clip& clip, IconRow row) : Controller(clip) {
  clip.onFrame(1, [this, row] { startAppSet(row); });
}

void AppIntro::startAppSet(IconRow row) {
  if (clip().nearest<MainContent>().icon_info_array.empty()) {
    clip()["new_mc"].setVisible(false);
  } else {
    showAppIcons(clip(), row);
  }
}

}  // namespace frame
