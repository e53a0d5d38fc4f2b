#pragma once

#include "platform/desktop/curl_http.h"
#include "platform/desktop/hosted_ads.h"
#include "platform/desktop/html_view.h"
#include "platform/desktop/process_work.h"
#include "platform/desktop/system.h"
#include "platform/headless/fake_clock.h"
#include "platform/headless/recording_links.h"
#include "platform/headless/recording_sound.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace platform {

/// A platform for the driver and the tests, which does the same on every run. The store is the caller's, so that it
/// can be a FileStore or a MemoryStore. Downloads and the work on them are real, but there are none unless the
/// settings name a host.
struct HeadlessPlatform {
  explicit HeadlessPlatform(Store& store, Device device = {{720, 1120}, "en"}, HttpOptions http_options = {},
                            AdOptions ad_options = {}, std::optional<std::chrono::milliseconds> work_deadline = {},
                            std::filesystem::path work_program = workProgram())
      : device(std::move(device)),
        store(store),
        http(std::move(http_options)),
        work(std::move(work_program), work_deadline),
        ads(http, work, std::move(ad_options)) {}

  Platform platform() { return {device, store, sound, http, work, web_view, ads, links, clock, random}; }

  Device device;
  Store& store;
  RecordingSound sound;
  CurlHttp http;
  ProcessWork work;
  HtmlView web_view{http, work};
  HostedAds ads;
  RecordingLinks links;
  FakeClock clock;
  Random random{1};
};

}  // namespace platform
