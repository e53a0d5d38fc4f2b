#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/image.h"

namespace platform {

/// The source of the ads. Unless it is supported(), only requestAdvertisingId() may be used.
class Ads {
 public:
  enum class Banner { standard, smart };

  /// Puts the ads on the screen, over everything else.
  class Display {
   public:
    /// At the bottom centre, in place of any banner before. A smart one takes the full width.
    virtual void showBanner(const Image& picture, Banner kind) = 0;
    /// Over the whole screen, until the player closes it.
    virtual void showInterstitial(const Image& picture) = 0;
    /// The most pixels that each is drawn at on this screen, and so the most that are kept of a picture.
    virtual PictureBox bannerBox(Banner kind) const = 0;
    virtual PictureBox interstitialBox() const = 0;

   protected:
    ~Display() = default;
  };

  virtual ~Ads() = default;

  virtual bool supported() const = 0;

  /// Comes first. `on_failed` is called whenever a banner fails to arrive.
  virtual void initialise(std::string banner_unit, Display& display, std::function<void()> on_failed) = 0;
  /// Abandons whatever is under way, so that the display may go.
  virtual void shutDown() = 0;

  /// Asks for a banner, which is shown when it arrives.
  virtual void showBanner(Banner kind) = 0;

  /// Asks for an interstitial, which is held until it is shown.
  virtual void loadInterstitial(const std::string& unit) = 0;
  virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;

  /// Answers at most once, perhaps from within this call, and with nothing if the system has no such identifier.
  virtual void requestAdvertisingId(std::function<void(const std::optional<std::string>&)> on_arrival) = 0;
};

}  // namespace platform
