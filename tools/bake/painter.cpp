/*
 * Paints a job's SVG drawing into a packed picture and keeps finished paintings on disk. paint()
 * measures the shapes, renders a surface around them, trims it to its ink and takes the hit mask
 * from the alpha; unless only the shape is wanted, it then prepares the colours and packs them as
 * WebP. PaintingCache stores such results in files named by a key, for which Job::key() digests
 * the recipe and the parts of the job that decide the picture.
 */
#include "bake/painter.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <fstream>
#include <memory>
#include <span>
#include <sstream>

#include "bake/sources.h"
#include "stage/archive.h"

namespace bake {
namespace {

using stage::HitMask;
using stage::Rect;

/// Part of every key. Change it along with anything here that changes a picture.
constexpr const char* kRecipe = "1";
constexpr float kQuality = 84;
constexpr int kLargestSide = 4096;
/// How far past its shapes a drawing's shadows and blurs usually reach.
constexpr float kFilterReach = 48;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// Pixels of 0xAARRGGBB over whole-pixel `area` of the drawing.
struct Raster {
  // Must stay declared before `pixels`, whose initialiser reads it through width() and height().
  Rect area;
  std::vector<std::uint32_t> pixels;

  // The pixels start at 0, which is clear, so render() can paint onto them without wiping them
  // first.
  explicit Raster(Rect area) : area(area), pixels(std::size_t(width()) * height()) {}
  int width() const { return int(area.width); }
  int height() const { return int(area.height); }
  std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width() + x]; }
  std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width() + x]; }
};

std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

// Takes over `error`: the message is copied before it is freed.
[[noreturn]] void fail(const Job& job, GError* error) {
  const std::string message = error->message;
  g_error_free(error);
  throw SourceError(job.source + ": " + message);
}

Handle load(const Job& job, const std::string& drawing) {
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.data()), drawing.size(), &error),
                g_object_unref);
  if (!handle) fail(job, error);
  return handle;
}

/// The box around the drawing's shapes. Measuring runs filters as drawing does, so they are disarmed first.
Rect shapeBounds(const Job& job) {
  std::string drawing = job.drawing;
  // Turns " filter=" into " _ilter=", an attribute the renderer does not know and so ignores. The
  // length stays the same, so the search can go on from the changed letter.
  for (std::size_t at = 0; (at = drawing.find(" filter=\"", at)) != drawing.npos;) drawing[++at] = '_';
  const RsvgRectangle viewport{0, 0, 16, 16};
  RsvgRectangle ink{};
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(load(job, drawing).get(), nullptr, &viewport, &ink, nullptr, &error)) {
    fail(job, error);
  }
  // Rounded outwards to whole pixels, as a Raster needs: ink from 3.4 to 10.2 gives 3 to 11.
  return Rect::between(std::floor(ink.x), std::floor(ink.y), std::ceil(ink.x + ink.width),
                       std::ceil(ink.y + ink.height));
}

Raster render(const Job& job, Rect area) {
  Raster raster(area);
  if (area.empty()) return raster;
  // Filters and groups are cut to the document's own viewport, so that is moved onto the area.
  std::ostringstream view;
  view << "<svg viewBox=\"" << area.x << ' ' << area.y << ' ' << area.width << ' ' << area.height << '"';
  // The new opening takes the place of the drawing's own "<svg", so the drawing must begin with
  // exactly that. The view and the viewport below have the same size, so nothing is scaled and
  // area.x lands in column 0.
  const Handle handle = load(job, view.str() + job.drawing.substr(std::string_view("<svg").size()));

  // Cairo paints straight into the raster's memory, so the surface must be gone before the raster
  // is handed on.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          raster.width(), raster.height(), raster.width() * 4);
  cairo_t* context = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, area.width, area.height};
  GError* error = nullptr;
  const bool rendered = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  if (!rendered) fail(job, error);
  return raster;
}

Raster trimmed(const Raster& raster) {
  // The limits start inside out, so that the first inked pixel sets them all. Right and bottom are
  // exclusive: ink in columns 5 to 9 gives 5 and 10.
  int left = raster.width(), top = raster.height(), right = 0, bottom = 0;
  for (int y = 0; y < raster.height(); ++y) {
    for (int x = 0; x < raster.width(); ++x) {
      if (alphaOf(raster.at(x, y)) == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  // The box is counted from the raster's corner, so it is moved back into the drawing's
  // coordinates.
  Raster inked(Rect::between(left, top, right, bottom).moved({raster.area.x, raster.area.y}));
  for (int y = 0; y < inked.height(); ++y) {
    for (int x = 0; x < inked.width(); ++x) inked.at(x, y) = raster.at(left + x, top + y);
  }
  return inked;
}

/// Every filter costs by the area of the whole surface, so the smallest surface that will do is tried first.
Raster renderInk(const Job& job) {
  const bool filtered = job.drawing.find(" filter=\"") != job.drawing.npos;
  const Rect shapes = shapeBounds(job);
  for (float reach = filtered ? kFilterReach : 2;; reach *= 4) {
    const Rect guess = shapes.grown(reach);
    Raster inked = trimmed(render(job, guess.intersection(job.crop)));
    // Ink in the guess's outermost pixels may have been cut off there, so a wider margin is tried:
    // 48, 192, 768 and so on. Ink cut by the crop does not keep this going for long, as the guess
    // soon reaches past the crop.
    if (inked.area.empty() || guess.grown(-1).contains(inked.area)) return inked;
  }
}

// Cairo stores colours multiplied by alpha, while WebP takes them plain. At alpha 128 a channel of
// 64 becomes (64 * 255 + 64) / 128 = 128. The limit of 255 keeps a channel from spilling into the
// next.
void unpremultiply(Raster& raster) {
  for (std::uint32_t& pixel : raster.pixels) {
    const std::uint32_t alpha = alphaOf(pixel);
    if (alpha == 0 || alpha == 255) continue;
    const auto channel = [&](int shift) {
      return std::min(((pixel >> shift & 255) * 255 + alpha / 2) / alpha, 255u) << shift;
    };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

/// Gives clear pixels near an edge the edge's colour. Scaling mixes them in, and black ones would leave a dark fringe.
void bleedEdges(Raster& raster) {
  constexpr int kPixels = 4;
  for (int pass = 0; pass < kPixels; ++pass) {
    // Reading from a copy makes each pass spread the colour by one pixel; otherwise it would run
    // on along the row being scanned.
    const Raster before = raster;
    for (int y = 0; y < raster.height(); ++y) {
      for (int x = 0; x < raster.width(); ++x) {
        if (before.at(x, y) != 0) continue;
        // Alpha is the highest byte, so the greatest value is the most solid neighbour. Only its
        // colour is taken, and the pixel itself stays clear.
        const std::uint32_t most_solid =
            std::max({before.at(std::max(x - 1, 0), y), before.at(std::min(x + 1, raster.width() - 1), y),
                      before.at(x, std::max(y - 1, 0)), before.at(x, std::min(y + 1, raster.height() - 1))});
        raster.at(x, y) = most_solid & 0xffffff;
      }
    }
  }
}

// Samples one pixel at the middle of each cell. The counts round up, so the last cell may stick
// out and its sample is held to the last pixel: with cells of 4, a width of 10 gives 3 columns,
// and the third is sampled at 9 instead of 10. The raster must not be empty.
HitMask hitMaskOf(const Raster& raster) {
  constexpr int kCell = HitMask::kCellPixels;
  const int rows = (raster.height() + kCell - 1) / kCell;
  HitMask mask{.columns = (raster.width() + kCell - 1) / kCell};
  mask.bits.resize((rows * mask.columns + 7) / 8);
  int solid_cells = 0;
  for (int cell = 0; cell < rows * mask.columns; ++cell) {
    const int x = std::min(cell % mask.columns * kCell + kCell / 2, raster.width() - 1);
    const int y = std::min(cell / mask.columns * kCell + kCell / 2, raster.height() - 1);
    if (alphaOf(raster.at(x, y)) < 128) continue;
    // Eight cells to a byte, lowest bit first: cell 10 is bit 2 of byte 1.
    mask.bits[cell / 8] |= 1 << cell % 8;
    ++solid_cells;
  }
  // A mask that is the same all over needs no bits, just the one answer.
  if (solid_cells == 0 || solid_cells == rows * mask.columns) return {.uniform = solid_cells > 0};
  return mask;
}

std::string encode(const Job& job, Raster& raster) {
  WebPConfig config;
  WebPPicture picture;
  WebPMemoryWriter writer;
  // Comes before anything that can fail, as the writer is cleared on every path.
  WebPMemoryWriterInit(&writer);
  bool encoded = WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kQuality) && WebPPictureInit(&picture);
  if (encoded) {
    config.method = 3;
    config.exact = 1;  // Keeps the bled colours.
    picture.use_argb = 1;
    picture.width = picture.argb_stride = raster.width();
    picture.height = raster.height();
    // Lent, not given: WebPPictureFree leaves these pixels to the raster.
    picture.argb = raster.pixels.data();
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    encoded = WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
  }
  std::string bytes(writer.mem, writer.mem + writer.size);
  WebPMemoryWriterClear(&writer);
  if (!encoded) throw SourceError(job.source + ": the picture cannot be packed");
  return bytes;
}

}  // namespace

// The job's source stays out, as it only names the place in errors here; equal drawings from
// different places share a painting.
std::string Job::key() const {
  std::ostringstream text;
  text << kRecipe << ' ' << shape_only << ' ' << crop.x << ' ' << crop.y << ' ' << crop.width << ' ' << crop.height
       << drawing;
  const std::unique_ptr<gchar, decltype(&g_free)> digest(
      g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.str().c_str(), -1), g_free);
  return digest.get();
}

Painting paint(const Job& job) {
  Raster raster = renderInk(job);
  if (raster.area.empty()) return {};
  if (std::max(raster.width(), raster.height()) > kLargestSide) {
    throw SourceError(job.source + ": the picture is too large; put a c:mask around it");
  }

  Painting painting{.corner = {raster.area.x, raster.area.y}};
  stage::PictureDef& picture = painting.picture;
  picture.width = raster.width();
  picture.height = raster.height();
  picture.hit_mask = hitMaskOf(raster);
  // The packed bytes stay empty, which PaintingCache::find accepts without a checksum.
  if (job.shape_only) return painting;

  picture.opaque = std::ranges::all_of(raster.pixels, [](std::uint32_t pixel) { return alphaOf(pixel) == 255; });
  if (!picture.opaque) {
    // Must come before the bleeding, which would otherwise spread the darker, multiplied colours.
    unpremultiply(raster);
    bleedEdges(raster);
  }
  painting.webp = encode(job, raster);
  picture.size = painting.webp.size();
  picture.checksum = stage::checksumOf(painting.webp);
  return painting;
}

// A folder that cannot be made is no error: find() then finds nothing and keep() stores nothing.
PaintingCache::PaintingCache(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
}

std::filesystem::path PaintingCache::usualFolder() { return std::filesystem::path(g_get_user_cache_dir()) / "tartuvo"; }

std::optional<Painting> PaintingCache::find(const std::string& key) const {
  std::ifstream in(folder_ / key, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes = (std::ostringstream() << in.rdbuf()).str();
  try {
    Painting painting;
    stage::ArchiveReader reader(bytes);
    // The same fields in the same order as in keep(). If that changes, files already stored no
    // longer read correctly.
    transfer(reader, painting.corner, painting.picture, painting.webp);
    if (painting.webp.empty() || stage::checksumOf(painting.webp) == painting.picture.checksum) return painting;
  } catch (const std::out_of_range&) {
    // Cut short: as good as absent.
  }
  return std::nullopt;
}

void PaintingCache::keep(const std::string& key, Painting painting) const {
  stage::ArchiveWriter writer;
  transfer(writer, painting.corner, painting.picture, painting.webp);
  // Replaces the file as a whole, so a reader does not meet one half written. A failure is
  // ignored, and costs only another painting next time.
  g_file_set_contents_full((folder_ / key).c_str(), writer.bytes.data(), writer.bytes.size(),
                           G_FILE_SET_CONTENTS_CONSISTENT, 0644, nullptr);
}

}  // namespace bake
