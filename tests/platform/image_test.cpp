/*
 * Feeds the picture decoder small files in several formats, some intact and some damaged,
 * oversized or padded, and checks the pixels or the refusal. A last test checks how pictures are
 * scaled down.
 */
#include "platform/image.h"

#include <gmock/gmock.h>

#include "outside/caught_errors.h"
#include "outside/pictures.h"

namespace platform {
namespace {

using namespace std::string_literals;

// The s suffix keeps the zero bytes, at which a plain C string would end.
const std::string kGif = "GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\0!\xF9\4\0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"s;
const std::string kWebp = "RIFF\x1A\0\0\0WEBPVP8L\x0D\0\0\0\x2F\0\0\0\x10\x07\x10\x11\x11\x88\x88\xFE\x07\0"s;

TEST(Image, DecodesTheFourFormats) {
  // The half-transparent colour comes back unchanged, so colours are not multiplied by alpha.
  EXPECT_THAT(decodeImage(outside::png(0x80112233, 2, 1)).value(),
              testing::FieldsAre(2, 1, testing::ElementsAre(0x80112233, 0x80112233)));
  EXPECT_THAT(decodeImage(outside::jpeg(outside::kWhite, 9, 5)).value(),
              testing::FieldsAre(9, 5, testing::Each(outside::kWhite)));
  EXPECT_THAT(decodeImage(kGif).value().pixels, testing::ElementsAre(outside::kRed));
  EXPECT_EQ(decodeImage(kWebp).value().width, 1);
  EXPECT_EQ(decodeImage(outside::progressiveJpeg(30, 20)).value().width, 30);
}

TEST(Image, RefusesDamagedAndOversizedFiles) {
  std::string huge_gif = kGif;  // The frame is huge, though the screen that it claims to lie on is not.
  // The frame's width and height follow the comma and 4 bytes of position; both become 0x7FFF, or
  // 32767.
  huge_gif.replace(huge_gif.find(',') + 5, 4, "\xFF\x7F\xFF\x7F");
  for (const std::string& bytes :
       {""s, "<svg/>"s, outside::png(0).substr(0, 40), outside::jpeg(0).substr(0, 30), outside::png(0, 2100, 2100),
        outside::jpeg(0, 5000, 8), huge_gif, outside::progressiveJpeg(8, 8, 60)}) {
    EXPECT_FALSE(decodeImage(bytes)) << bytes.size();
  }
}

TEST(Image, PassesOverTheChunksThatItHasNoUseForAndRefusesEndlessOnes) {
  // Collects error output, so that skipping the bad checksums can be shown to be silent.
  const outside::CaughtErrors errors;
  EXPECT_THAT(decodeImage(outside::paddedPng(40 << 10)).value(),
              testing::FieldsAre(64, 64, testing::Each(outside::kRed)));
  // The transparent palette entry keeps its red and loses only its alpha.
  EXPECT_THAT(decodeImage(outside::paddedPng(200, outside::keyedPng())).value().pixels,
              testing::ElementsAre(outside::kRed & 0xFFFFFF, outside::kBlue));
  EXPECT_FALSE(decodeImage(outside::paddedPng(4 << 20)));
  EXPECT_EQ(errors.text(), "");
}

TEST(Image, ShrinkingBlendsFineDetail) {
  Image stripes{64, 64};
  // Every fourth column is blue, so an even blend gives 255 / 4, about 0x40, the middle of the
  // range below. Picking single pixels would give 0 or 0xFF.
  for (int i = 0; i < 64 * 64; ++i) stripes.pixels.push_back(i % 4 == 0 ? outside::kBlue : 0xFF000000);
  EXPECT_THAT(resized(stripes, 4, 4).pixels,
              testing::Each(testing::AllOf(testing::Gt(0xFF000030), testing::Lt(0xFF000050))));
}

}  // namespace
}  // namespace platform
