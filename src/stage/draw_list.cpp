#include "stage/draw_list.h"

#include <algorithm>
#include <map>

namespace stage {
namespace {

constexpr float kPressedDrop = 2;

/// The pictures that clips may show next, by depth, deepest first, and then by how many jumps away they are.
using Ahead = std::map<int, std::map<int, std::vector<int>>, std::greater<>>;

/// Adds the pictures that a layer shows as it appears on `frame`, and after at most `jumps` jumps inside it; those
/// after `away` jumps go to `ahead[depth][away]`.
void addLayer(const Package& package, const Layer& layer, int frame, int jumps, int away, int depth, Ahead& ahead) {
  if (layer.drawn()) ahead[depth][away].push_back(layer.index);
  if (layer.kind != Layer::Kind::clip) return;

  const ClipDef& clip = package.clips()[layer.index];
  if (!clip.follows_parent) frame = 1;
  for (const Layer& inner : clip.layers) {
    if (inner.standsOn(frame)) {
      addLayer(package, inner, frame, jumps, away, depth, ahead);
    } else if (jumps > 0 && !clip.follows_parent) {
      addLayer(package, inner, inner.frames.front().first, jumps - 1, away + 1, depth, ahead);
    }
  }
}

}  // namespace

DrawList::DrawList(const Stage& stage, bool flatten) : DrawList(stage, flatten, Empty{}) {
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
  if (!clip.flattened_ || !flatten_ || !addFlattened(clip, around)) addInside(clip, around);
}

void DrawList::addInside(const Clip& clip, const Sprite& around) {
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

// The clip's contents are laid out in pixels of the screen's scale, from the top left of what they cover, and become
// one sprite in the clip's place. The picture at their back is copied, not blended, into the flat picture: it must
// cover all the rest, which then blends as it would have on the screen.
bool DrawList::addFlattened(const Clip& clip, const Sprite& around) {
  // A flattened clip in a flattened clip is drawn as part of it.
  DrawList inside(stage_, false, Empty{});
  const float scale = stage_.toScreen().a;
  const Matrix to_pixels = Matrix::scaling(scale, scale);
  // What the clip's own mask cuts off is left out of the picture, as it is of the screen.
  const Rect everywhere{-1e6f, -1e6f, 2e6f, 2e6f};
  inside.addInside(clip, Sprite{.matrix = to_pixels, .scissor = clip.mask_ ? to_pixels * *clip.mask_ : everywhere});

  Rect covered;
  for (const Sprite& sprite : inside.sprites_) covered = covered.joined(sprite.seen());
  const Sprite* const back = inside.sprites_.empty() ? nullptr : &inside.sprites_.front();
  if (back == nullptr || back->image || back->alpha < 1 || !back->matrix.upright() ||
      !back->seen().grown(0.01f).contains(covered)) {
    return false;
  }
  const bool opaque = stage_.package().pictures()[back->picture].opaque;
  const Rect pixels = Rect::between(std::floor(covered.x), std::floor(covered.y), std::ceil(covered.right()),
                                    std::ceil(covered.bottom()));
  const Rect screen = stage_.screen();
  if (pixels.width * pixels.height > 2 * screen.width * screen.height) return false;

  auto flat = std::make_shared<Flat>(
      Flat{.clip = &clip, .width = int(pixels.width), .height = int(pixels.height), .opaque = opaque});
  const Matrix to_picture = Matrix::translation({-pixels.x, -pixels.y});
  for (Sprite& sprite : inside.sprites_) {
    sprite.matrix = to_picture * sprite.matrix;
    sprite.scissor = (to_picture * sprite.scissor).intersection({0, 0, pixels.width, pixels.height});
  }
  flat->sprites = std::move(inside.sprites_);

  Sprite sprite = around;
  sprite.flat = std::move(flat);
  sprite.rect = Matrix::scaling(1 / scale, 1 / scale) * pixels;
  add(std::move(sprite), opaque);
  return true;
}

void DrawList::add(Sprite sprite, bool opaque) {
  if (sprite.seen().empty()) return;
  if (opaque && sprite.alpha >= 1 && sprite.matrix.upright()) {
    const Rect cover = sprite.seen().grown(0.01f);
    std::erase_if(sprites_, [&](const Sprite& under) { return cover.contains(under.seen()); });
    fills_screen_ = fills_screen_ || cover.contains(stage_.screen());
  }
  sprites_.push_back(std::move(sprite));
}

std::vector<int> DrawList::foresee(const Stage& stage) {
  std::vector<int> pictures;
  // What a clip said it will show comes before what any frame might. Within each, the deeper a clip lies, the closer
  // it is to what the player is doing, and the sooner it is likely to jump; and its next jump comes before those
  // after it.
  Ahead expected_ahead;
  Ahead guessed_ahead;

  const auto walk = [&](const auto& self, const Clip& clip, const Clip& timeline, int depth) -> void {
    const auto& expected = timeline.expected_;
    for (std::size_t i = 0; i < clip.def_.layers.size(); ++i) {
      const Layer& layer = clip.def_.layers[i];
      if (const Clip* child = clip.children_[i].get()) {
        self(self, *child, child->def_.follows_parent ? timeline : *child, depth + 1);
      } else if (layer.standsOn(clip.layer_frame_)) {
        if (layer.drawn()) pictures.push_back(layer.index);
      } else if (!expected) {
        addLayer(stage.package(), layer, layer.frames.front().first, 0, 0, depth, guessed_ahead);
      } else {
        for (const int frame : expected->frames) {
          if (layer.standsOn(frame))
            addLayer(stage.package(), layer, frame, expected->further_jumps, 0, depth, expected_ahead);
        }
      }
    }
  };
  walk(walk, stage.root(), stage.root(), 0);

  for (const Ahead* ahead : {&expected_ahead, &guessed_ahead}) {
    for (const auto& [depth, by_jumps] : *ahead) {
      for (const auto& [away, each] : by_jumps) pictures.insert(pictures.end(), each.begin(), each.end());
    }
  }
  return pictures;
}

}  // namespace stage
