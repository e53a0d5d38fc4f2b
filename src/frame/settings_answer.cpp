#include "frame/settings_answer.h"

#include <algorithm>
#include <climits>
#include <pugixml.hpp>

#include "frame/values.h"
#include "platform/url.h"
#include "platform/wire.h"
#include "stage/stage.h"

namespace frame {

namespace {

/// Empty, which is neither fetched nor opened, if it would be longer than any address: the prefix is copied into each
/// record, so a long one would be kept many times over.
std::string addressOf(std::string_view prefix, std::string_view rest) {
  if (prefix.size() + rest.size() > platform::kLongestAddress) return {};
  return std::string(prefix).append(rest);
}

}  // namespace

std::optional<SettingsAnswer> parseSettingsAnswer(std::string_view text) {
  if (text.find('<') == text.npos) return SettingsAnswer{};
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata)) {
    return std::nullopt;
  }
  const pugi::xml_node top = document.document_element();

  constexpr int kRate = stage::Stage::kFrameRate;
  const int seconds = integerOf(top.child_value("header_rotation_time"));
  SettingsAnswer answer{.smart_banner_flag = integerOf(top.child_value("smart_banner")),
                        .header_rotation_time = std::clamp(seconds, 0, INT_MAX / kRate) * kRate};
  const std::string_view prefix = top.child_value("icon_image_url");
  for (const pugi::xml_node icon : top.children("icon_list")) {
    if (answer.icon_info_array.size() == APPS_MAX) break;
    answer.icon_info_array.push_back({addressOf(prefix, icon.attribute("image").value()),
                                      addressOf("", icon.child_value()),
                                      "icon" + std::to_string(answer.icon_info_array.size() + 1)});
  }
  return answer;
}

namespace {

using namespace std::chrono_literals;

std::optional<std::string> readAnswer(std::string_view text) {
  const std::optional<SettingsAnswer> answer = parseSettingsAnswer(text);
  if (!answer) return std::nullopt;
  platform::WireWriter writer;
  writer.put(answer->smart_banner_flag).put(answer->header_rotation_time).put(answer->icon_info_array.size());
  for (const IconRecord& icon : answer->icon_info_array)
    writer.put(icon.image_url).put(icon.app_url).put(icon.image_code);
  return std::move(writer).finish();
}

std::optional<SettingsAnswer> answerFrom(std::string_view bytes) {
  platform::WireReader reader(bytes);
  SettingsAnswer answer{static_cast<int>(reader.number()), static_cast<int>(reader.number())};
  for (std::int64_t count = reader.number(); count > 0 && count <= APPS_MAX && reader.ok(); --count) {
    answer.icon_info_array.push_back(
        {std::string(reader.text()), std::string(reader.text()), std::string(reader.text())});
  }
  if (!reader.ok()) return std::nullopt;
  return answer;
}

}  // namespace

/// The largest answer, 4 MB of icons, is read in 0.07 s here and 40 MB.
const platform::Work::Kind kSettingsWork{"settings", readAnswer, 2s, 64 << 20};

platform::Work::Job readElsewhere(platform::Work& work, std::string text,
                                  std::function<void(std::optional<SettingsAnswer>)> done) {
  return work.start(kSettingsWork, std::move(text), [done = std::move(done)](const std::optional<std::string>& result) {
    done(result ? answerFrom(*result) : std::nullopt);
  });
}

}  // namespace frame
