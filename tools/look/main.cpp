// tartuvo-look: bakes one clip by itself and draws views of it on a contact sheet. See docs/assets.md.

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bake/bake.h"
#include "bake/syntax.h"
#include "stage/canvas.h"

namespace {

constexpr const char* kUsage = "usage: tartuvo-look FILE#ID OUT.png [--hits] [--size WxH] [--columns N] [VIEW...]";
constexpr int kGap = 8;
// Compared with the shorter side of a clip's bounds on the stage, less half a unit of tolerance:
// 87.5 still passes, 87.4 is marked as too small.
constexpr float kSmallestHitArea = 88;

struct Arguments {
  std::string root;
  std::string output;
  bool hits = false;
  int width = 690;
  int height = 810;
  int columns = 2;
  std::vector<std::string> views;
};

Arguments parseArguments(int argc, char** argv) {
  if (argc < 3) throw std::runtime_error(kUsage);
  Arguments arguments{.root = argv[1], .output = argv[2]};
  for (int i = 3; i < argc; ++i) {
    const std::string word = argv[i];
    // An option at the end of the line gets an empty value, which sscanf can't match, so it falls
    // through to the usage error.
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (word == "--hits") {
      arguments.hits = true;
    } else if ((word == "--size" && std::sscanf(value, "%dx%d", &arguments.width, &arguments.height) == 2) ||
               (word == "--columns" && std::sscanf(value, "%d", &arguments.columns) == 1)) {
      ++i;
    } else if (word.starts_with("--")) {
      throw std::runtime_error(kUsage);
    } else {
      arguments.views.push_back(word);
    }
  }
  // Must come before the clamp, whose upper bound is the number of views and may not drop below 1.
  // The "-" stands for a view without jumps.
  if (arguments.views.empty()) arguments.views = {"-"};
  arguments.columns = std::clamp(arguments.columns, 1, int(arguments.views.size()));
  return arguments;
}

/// The package holds its file open, so the name can go at once.
std::unique_ptr<stage::Package> bakeAlone(const Arguments& arguments, stage::Rect area) {
  stage::PackageContents contents = bake::bake({.root = arguments.root, .area = area});
  for (stage::ClipDef& clip : contents.clips) clip.symbol.clear();
  // The process id keeps runs going on at the same time from writing to each other's file.
  const auto file = std::filesystem::temp_directory_path() / ("tartuvo-look-" + std::to_string(getpid()));
  stage::Package::write(file, std::move(contents));
  auto package = std::make_unique<stage::Package>(file);
  std::filesystem::remove(file);
  return package;
}

// Applies the comma-separated jumps of one view from left to right. In "lid=3,open" the first
// sends the clip found under "lid" to frame 3, and the second, having no "=", sends the root to
// the frame labelled "open". The word "hide" in place of a frame makes the clip invisible.
void makeJumps(stage::Clip& root, std::string_view view) {
  for (const std::string_view jump : bake::split(view, ",")) {
    if (jump == "-") continue;
    const std::vector<std::string_view> sides = bake::split(jump, "=");
    if (sides.empty()) throw std::runtime_error(kUsage);
    stage::Clip& clip = sides.size() > 1 ? root[sides.front()] : root;
    const std::string frame(sides.back());
    if (frame == "hide") {
      clip.setVisible(false);
    } else {
      // The first character alone decides between a frame number and a label, so a label can't
      // begin with a digit.
      clip.show(std::isdigit(frame.front()) != 0 ? stage::Frame(std::stoi(frame)) : stage::Frame(frame));
    }
  }
}

/// Outlines buttons and bare hit areas: in red where they are too small, otherwise in green.
void outlineHitAreas(const stage::Clip& clip, SDL_Surface* picture) {
  // A hidden clip ends the descent, so nothing beneath it is outlined either.
  if (!clip.visible()) return;
  for (const stage::Clip* child : clip.children()) outlineHitAreas(*child, picture);
  const std::vector<stage::Layer>& layers = clip.def().layers;
  // A bare area has a single layer, which is neither drawn nor a nested clip.
  const bool bare_area = layers.size() == 1 && !layers[0].drawn() && layers[0].kind != stage::Layer::Kind::clip;
  if (!clip.buttonMode() && !bare_area) return;

  const stage::Rect box = clip.stageBounds();
  const bool small = std::min(box.width, box.height) < kSmallestHitArea - 0.5f;
  const int x = int(box.x), y = int(box.y), width = int(box.width), height = int(box.height);
  const SDL_Rect edges[] = {
      {x, y, width, 2}, {x, y + height - 2, width, 2}, {x, y, 2, height}, {x + width - 2, y, 2, height}};
  SDL_FillRects(picture, edges, std::size(edges), small ? 0xff0000 : 0x00e040);
}

void look(const Arguments& arguments) {
  const stage::Rect area{0, 0, float(arguments.width), float(arguments.height)};
  const auto package = bakeAlone(arguments, area);
  const stage::Registry no_controllers;
  stage::Canvas canvas(*package, arguments.width, arguments.height);

  const int count = int(arguments.views.size());
  const int columns = arguments.columns;
  // Rounds up, so that 5 views in 2 columns get (5 + 1) / 2 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const stage::Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, columns * (arguments.width + kGap) - kGap,
                                                            rows * (arguments.height + kGap) - kGap, 32,
                                                            SDL_PIXELFORMAT_RGB888));
  for (int i = 0; i < count; ++i) {
    // Each view gets a new stage, so jumps made for one don't carry over to the next. The fault
    // handler is set before the start so that faults raised there also end the run.
    stage::Stage stage(*package, no_controllers, area);
    stage.onFault([](const std::string& fault) { throw std::runtime_error(fault); });
    stage.start();
    makeJumps(stage.root(), arguments.views[i]);
    canvas.draw(stage);
    if (arguments.hits) outlineHitAreas(stage.root(), canvas.surface());
    // With 2 columns and the default size, view 3 lands in column 1 of row 1, at x = 698 and y =
    // 818. The blit uses only the position.
    SDL_Rect cell{i % columns * (arguments.width + kGap), i / columns * (arguments.height + kGap)};
    SDL_BlitSurface(canvas.surface(), nullptr, sheet.get(), &cell);
  }
  // Reached only when every view has been drawn, so a fault in any of them leaves the output
  // unwritten.
  if (IMG_SavePNG(sheet.get(), arguments.output.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace

int main(int argc, char** argv) {
  try {
    look(parseArguments(argc, argv));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
