/*
 * Fetches the settings, reads them, then downloads and decodes the icons, each callback starting
 * the next step. Trouble with the settings leads straight to goLogoFinish(), while a failed icon
 * is merely counted. From there the clip plays on to frame 20, which opens the list screen. The
 * handles in downloads_ and jobs_ stand for the work under way, and clearing them silences its
 * callbacks.
 */
#include "frame/data_loader.h"

#include "frame/app_icons.h"
#include "frame/pictures.h"
#include "platform/clock.h"
#include "platform/url.h"

namespace frame {

DataLoader::DataLoader(stage::Clip& clip)
    : Controller(clip), parent_mc(clip.nearest<Root>()), root_mc(clip.nearest<MainContent>()) {
  clip.onFrame(1, [this] { startDataLoadSet(); });
  clip.onFrame(20, [this] { goTitleCheck(); });
  // A removed controller lingers until the next tick, and an answer in that time must change nothing.
  clip.onRemoved(this, [this] {
    downloads_.clear();
    jobs_.clear();
  });
}

void DataLoader::startDataLoadSet() {
  const std::string& host = parent_mc.settings().web_host;
  // Without a host there is nothing to ask, and the main content keeps the icon list it already
  // has. The same goes for settings that fail to arrive or to be read.
  if (host.empty()) return goLogoFinish();
  const platform::Http::Request request{
      .url = host + "/app/setting/app_icon_list_" + Root::device_code + ".php" + root_mc.checkerNoCacheCode(),
      .form = "application_id=" + platform::percentEncoded(platform::kApplicationId)};
  downloads_.push_back(
      parent_mc.platform().http.fetch(request, [this](auto answer) { startFileLoadComplete(answer); }));
}

void DataLoader::startFileLoadComplete(std::optional<platform::Http::Answer> answer) {
  if (!answer) return goLogoFinish();
  jobs_.push_back(readElsewhere(parent_mc.platform().work, std::move(answer->body),
                                [this](const auto& settings) { startFileReadComplete(settings); }));
}

void DataLoader::startFileReadComplete(const std::optional<SettingsAnswer>& settings) {
  if (!settings) return goLogoFinish();
  // The ad control reads its flag when it asks for a banner, so the flag is set before
  // goLogoFinish() calls startAdvSet().
  parent_mc.ads().smart_banner_flag = settings->smart_banner_flag;
  parent_mc.header().header_rotation_time = settings->header_rotation_time;
  root_mc.icon_info_array = settings->icon_info_array;
  iconImageLoadStart();
}

void DataLoader::iconImageLoadStart() {
  // With no records no download would ever report back, and the count in iconImageLoadFinish()
  // could not end the wait.
  if (root_mc.icon_info_array.empty()) return iconImageAllLoadFinish();
  icon_load_start = parent_mc.platform().clock.milliseconds();
  clip().onTick(this, [this] { iconImageTimeCheck(); });
  // Decoded for the largest size in use, so that one picture serves both the 48 and the 72 unit
  // icons.
  const platform::PictureBox box = boxOnScreen(clip(), {0, 0, IconRow::kLargestSize, IconRow::kLargestSize});
  for (const IconRecord& record : root_mc.icon_info_array) {
    downloads_.push_back(parent_mc.platform().http.fetch({record.image_url}, [this, record, box](auto answer) {
      // A failed download is over at once; a good one is over only when its decoding has answered.
      // Either way a record is counted once.
      if (!answer) return iconImageLoadFinish(record, std::nullopt);
      jobs_.push_back(
          platform::decodeElsewhere(parent_mc.platform().work, std::move(answer->body), box,
                                    [this, record](auto picture) { iconImageLoadFinish(record, picture); }));
    }));
  }
}

void DataLoader::iconImageLoadFinish(const IconRecord& record, std::optional<platform::Image> picture) {
  if (picture) root_mc.icon_loader[record.image_code] = {record.image_url, std::move(*picture)};
  // Failures count too. Of three records with one failed, the third report still makes 3 and ends
  // the wait.
  if (++image_count == root_mc.icon_info_array.size()) iconImageAllLoadFinish();
}

void DataLoader::iconImageTimeCheck() {
  // A clock that is set back ends the wait too.
  const std::int64_t waited = parent_mc.platform().clock.milliseconds() - icon_load_start;
  // A wait of 4999 ms goes on, and one of 5000 ms ends.
  if (waited >= 0 && waited < kLongestIconWait) return;
  // Those still downloading or being decoded are failed, and never answer.
  downloads_.clear();
  jobs_.clear();
  iconImageAllLoadFinish();
}

void DataLoader::iconImageAllLoadFinish() {
  // Without this the time check would go on ticking and finish a second time.
  clip().offTick(this);
  // A picture from an earlier day may stand in for a failed download, but only for the same address.
  std::erase_if(root_mc.icon_info_array, [this](const IconRecord& record) {
    // What stays in the list has a picture under its code, which showAppIcons() depends on.
    const auto icon = root_mc.icon_loader.find(record.image_code);
    return icon == root_mc.icon_loader.end() || icon->second.image_url != record.image_url;
  });
  goLogoFinish();
}

void DataLoader::goLogoFinish() {
  clip().play();
  parent_mc.startAdvSet();
}

}  // namespace frame
