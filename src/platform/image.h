#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/device.h"
#include "platform/wire.h"
#include "platform/work.h"

namespace platform {

/// A decoded picture: rows from the top, each pixel 0xAARRGGBB with straight alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

/// The most pixels that a picture can be drawn at on this screen, and so the most that are kept of it.
struct PictureBox {
  int width = 0;
  int height = 0;
  /// Whether it is drawn in its own proportions, which it then keeps; if not, it is stretched to fill its place.
  bool keep_shape = false;
};

/// Decodes a PNG, JPEG, GIF or WebP file that came from outside. Nothing for damaged data, or for a picture too large
/// or too slow to be worth its memory and time.
std::optional<Image> decodeImage(std::string_view bytes);

/// A smoothed copy at another size, which must not be empty.
Image resized(const Image& image, int width, int height);

/// The same, reduced at once to the box, so that no more of it is ever kept; `whole` is given its own size.
std::optional<Image> decodeImage(std::string_view bytes, PictureBox box, ScreenSize* whole = nullptr);

/// Decodes a file from outside and reduces it, as work, which fails for anything that decodeImage() refuses.
Work::Job decodeElsewhere(Work& work, std::string bytes, PictureBox box,
                          std::function<void(std::optional<Image>)> done);

/// A picture reduced to a box, and the size that it has of its own.
struct ReducedImage {
  Image image;
  ScreenSize whole;
};

/// The same, for one whose own size is needed too, as a page lays out a picture that it gives no size.
Work::Job decodeElsewhereWithSize(Work& work, std::string bytes, PictureBox box,
                                  std::function<void(std::optional<ReducedImage>)> done);
extern const Work::Kind kPictureWork;

void put(WireWriter& writer, const Image& image);
/// Nothing if what is there is not a whole picture.
std::optional<Image> readImage(WireReader& reader);

}  // namespace platform
