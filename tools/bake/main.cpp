// tartuvo-bake FILE#ID PACKAGE: bakes the clip and everything it uses into a package file.

#include <unistd.h>

#include <cstdio>
#include <exception>

#include "bake/bake.h"

namespace {

void showProgress(int done, int total) {
  const bool terminal = isatty(STDOUT_FILENO) != 0;
  // True when this picture takes the count into another tenth: of 50, the fifth gives 1 against 0,
  // the sixth 1 against 1. `total` must not be zero.
  const bool next_tenth = done * 10 / total != (done - 1) * 10 / total;
  if (!terminal && !next_tenth) return;
  // On a terminal the carriage return lets the next count overwrite this one; the last ends the
  // line.
  std::printf("Painting pictures: %d of %d%c", done, total, terminal && done < total ? '\r' : '\n');
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: tartuvo-bake FILE#ID PACKAGE\n", stderr);
    return 2;
  }
  try {
    stage::PackageContents contents = bake::bake({.root = argv[1], .progress = showProgress});
    std::printf("Baked %zu clips and %zu pictures, %.1f MB\n", contents.clips.size(), contents.pictures.size(),
                double(contents.picture_bytes.size()) / 1e6);
    // Moves the contents away, so the summary is printed before it.
    stage::Package::write(argv[2], std::move(contents));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
