#include "frame/data_loader.h"

#include "platform/url.h"

namespace frame {

DataLoader::DataLoader(stage::Clip& clip)
    : Controller(clip), parent_mc(clip.nearest<Root>()), root_mc(clip.nearest<MainContent>()) {
  clip.onFrame(1, [this] { startDataLoadSet(); });
  clip.onFrame(20, [this] { goTitleCheck(); });
  // A removed controller lingers until the next tick, and an answer in that time must change nothing.
  clip.onRemoved(this, [this] { downloads_.clear(); });
}

void DataLoader::startDataLoadSet() {
  const std::string& host = parent_mc.settings().web_host;
  if (host.empty()) return goLogoFinish();
  const platform::Http::Request request{
      .url = host + "/app/setting/app_icon_list_" + Root::device_code + ".php" + root_mc.checkerNoCacheCode(),
      .form = "application_id=" + platform::percentEncoded(platform::kApplicationId)};
  downloads_.push_back(
      parent_mc.platform().http.fetch(request, [this](auto answer) { startFileLoadComplete(answer); }));
}

void DataLoader::startFileLoadComplete(const std::optional<platform::Http::Answer>& answer) {
  const std::optional<SettingsAnswer> settings = answer ? parseSettingsAnswer(answer->body) : std::nullopt;
  if (!settings) return goLogoFinish();
  parent_mc.ads().smart_banner_flag = settings->smart_banner_flag;
  parent_mc.header().header_rotation_time = settings->header_rotation_time;
  root_mc.icon_info_array = settings->icon_info_array;
  iconImageLoadStart();
}

void DataLoader::iconImageLoadStart() {
  if (root_mc.icon_info_array.empty()) return iconImageAllLoadFinish();
  for (const IconRecord& record : root_mc.icon_info_array) {
    downloads_.push_back(parent_mc.platform().http.fetch(
        {record.image_url}, [this, record](auto answer) { iconImageLoadFinish(record, answer); }));
  }
}

void DataLoader::iconImageLoadFinish(const IconRecord& record, const std::optional<platform::Http::Answer>& answer) {
  if (auto picture = answer ? platform::decodeImage(answer->body) : std::nullopt) {
    root_mc.icon_loader[record.image_code] = {record.image_url, std::move(*picture)};
  }
  if (++image_count == root_mc.icon_info_array.size()) iconImageAllLoadFinish();
}

void DataLoader::iconImageAllLoadFinish() {
  // A picture from an earlier day may stand in for a failed download, but only for the same address.
  std::erase_if(root_mc.icon_info_array, [this](const IconRecord& record) {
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
