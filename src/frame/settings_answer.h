#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/work.h"

namespace frame {

/// The most of the maker's other apps that are downloaded and shown.
inline constexpr int APPS_MAX = 8;

/// One of the maker's other apps. An address that would be longer than platform::kLongestAddress is empty.
struct IconRecord {
  std::string image_url;
  std::string app_url;
  /// The key of its picture: "icon" and its place in the answer, from 1.
  std::string image_code;
};

/// What the maker's server says at boot. Whatever it leaves out is 0 or empty.
struct SettingsAnswer {
  int smart_banner_flag = 0;
  /// In ticks.
  int header_rotation_time = 0;
  /// The first APPS_MAX, in the answer's order.
  std::vector<IconRecord> icon_info_array;
};

/// Nothing if the text is not well-formed XML. A text without any markup is an answer that leaves everything out.
std::optional<SettingsAnswer> parseSettingsAnswer(std::string_view text);

/// Reads an answer as work, since it is as long as the server likes.
platform::Work::Job readElsewhere(platform::Work& work, std::string text,
                                  std::function<void(std::optional<SettingsAnswer>)> done);
extern const platform::Work::Kind kSettingsWork;

}  // namespace frame
