#pragma once

#include "platform/device.h"

namespace platform {

class Ads;
class Clock;
class Http;
class Links;
class Random;
class Sound;
class Store;
class WebView;
class Work;

/// Everything that the app asks of the world outside it. The parts outlive the app. DesktopPlatform and
/// HeadlessPlatform each own a set.
struct Platform {
  Device device;
  Store& store;
  Sound& sound;
  Http& http;
  Work& work;
  WebView& web_view;
  Ads& ads;
  Links& links;
  Clock& clock;
  Random& random;
};

}  // namespace platform
