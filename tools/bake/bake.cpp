/*
 * Compiles the sources into clips and painting jobs, paints the jobs that the cache lacks on
 * several threads, and gathers the results into a package's contents. Jobs with the same key are
 * painted once, and like pictures are then stored once. Up to the last step an art layer's index
 * is the number of its job; bake() turns it into the number of a picture and drops the layers on
 * which nothing was painted.
 */
#include "bake/bake.h"

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "bake/compiler.h"
#include "stage/archive.h"

namespace bake {
namespace {

using stage::Layer;
using Paintings = std::map<std::string, Painting>;

Paintings paintAll(const std::vector<Job>& jobs, const std::vector<std::string>& keys, const Options& options) {
  const PaintingCache cache(options.cache);
  Paintings paintings;
  std::vector<std::size_t> missing;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    // Every key gets its entry here, before any thread starts. The workers then only assign to
    // entries that exist, each to a different one, so the map needs no lock.
    const auto [entry, is_new] = paintings.try_emplace(keys[i]);
    if (!is_new) continue;
    if (std::optional<Painting> cached = cache.find(keys[i])) {
      entry->second = std::move(*cached);
    } else {
      missing.push_back(i);
    }
  }
  // The longest first, so that no core is left with a big one at the end.
  std::ranges::stable_sort(missing, std::greater{}, [&](std::size_t i) { return jobs[i].drawing.size(); });

  std::atomic<std::size_t> next = 0;
  std::mutex progress_mutex;
  int done = 0;
  const auto work = [&] {
    // Each number is handed out once, and a worker that draws one past the end stops.
    for (std::size_t n; (n = next++) < missing.size();) {
      const std::size_t i = missing[n];
      cache.keep(keys[i], paintings.at(keys[i]) = paint(jobs[i]));
      // Held through the call as well, so that the counts arrive in order.
      const std::lock_guard lock(progress_mutex);
      if (options.progress) options.progress(++done, int(missing.size()));
    }
  };
  std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // get() passes on what a worker threw. The other futures still wait for their threads when they
  // are destroyed, and that comes before the locals which the threads use are gone.
  for (auto& worker : workers) worker.get();
  return paintings;
}

/// Gathers pictures into a package, each different one once.
class Gallery {
 public:
  explicit Gallery(stage::PackageContents& contents) : contents_(contents) {}

  int indexOf(const Painting& painting) {
    stage::PictureDef picture = painting.picture;
    stage::ArchiveWriter identity;
    // Taken before the offset is set, so that the place of a picture in the package cannot make
    // like ones differ.
    transfer(identity, picture);
    const auto [entry, is_new] = indices_.emplace(identity.bytes, int(contents_.pictures.size()));
    if (is_new) {
      picture.offset = contents_.picture_bytes.size();
      contents_.picture_bytes += painting.webp;
      contents_.pictures.push_back(std::move(picture));
    }
    return entry->second;
  }

 private:
  stage::PackageContents& contents_;
  std::map<std::string, int> indices_;
};

}  // namespace

stage::PackageContents bake(const Options& options) {
  Sources sources;
  Plan plan = compile(sources, sources.open(options.root), options.area);
  std::vector<std::string> keys;
  for (const Job& job : plan.jobs) keys.push_back(job.key());
  const Paintings paintings = paintAll(plan.jobs, keys, options);

  stage::PackageContents contents{.clips = std::move(plan.clips)};
  Gallery gallery(contents);
  const stage::Matrix to_units = stage::Matrix::scaling(1 / stage::kBakeScale, 1 / stage::kBakeScale);
  for (stage::ClipDef& clip : contents.clips) {
    for (Layer& layer : clip.layers) {
      // These have no job, so their index must not be looked up among the keys.
      if (layer.kind == Layer::Kind::clip || layer.kind == Layer::Kind::hit_rect) continue;
      const Painting& painting = paintings.at(keys[layer.index]);
      const stage::PictureDef& picture = painting.picture;
      layer.rect =
          to_units * stage::Rect{painting.corner.x, painting.corner.y, float(picture.width), float(picture.height)};
      if (!layer.rect.empty()) layer.index = gallery.indexOf(painting);
    }
    // Clips stay though they have no rectangle here. An empty art layer still bears the number of
    // a job and must not get into the package.
    std::erase_if(clip.layers,
                  [](const Layer& layer) { return layer.kind != Layer::Kind::clip && layer.rect.empty(); });
  }
  return contents;
}

}  // namespace bake
