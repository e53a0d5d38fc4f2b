#include "stage/draw_list.h"

#include <algorithm>
#include <map>

namespace stage {
namespace {

constexpr float kPressedDrop = 2;

/// Adds the pictures that `clip` can show from `frame` with at most `jumps` jumps in it.
void addWithin(const Package& package, const ClipDef& clip, int frame, int jumps, std::vector<int>& pictures) {
  for (const Layer& layer : clip.layers) {
    const int jumps_left = layer.standsOn(frame) ? jumps : jumps - 1;
    if (jumps_left < 0) continue;
    if (layer.drawn()) pictures.push_back(layer.index);
    if (layer.kind != Layer::Kind::clip) continue;

    const ClipDef& child = package.clips()[layer.index];
    const int first_frame = layer.standsOn(frame) ? frame : layer.frames.front().first;
    addWithin(package, child, child.follows_parent ? first_frame : 1, jumps_left, pictures);
  }
}

}  // namespace

DrawList::DrawList(const Stage& stage) : stage_(stage) {
  add(stage.root(), Sprite{.matrix = stage.toScreen(), .scissor = stage.toScreen() * stage.visibleArea()});
}

void DrawList::add(const Clip& clip, Sprite around) {
  around.alpha *= clip.alpha_ * clip.pose_.alpha;
  if (!clip.visible_ || around.alpha <= 0) return;
  around.matrix = around.matrix * clip.matrix();
  if (clip.mask_) around.scissor = around.scissor.intersection(around.matrix * *clip.mask_);
  if (clip.pressed_look_) {
    around.matrix = around.matrix * Matrix::translation({0, kPressedDrop});
    around.darkened = true;
  }

  const std::vector<Layer>& layers = clip.def_.layers;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (clip.children_[i]) {
      add(*clip.children_[i], around);
    } else if (layers[i].drawn() && layers[i].standsOn(clip.layer_frame_)) {
      Sprite sprite = around;
      sprite.picture = layers[i].index;
      sprite.rect = layers[i].rect;
      add(sprite, stage_.package().pictures()[sprite.picture].opaque);
    }
  }
  if (clip.image_) {
    Sprite sprite = around;
    sprite.image = clip.image_;
    sprite.rect = clip.image_rect_;
    add(sprite, false);
  }
  for (std::size_t i = layers.size(); i < clip.children_.size(); ++i) add(*clip.children_[i], around);
}

void DrawList::add(Sprite sprite, bool opaque) {
  const auto seen = [](const Sprite& each) { return (each.matrix * each.rect).intersection(each.scissor); };
  if (seen(sprite).empty()) return;
  if (opaque && sprite.alpha >= 1 && sprite.matrix.upright()) {
    const Rect cover = seen(sprite).grown(0.01f);
    std::erase_if(sprites_, [&](const Sprite& under) { return cover.contains(seen(under)); });
    fills_screen_ = fills_screen_ || cover.contains(stage_.screen());
  }
  sprites_.push_back(std::move(sprite));
}

std::vector<int> DrawList::foresee(const Stage& stage) {
  const Package& package = stage.package();
  std::vector<int> pictures;
  // The deeper a clip lies, the closer it is to what the player is doing, and the sooner it is likely to jump.
  std::map<int, std::vector<int>, std::greater<>> by_depth;

  const auto walk = [&](const auto& self, const Clip& clip, int depth, int jumps) -> void {
    if (!clip.def_.follows_parent) jumps = clip.look_ahead_;
    for (std::size_t i = 0; i < clip.def_.layers.size(); ++i) {
      const Layer& layer = clip.def_.layers[i];
      if (clip.children_[i]) {
        self(self, *clip.children_[i], depth + 1, jumps);
      } else if (layer.standsOn(clip.layer_frame_)) {
        if (layer.drawn()) pictures.push_back(layer.index);
      } else if (jumps > 0 && layer.drawn()) {
        by_depth[depth].push_back(layer.index);
      } else if (jumps > 0 && layer.kind == Layer::Kind::clip) {
        const ClipDef& child = package.clips()[layer.index];
        addWithin(package, child, child.follows_parent ? layer.frames.front().first : 1, jumps - 1, by_depth[depth]);
      }
    }
  };
  walk(walk, stage.root(), 0, 1);

  for (const auto& [depth, ahead] : by_depth) pictures.insert(pictures.end(), ahead.begin(), ahead.end());
  return pictures;
}

}  // namespace stage
