/*
 * Walks the SVG tree from a root element and lays it out as a plan: clips with their layers, and a
 * drawing job for each layer of art. add() decides for each element whether it is plain art, a
 * clip, part of a frozen still or merely a holder of others, and the branches call each other down
 * the tree. Each clip gathers entries in an OpenClip, which finishClip() turns into layers and
 * jobs once everything inside is done. Scope goes down by value, so what an element changes
 * reaches its contents but not its siblings.
 */
#include "bake/compiler.h"

#include <array>
#include <deque>
#include <set>

#include "bake/drawing.h"

namespace bake {
namespace {

using stage::ClipDef;
using stage::Layer;
using stage::Matrix;
using stage::Point;
using stage::Rect;

/// Bounds what is painted where no mask does.
constexpr Rect kWorld{-1500, -1500, 3720, 4120};
// Limits the chain of <use> and the depth of add() alike, so that elements which contain
// themselves by way of slots come to an end.
constexpr int kDeepestNesting = 200;

bool is(Node node, std::string_view tag) { return tag == node.name(); }
// An attribute with empty text counts as absent.
bool has(Node node, const char* attribute) { return !node.attribute(attribute).empty(); }

// `b` must be at least as long as `a`. Given the same set twice, it tells whether any frame is set
// at all.
bool overlap(const FrameSet& a, const FrameSet& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] && b[i]) return true;
  }
  return false;
}

// Frames count from 1 and both ends belong to the span: with frames 1, 2 and 4 set, the result is
// 1 to 2 and 4 to 4.
std::vector<stage::FrameSpan> spansOf(const FrameSet& frames) {
  std::vector<stage::FrameSpan> spans;
  for (int frame = 1; frame <= int(frames.size()); ++frame) {
    if (!frames[frame - 1]) continue;
    if (spans.empty() || spans.back().last != frame - 1) spans.push_back({frame, frame});
    spans.back().last = frame;
  }
  return spans;
}

// Read from the right: the pivot goes to zero, the clip is scaled and turned there, and then it
// goes back with the offset added. The pivot itself moves by the offset alone.
Matrix matrixOf(const stage::Pose& pose, Point pivot) {
  return Matrix::translation(pose.offset + pivot) * Matrix::rotation(pose.rotation) *
         Matrix::scaling(pose.scale_x, pose.scale_y) * Matrix::translation(Point{} - pivot);
}

/// A clip whose layers are being gathered.
struct OpenClip {
  // `pieces` is empty for a child clip and for a plain hit rectangle, which need no drawing. The
  // layer's own frames are filled in by finishClip().
  struct Entry {
    Layer layer;
    FrameSet frames;
    Node element;
    std::vector<Piece> pieces;
  };

  Point origin;  ///< In the root's coordinates, as is
  Rect crop;     ///< the part of it that can come into view.
  std::vector<Entry> entries;
};

/// What an element takes over from those around it.
struct Scope {
  OpenClip* clip;
  const Wrapper* around;
  const Timeline* timeline;
  // Counted on the frames of `clip`, which are not those of `timeline` inside a still. A clip
  // without frames of its own keeps its parent's.
  FrameSet frames;
  // What art found from here on becomes: a picture, a shape that only takes the pointer, or
  // decoration that does not take it.
  Layer::Kind art = Layer::Kind::picture;

  bool still = false;
  std::string_view still_frame;  ///< Where the next timeline inside is to be frozen.
  std::optional<int> frozen_at;  ///< Set while `timeline` is a frozen one.
  // The names are views of the sources' text, which has to outlive the scope.
  std::map<std::string_view, Node> slots;
  std::map<std::string_view, bool*> without;  ///< Each with a flag to raise when it is met.
  int depth = 0;
};

/// An element together with the chain of targets that it reaches by <use>. They make one thing, and the outermost that
/// has an attribute gives its value.
struct Thing {
  // `outside` is the space around the element and `inside` has its own transform applied as well.
  struct Link {
    Node element;
    const Wrapper* outside;
    const Wrapper* inside;
  };
  // Keeps the link along with the value, since numbers such as a mask's are measured in the space
  // of the element that bears them.
  struct Attribute {
    const Link* link = nullptr;
    std::string_view value;

    explicit operator bool() const { return link != nullptr; }
  };

  std::vector<Link> links;
  /// Where the chain was cut short, the element that it would have gone on to.
  Node rest;

  // With <use c:name="a" href="#b"/>, where #b has a name of its own, the name is "a".
  Attribute operator[](const char* name) const {
    for (const Link& link : links) {
      if (has(link.element, name)) return {&link, link.element.attribute(name).value()};
    }
    return {};
  }
  bool isClip() const {
    const auto given = [this](const char* name) { return bool((*this)[name]); };
    // c:on, c:hit, c:without or c:still alone do not make a clip; their effect falls on the clip
    // around.
    return std::ranges::any_of(std::array{"c:name", "c:symbol", "c:frames", "c:tween", "c:mask", "c:button", "c:area"},
                               given);
  }
};

class Compiler {
 public:
  explicit Compiler(Sources& sources) : sources_(sources) {}

  Plan run(Node root, std::optional<Rect> area) {
    // Stands in for a parent, at the origin and with one frame. The root's entry in it is dropped
    // with it, and the root becomes clip 0 whatever attributes it has.
    OpenClip outside{.crop = area.value_or(kWorld)};
    Scope scope{.clip = &outside,
                .around = &wrappers_.emplace_back(),
                .timeline = &timelines_.emplace_back(),
                .frames = {true}};
    addClip(follow(root, scope), scope);
    return std::move(plan_);
  }

 private:
  template <class Parser>
  auto parse(Thing::Attribute attribute, Parser parser) {
    // Tied to the element that bears the attribute, which may lie further along the chain than the
    // one being added.
    return sources_.at(attribute.link->element, [&] { return parser(attribute.value); });
  }

  Node targetOf(Node use, const Scope& scope) {
    // What fills the slot goes before the element's own href, which is only the default.
    if (const auto slot = scope.slots.find(use.attribute("c:slot").value()); slot != scope.slots.end())
      return slot->second;
    // An unfilled slot with no default is empty.
    return has(use, "href") ? sources_.resolve(use, use.attribute("href").value()) : Node();
  }

  /// Whether anything in or under the element bears a clip attribute.
  bool structured(Node node) {
    if (node.type() != pugi::node_element) return false;
    // An element met again before its answer is known contains itself: for <g id="loop"><use
    // href="#loop"/></g> the group is entered without a value, and the use leads back to it.
    const auto [known, is_new] = structured_.emplace(node, std::nullopt);
    if (!is_new && !known->second) sources_.fail(node, "the element uses itself");
    if (!is_new) return *known->second;

    bool found =
        is(node, "use") && has(node, "href") && structured(sources_.resolve(node, node.attribute("href").value()));
    for (const pugi::xml_attribute attribute : node.attributes())
      found |= std::string_view(attribute.name()).starts_with("c:");
    // Goes through all the children even when the answer is already yes, so that a loop in a later
    // one is found too.
    for (const Node child : node.children()) found |= structured(child);
    // `known` still points to its entry although the calls above added others, because a std::map
    // does not move its nodes.
    return *(known->second = found);
  }

  static bool* leftOut(Node node, const Scope& scope) {
    for (const char* attribute : {"c:name", "id"}) {
      if (const auto found = scope.without.find(node.attribute(attribute).value()); found != scope.without.end())
        return found->second;
    }
    return nullptr;
  }

  // Plain art is handed to the painter whole, so a group without clip attributes must still be
  // taken apart if something in it is to be left out. It is asked only about what structured() has
  // already walked, which rules out endless loops here.
  bool holdsLeftOut(Node node, const Scope& scope) {
    if (scope.without.empty() || node.type() != pugi::node_element) return false;
    return leftOut(node, scope) != nullptr || (is(node, "use") && holdsLeftOut(targetOf(node, scope), scope)) ||
           std::ranges::any_of(std::vector(node.begin(), node.end()),
                               [&](Node child) { return holdsLeftOut(child, scope); });
  }

  const Wrapper* wrap(Node element, const Wrapper* outside) {
    Matrix own = parseTransform(element.attribute("transform").value());
    if (is(element, "use"))
      own = own * Matrix::translation({element.attribute("x").as_float(), element.attribute("y").as_float()});
    if (own.determinant() == 0) sources_.fail(element, "the transform flattens the element");
    return &wrappers_.emplace_back(Wrapper{.outer = outside, .space = outside->space * own, .element = element});
  }

  /// Follows the element's chain of <use>, and notes in `scope` the slots that it fills on the way.
  Thing follow(Node element, Scope& scope) {
    Thing thing;
    const Wrapper* outside = scope.around;
    while (true) {
      thing.links.push_back({element, outside, wrap(element, outside)});
      outside = thing.links.back().inside;
      // Found before the element's own c:with is noted, so an element fills the slots further in
      // and not its own.
      const Node target = is(element, "use") ? targetOf(element, scope) : Node();
      fillSlots(element, scope);
      if (!target) return thing;

      // A thing can carry one tween. When both ends of a step have one, the target becomes a thing
      // of its own inside this one, so that both motions take effect.
      const bool two_tweens = has(target, "c:tween") && thing["c:tween"];
      if (has(element, "c:still") || two_tweens || leftOut(target, scope) != nullptr ||
          thing.links.size() > kDeepestNesting) {
        // Goes on through add(), which freezes what a still holds, raises the flag of something
        // left out, or counts the depth of an overlong chain.
        thing.rest = target;
        return thing;
      }
      element = target;
    }
  }

  void fillSlots(Node element, Scope& scope) {
    for (const std::string_view filling : split(element.attribute("c:with").value())) {
      // "picture=#lamp" gives the slot "picture" and the reference "#lamp". A slot of the same
      // name filled further out is replaced for what lies inside.
      const std::vector<std::string_view> sides = split(filling, "=");
      if (sides.size() != 2) sources_.fail(element, "c:with takes slot=reference");
      scope.slots[sides[0]] = sources_.resolve(element, sides[1]);
    }
  }

  void add(Node element, Scope scope) {
    if (element.type() != pugi::node_element || is(element, "defs")) return;
    if (bool* met = leftOut(element, scope)) {
      *met = true;
      return;
    }
    // Art without clip attributes is not walked any further here, which lets neighbouring shapes
    // share one picture.
    if (!structured(element) && !holdsLeftOut(element, scope)) return addArt(element, scope);
    if (++scope.depth > kDeepestNesting) sources_.fail(element, "the element uses itself");

    const Thing thing = follow(element, scope);
    // Unlike other attributes, these add up along the chain: c:on="one two" outside and c:on="two"
    // inside leave only "two".
    for (const Thing::Link& link : thing.links) {
      if (const auto on = link.element.attribute("c:on")) keepTo(frameSet({&link, on.value()}, scope), scope);
      if (const auto off = link.element.attribute("c:off")) {
        FrameSet frames = frameSet({&link, off.value()}, scope);
        frames.flip();
        keepTo(frames, scope);
      }
    }
    // Leaves before a clip is reserved, so what is never seen takes no place in the plan.
    if (!overlap(scope.frames, scope.frames)) return;

    if (const auto hit = thing["c:hit"]) {
      if (hit.value != "only" && hit.value != "none") sources_.fail(hit.link->element, "c:hit is \"only\" or \"none\"");
      // A still is nothing but art, so an area that only takes the pointer has no place in it.
      if (hit.value == "only" && scope.still) return;
      scope.art = hit.value == "only" ? Layer::Kind::hit_shape : Layer::Kind::decoration;
    }
    // Comes before the question whether it is a clip, because clips inside a still are drawn as
    // art too.
    if (scope.still) return addStill(thing, scope);
    thing.isClip() ? addClip(thing, scope) : addContents(thing, scope);
  }

  // Read on the timeline around the element; its own c:frames takes effect only later, for what is
  // inside.
  FrameSet frameSet(Thing::Attribute attribute, const Scope& scope) {
    return parse(attribute, [&](std::string_view text) { return parseFrameSet(text, *scope.timeline); });
  }

  static void keepTo(const FrameSet& frames, Scope& scope) {
    for (std::size_t i = 0; i < scope.frames.size(); ++i) {
      // In a still, the one frozen frame decides for all the frames of the clip around: frozen at
      // 2, an element on frame 1 alone is lost on every one, and an element on frame 2 stays on
      // every one.
      scope.frames[i] = scope.frames[i] && frames[scope.frozen_at ? *scope.frozen_at - 1 : i];
    }
  }

  /// Adds what the thing holds to the scope's clip.
  void addContents(const Thing& thing, Scope scope) {
    if (const auto still = thing["c:still"]) {
      scope.still = true;
      scope.still_frame = still.value;
    }
    // The scope points to these flags, which lasts because everything inside is added before this
    // returns.
    std::map<std::string_view, bool> met;
    for (const Thing::Link& link : thing.links) {
      for (const std::string_view name : split(link.element.attribute("c:without").value())) {
        bool*& flag = scope.without[name];
        // A name already left out further out keeps that element's flag, so it is not asked after
        // again here.
        if (flag == nullptr) flag = &met[name];
      }
    }

    const Thing::Link& last = thing.links.back();
    if (is(last.element, "g") || is(last.element, "use")) {
      // A group or <use> gives way to its contents, so its own transform has to become part of
      // what surrounds them.
      scope.around = last.inside;
      thing.rest ? add(thing.rest, scope) : addChildren(thing, scope);
    } else {
      // A shape is drawn as a whole element with its own transform, so the wrapper must be the one
      // outside it, or the transform would count twice.
      scope.around = last.outside;
      has(last.element, "c:ja") ? addTranslatedText(last.element, scope) : addArt(last.element, scope);
    }

    for (const auto& [name, was_met] : met) {
      if (!was_met)
        sources_.fail(thing["c:without"].link->element, "nothing inside is called \"" + std::string(name) + "\"");
    }
  }

  void addChildren(const Thing& thing, const Scope& scope) {
    const bool flip_book = bool(thing["c:flip"]);
    int frame = 0;
    for (const Node child : thing.links.back().element.children()) {
      // Text and comments between the elements do not use up a frame.
      if (child.type() != pugi::node_element) continue;
      Scope own = scope;
      if (flip_book) {
        if (++frame > scope.timeline->frame_count) sources_.fail(child, "the flip-book has more children than frames");
        // The first child is seen on frame 1, the second on frame 2; frames beyond the last child
        // stay empty.
        keepTo(parseFrameSet(std::to_string(frame), *scope.timeline), own);
      }
      if (overlap(own.frames, own.frames)) add(child, std::move(own));
    }
  }

  /// A clip used as plain art: its timeline is frozen, and its tween and mask become part of the drawing.
  void addStill(Thing thing, Scope scope) {
    Wrapper posed{.outer = scope.around, .space = scope.around->space};
    if (const auto tween = thing["c:tween"]) {
      const stage::Pose pose = stage::poseAt(tweenOf(tween, scope), scope.frozen_at.value_or(1));
      const Matrix moved = matrixOf(pose, pivotOf(thing));
      // Faded out or flattened to a line, it would leave nothing to draw.
      if (pose.alpha <= 0 || moved.determinant() == 0) return;
      // The pose is in the root's coordinates, so it is applied after the space and not before.
      posed.space = moved * posed.space;
      posed.opacity = pose.alpha;
    }
    const Wrapper* outside = &wrappers_.emplace_back(posed);
    for (Thing::Link& link : thing.links) {
      if (const auto mask = link.element.attribute("c:mask")) {
        const Rect cut = parse({&link, mask.value()}, parseRect);
        const Rect around = parseTransform(link.element.attribute("transform").value()) * cut;
        outside = &wrappers_.emplace_back(Wrapper{.outer = outside, .space = outside->space, .cut = around});
      }
      // The links were wrapped by follow() without the pose and the masks, so each is wrapped
      // again from the outside in.
      link = {link.element, outside, wrap(link.element, outside)};
      outside = link.inside;
    }

    if (const auto frames = thing["c:frames"]) {
      scope.timeline = &timelines_.emplace_back(parse(frames, parseTimeline));
      // c:still="true", or a timeline deeper than the one that was named, stands on its first
      // frame.
      const std::string_view frame = scope.still_frame.empty() || scope.still_frame == "true" ? "1" : scope.still_frame;
      // For a lamp with the frames "off on" and c:still="on" this is 2, and its flip-book then
      // keeps the second child alone.
      scope.frozen_at = parse(frames, [&](std::string_view) { return parseFrame(frame, *scope.timeline); });
      // The name belongs to the first timeline met and must not be looked for in those inside it.
      scope.still_frame = {};
    }
    addContents(thing, scope);
  }

  /// The tween in the root's coordinates, which are those of every clip but for the origin.
  std::vector<stage::Keyframe> tweenOf(Thing::Attribute tween, const Scope& scope) {
    auto keys = parse(tween, [&](std::string_view text) { return parseTween(text, *scope.timeline); });
    // An offset is a distance and not a place, so the shift of the space is left out: x=5 inside
    // scale(2) becomes 10 wherever the group lies.
    const Matrix space = tween.link->outside->space.linear();
    for (stage::Keyframe& key : keys) {
      key.pose.offset = space * key.pose.offset;
      // In a mirrored space the same turn goes the other way round.
      if (space.determinant() < 0) key.pose.rotation = -key.pose.rotation;
    }
    return keys;
  }

  // Without c:pivot the clip turns about the zero point of the element that has the tween, so the
  // thing must have one or the other.
  Point pivotOf(const Thing& thing) {
    if (const auto pivot = thing["c:pivot"]) return pivot.link->inside->space * parse(pivot, parsePoint);
    return thing["c:tween"].link->inside->space * Point{};
  }

  std::optional<Rect> rectOf(Thing::Attribute attribute, Point origin) {
    if (!attribute) return std::nullopt;
    // Goes through the space of the element that bears the attribute, and ends up relative to the
    // clip's origin.
    return (attribute.link->inside->space * parse(attribute, parseRect)).moved(Point{} - origin);
  }

  /// What a tween can bring into `crop`.
  static Rect cropUnder(const ClipDef& def, Point origin, Rect crop) {
    constexpr float kSmallestSeen = 0.002f;
    // Starts from where the clip rests and widens for each pose. If the tween moves it by 40, a
    // crop from 0 to 100 also needs what lies from -40 to 60, so the result is -40 to 100.
    Rect all = crop;
    // Goes through the frames between the keys too, since a turn can show parts there that neither
    // end shows. The tween must not be empty.
    for (int frame = def.tween.front().frame; frame <= def.tween.back().frame; ++frame) {
      const Matrix moved = matrixOf(stage::poseAt(def.tween, frame), origin + def.pivot);
      // A clip shrunk to almost nothing is passed over, because its inverse would stretch the crop
      // enormously: 0.04 both ways gives a determinant of 0.0016.
      if (std::abs(moved.determinant()) > kSmallestSeen) all = all.joined(moved.inverse() * crop);
    }
    return all.intersection(kWorld);
  }

  void addClip(const Thing& thing, Scope scope) {
    const Node element = thing.links.front().element;
    // Of the element's transform, only the place of its zero point goes into the clip. Scale and
    // turn reach its pictures by way of the wrappers.
    OpenClip clip{.origin = thing.links.back().inside->space * Point{}, .crop = scope.clip->crop};
    ClipDef def{.name = std::string(thing["c:name"].value),
                .symbol = std::string(thing["c:symbol"].value),
                .source = sources_.where(element),
                .origin = clip.origin - scope.clip->origin,
                .mask = rectOf(thing["c:mask"], clip.origin),
                .hit_area = rectOf(thing["c:area"], clip.origin),
                .takes_pointer = scope.art != Layer::Kind::decoration,
                .button = bool(thing["c:button"])};
    def.anonymous = def.name.empty() && def.symbol.empty() && !def.button;

    // Has to come before startTimeline(): a tween runs on the frames of the clip around, and
    // c:frames gives the clip's own.
    if (const auto tween = thing["c:tween"]) {
      def.tween = tweenOf(tween, scope);
      def.pivot = pivotOf(thing) - clip.origin;
      if (!def.tween.empty()) clip.crop = cropUnder(def, clip.origin, clip.crop);
    }
    // The mask alone bounds what is painted, in place of the crop taken from the parent and the
    // tween. It is stored relative to the clip, so it is moved back to the root's coordinates.
    if (def.mask) clip.crop = def.mask->moved(clip.origin);
    if (const auto play = thing["c:play"]) {
      if (play.value != "once" && play.value != "loop")
        sources_.fail(play.link->element, "c:play is \"once\" or \"loop\"");
      def.play = play.value == "once" ? ClipDef::Play::once : ClipDef::Play::loop;
    }

    // Must come while the scope still has the parent's clip and frames. It also puts a parent
    // before its children in the plan.
    const int index = reserveClip(element, scope);
    if (const auto frames = thing["c:frames"]) startTimeline(parse(frames, parseTimeline), def, scope);
    scope.clip = &clip;
    addContents(thing, scope);
    // By now these are all the frames of the clip's own timeline, or those taken over from the
    // parent if it has none.
    finishClip(index, std::move(def), clip, scope.frames);
  }

  void addTranslatedText(Node text, Scope scope) {
    OpenClip clip{.origin = scope.clip->origin, .crop = scope.clip->crop};
    // Anonymous, so several translated texts in one clip do not count as having a duplicate name.
    ClipDef def{.name = "language_mc", .source = sources_.where(text), .anonymous = true};
    const int index = reserveClip(text, scope);
    startTimeline(parseTimeline("en ja"), def, scope);
    // Both entries draw the same element, the first on "en" and the second, in its Japanese form,
    // on "ja".
    clip.entries = {{{.kind = scope.art}, {true, false}, text, {{scope.around, text}}},
                    {{.kind = scope.art}, {false, true}, text, {{scope.around, text, Piece::Form::japanese}}}};
    finishClip(index, std::move(def), clip, scope.frames);
  }

  /// Gives a clip its place in the plan and in its parent's layers.
  int reserveClip(Node element, const Scope& scope) {
    const int index = int(plan_.clips.size());
    // Only holds the place. finishClip() writes by index, since the list grows while the children
    // are added and a reference could be left dangling.
    plan_.clips.emplace_back();
    scope.clip->entries.push_back({{.kind = Layer::Kind::clip, .index = index}, scope.frames, element});
    return index;
  }

  void startTimeline(Timeline timeline, ClipDef& def, Scope& scope) {
    def.follows_parent = false;
    def.frame_count = timeline.frame_count;
    def.labels = timeline.labels;
    scope.timeline = &timelines_.emplace_back(std::move(timeline));
    // The clip's contents start out on all of its frames, whatever frames the clip itself has in
    // its parent.
    scope.frames.assign(def.frame_count, true);
  }

  void addArt(Node element, const Scope& scope) {
    std::vector<OpenClip::Entry>& entries = scope.clip->entries;
    // A rectangle that is still upright after all its transforms can be tested by its numbers
    // alone, so it needs no picture.
    if (scope.art == Layer::Kind::hit_shape && is(element, "rect")) {
      if (const Matrix space = wrap(element, scope.around)->space; space.upright()) {
        const auto side = [&](const char* name) { return element.attribute(name).as_float(); };
        const Rect area = space * Rect{side("x"), side("y"), side("width"), side("height")};
        const Rect in_clip = area.intersection(scope.clip->crop).moved(Point{} - scope.clip->origin);
        return entries.push_back({{.kind = Layer::Kind::hit_rect, .rect = in_clip}, scope.frames, element});
      }
    }

    // Joins the picture before it, unless something that is seen at the same time lies between them.
    const Piece piece{scope.around, element,
                      scope.art == Layer::Kind::hit_shape ? Piece::Form::solid : Piece::Form::plain};
    // Looks for the last entry that shares a frame with this one. With A on frame 1, B on frame 2
    // and C on frame 1, B is passed over and C joins A. If a clip came between them on frame 1, C
    // would start a new layer and so stay above it.
    const auto before = std::find_if(entries.rbegin(), entries.rend(),
                                     [&](const auto& entry) { return overlap(entry.frames, scope.frames); });
    if (before != entries.rend() && before->layer.kind == scope.art && before->frames == scope.frames) {
      before->pieces.push_back(piece);
    } else {
      entries.push_back({{.kind = scope.art}, scope.frames, element, {piece}});
    }
  }

  /// `frames` are all that the clip's layers could stand on.
  void finishClip(int index, ClipDef def, const OpenClip& clip, const FrameSet& frames) {
    checkNames(clip);
    const Rect pixels = Matrix::scaling(stage::kBakeScale, stage::kBakeScale) * clip.crop.moved(Point{} - clip.origin);
    // A hair inside, lest a rounding error add a row of pixels.
    const Rect exact = pixels.grown(-0.01f);
    // A right edge that came out as 10.001 is taken as 9.991 and rounds up to 10, where it would
    // have given 11 before.
    const Rect crop =
        Rect::between(std::floor(exact.x), std::floor(exact.y), std::ceil(exact.right()), std::ceil(exact.bottom()));

    for (const OpenClip::Entry& entry : clip.entries) {
      Layer& layer = def.layers.emplace_back(entry.layer);
      // Left empty, the layer stands on every frame that the clip has.
      if (entry.frames != frames) layer.frames = spansOf(entry.frames);
      if (entry.pieces.empty()) continue;
      // The number of a job for now; bake() puts the number of a picture in its place once the
      // jobs are painted.
      layer.index = int(plan_.jobs.size());
      plan_.jobs.push_back({.drawing = writeDrawing(sources_, entry.pieces, clip.origin),
                            .crop = crop,
                            .shape_only = layer.kind == Layer::Kind::hit_shape,
                            .source = sources_.where(entry.element)});
    }
    plan_.clips[index] = std::move(def);
  }

  // Two children may share a name as long as no frame shows both, such as one on "one" and the
  // other off it. The children are finished before their parent, so their names are already in the
  // plan.
  void checkNames(const OpenClip& clip) {
    std::multimap<std::string_view, const FrameSet*> seen;
    for (const OpenClip::Entry& entry : clip.entries) {
      if (entry.layer.kind != Layer::Kind::clip) continue;
      const ClipDef& child = plan_.clips[entry.layer.index];
      if (child.anonymous || child.name.empty()) continue;
      for (auto [other, end] = seen.equal_range(child.name); other != end; ++other) {
        if (overlap(*other->second, entry.frames))
          sources_.fail(entry.element, "duplicate name \"" + child.name + "\"");
      }
      seen.emplace(child.name, &entry.frames);
    }
  }

  Sources& sources_;
  Plan plan_;
  // Deques, because scopes, links and pieces keep pointers to the elements, and adding at the end
  // of a deque does not move those already there.
  std::deque<Wrapper> wrappers_;
  std::deque<Timeline> timelines_;
  std::map<Node, std::optional<bool>> structured_;  ///< No value while the answer is being worked out.
};

}  // namespace

Plan compile(Sources& sources, Node root, std::optional<Rect> area) { return Compiler(sources).run(root, area); }

}  // namespace bake
