#pragma once

#include <string>

#include "frame/ad_control.h"
#include "frame/frame.h"
#include "frame/header_strip.h"

namespace frame {

/// The top of the tree: the start logo on frame 1 and the main content on frame 2, with the header strip above them
/// and the ads in front.
class Root : public stage::Controller {
 public:
  static constexpr char device_code[] = "android";

  Root(stage::Clip& clip, const Context& context);

  const platform::Platform& platform() const { return context_.platform; }
  const platform::Settings& settings() const { return context_.settings; }
  HeaderStrip& header() { return header_; }
  AdControl& ads() { return ads_; }

  /// Starts the banner and the header page, once the settings download is over.
  void startAdvSet();

 private:
  const Context& context_;
  HeaderStrip header_;
  AdControl ads_;
};

}  // namespace frame
