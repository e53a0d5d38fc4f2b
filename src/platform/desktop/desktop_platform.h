/*
 * Owns the desktop's services as plain members, wires together those that need one another, and
 * offers them to the app as one Platform.
 */
#pragma once

#include "platform/desktop/curl_http.h"
#include "platform/desktop/file_store.h"
#include "platform/desktop/hosted_ads.h"
#include "platform/desktop/html_view.h"
#include "platform/desktop/mixer_sound.h"
#include "platform/desktop/process_work.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/system.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace platform {

/// The real thing. Throws std::runtime_error, with a message for the player, if the app cannot run.
struct DesktopPlatform {
  DesktopPlatform(const char* title, ScreenSize shape, const std::filesystem::path& package, const Settings& settings)
      : window(title, shape), sound(package / "sound"), ads(http, work, {.host = settings.ad_host}) {}

  Platform platform() {
    return {{window.size(), systemLanguage()}, store, sound, http, work, web_view, ads, links, clock, random};
  }

  // First, so that a second copy on the same saves throws before the window is made.
  FileStore store{storeFile()};
  SdlWindow window;
  MixerSound sound;
  // Declared ahead of web_view and ads, which take http and work when built. HostedAds keeps
  // references to both, so they must outlive it.
  CurlHttp http;
  ProcessWork work{workProgram()};
  HtmlView web_view{http, work};
  HostedAds ads;
  SystemLinks links;
  SystemClock clock;
  Random random{std::random_device()()};
};

}  // namespace platform
