#include "frame/settings_answer.h"

#include <algorithm>
#include <climits>
#include <pugixml.hpp>

#include "frame/values.h"
#include "stage/stage.h"

namespace frame {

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
  const std::string prefix = top.child_value("icon_image_url");
  for (const pugi::xml_node icon : top.children("icon_list")) {
    if (answer.icon_info_array.size() == APPS_MAX) break;
    answer.icon_info_array.push_back({prefix + icon.attribute("image").value(), icon.child_value(),
                                      "icon" + std::to_string(answer.icon_info_array.size() + 1)});
  }
  return answer;
}

}  // namespace frame
