#pragma once

#include "platform/desktop/curl_http.h"
#include "platform/desktop/file_store.h"
#include "platform/desktop/mixer_sound.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/system.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace platform {

/// The real thing. Throws std::runtime_error, with a message for the player, if the app cannot run.
struct DesktopPlatform {
  DesktopPlatform(const char* title, ScreenSize shape, const std::filesystem::path& package)
      : window(title, shape), sound(package / "sound") {}

  Platform platform() { return {{window.size(), systemLanguage()}, store, sound, http, links, clock, random}; }

  FileStore store{storeFile()};
  SdlWindow window;
  MixerSound sound;
  CurlHttp http;
  SystemLinks links;
  SystemClock clock;
  Random random{std::random_device()()};
};

}  // namespace platform
