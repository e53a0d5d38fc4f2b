#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "stage/clip_def.h"

namespace bake {

/// A picture to be made.
struct Job {
  std::string drawing;  ///< An SVG document, in baked pixels.
  stage::Rect crop;     ///< Whole pixels. Nothing outside it can ever be seen.
  bool shape_only;      ///< Just the hit mask is wanted.
  std::string source;   ///< "file:line", for errors.

  /// Differs whenever the picture might.
  std::string key() const;
};

/// A finished picture, trimmed to what it draws. It has no width if that is nothing.
struct Painting {
  stage::Point corner;  ///< In the drawing's pixels.
  stage::PictureDef picture;
  std::string webp;
};

/// Renders and packs the picture. Any thread may call it. Throws SourceError.
Painting paint(const Job& job);

/// Finished pictures on disk, by their job's key. Several bakers may share the folder. It is only ever a saving: an
/// entry that cannot be read or written is painted again.
class PaintingCache {
 public:
  explicit PaintingCache(std::filesystem::path folder);

  /// In the user's cache folder.
  static std::filesystem::path usualFolder();

  std::optional<Painting> find(const std::string& key) const;
  void keep(const std::string& key, Painting painting) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace bake
