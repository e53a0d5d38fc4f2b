#pragma once

#include "platform/desktop/curl_http.h"
#include "platform/desktop/hosted_ads.h"
#include "platform/desktop/html_view.h"
#include "platform/headless/fake_clock.h"
#include "platform/headless/recording_links.h"
#include "platform/headless/recording_sound.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace platform {

/// A platform for the driver and the tests, which does the same on every run. The store is the caller's, so that it
/// can be a FileStore or a MemoryStore. Downloads are real, but there are none unless the settings name a host.
struct HeadlessPlatform {
  explicit HeadlessPlatform(Store& store, Device device = {{720, 1120}, "en"}, HttpOptions http_options = {},
                            AdOptions ad_options = {})
      : device(std::move(device)), store(store), http(std::move(http_options)), ads(http, std::move(ad_options)) {}

  Platform platform() { return {device, store, sound, http, web_view, ads, links, clock, random}; }

  Device device;
  Store& store;
  RecordingSound sound;
  CurlHttp http;
  HtmlView web_view{http};
  HostedAds ads;
  RecordingLinks links;
  FakeClock clock;
  Random random{1};
};

}  // namespace platform
