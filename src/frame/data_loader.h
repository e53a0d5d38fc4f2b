#pragma once

#include <optional>
#include <vector>

#include "frame/main_content.h"
#include "frame/root.h"
#include "platform/http.h"

namespace frame {

/// Downloads the settings and the icons that they name. However that goes, it then plays its closing animation and
/// sends the main content on to the list screen.
class DataLoader : public stage::Controller {
 public:
  explicit DataLoader(stage::Clip& clip);

  /// How long the logo waits for the icons, in milliseconds from the start of their downloads. Each may take the whole
  /// download limit, where a well-behaved host sends them all within a second; one not in by then counts as failed.
  static constexpr std::int64_t kLongestIconWait = 5000;

 private:
  void startDataLoadSet();
  void startFileLoadComplete(std::optional<platform::Http::Answer> answer);
  void startFileReadComplete(const std::optional<SettingsAnswer>& settings);
  void iconImageLoadStart();
  void iconImageLoadFinish(const IconRecord& record, std::optional<platform::Image> picture);
  void iconImageTimeCheck();
  void iconImageAllLoadFinish();
  void goLogoFinish();
  void goTitleCheck() { root_mc.clip().show("in_title"); }

  Root& parent_mc;
  MainContent& root_mc;
  std::vector<platform::Http::Download> downloads_;
  std::vector<platform::Work::Job> jobs_;
  /// Icon downloads that are over, well or badly.
  std::size_t image_count = 0;
  /// By the platform's clock.
  std::int64_t icon_load_start = 0;
};

}  // namespace frame
