/*
 * Turns a list of pieces into the text of one SVG document. A Writer takes the pieces in painting
 * order, keeps a stack of open groups for the wrappers around them, and writes each piece under a
 * matrix relative to the innermost open group. Elements that are referred to get ids in order of
 * first use, and finish() writes them out after the last piece, as only then is it known which are
 * needed.
 */
#include "bake/drawing.h"

#include <cstdio>
#include <set>

#include "bake/fonts.h"

namespace bake {
namespace {

using stage::Matrix;
using Names = std::set<std::string_view>;

/// What a wrapper's matrix already accounts for.
const Names kPlacing = {"transform", "x", "y", "width", "height", "href"};

// Adding 0.0f turns a negative zero into a plain one: -0.001 at two decimals rounds to -0 and
// would otherwise print as "-0.00".
std::string number(float value, int decimals = 2) {
  const float unit = std::pow(10.0f, float(decimals));
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, std::round(value * unit) / unit + 0.0f);
  return text;
}

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
  return out;
}

bool isOurs(std::string_view attribute) {
  return attribute == "id" || (attribute.find(':') != attribute.npos && attribute != "xlink:href");
}

// A cut, filter, clip path or mask is measured in the coordinates of the group that carries it, so
// such a group needs its own matrix. Others can do without, as each piece brings the rest of the
// way itself.
bool dependsOnSpace(const Wrapper& wrapper) {
  const Node element = wrapper.element;
  return wrapper.cut || element.attribute("filter") || element.attribute("clip-path") || element.attribute("mask");
}

bool bearsOnLook(const Wrapper& wrapper) {
  for (const pugi::xml_attribute attribute : wrapper.element.attributes()) {
    if (!isOurs(attribute.name()) && !kPlacing.contains(attribute.name())) return true;
  }
  return wrapper.cut || wrapper.opacity < 1;
}

class Writer {
 public:
  Writer(Sources& sources, stage::Point origin) : sources_(sources), origin_(Matrix::translation(origin)) {}

  void add(const Piece& piece) {
    std::vector<const Wrapper*> wrappers;
    for (const Wrapper* each = piece.around; each != nullptr; each = each->outer) {
      // The links lead outwards, so inserting at the front puts the outermost wrapper first, as
      // the groups must nest.
      if (bearsOnLook(*each)) wrappers.insert(wrappers.begin(), each);
    }
    // Wrappers shared with the piece before stay open, so that a group's filter or opacity acts on it as a whole.
    std::size_t shared = 0;
    while (shared < open_.size() && shared < wrappers.size() && open_[shared].wrapper == wrappers[shared]) ++shared;
    // With A and B open and a piece inside A and C, `shared` is 1: B is closed, A stays and C is
    // opened.
    closeDownTo(shared);
    for (std::size_t i = shared; i < wrappers.size(); ++i) open(*wrappers[i]);

    // The innermost wrapper gives the piece's place even if it was not worth a group, so `around`
    // must not be null.
    body_ += "<g" + transformTo(piece.around->space) + ">" + write(piece) + "</g>";
  }

  std::string finish() {
    closeDownTo(0);
    // Writing one definition may ask for more.
    for (std::size_t i = 0; i < used_.size(); ++i)
      definitions_ += element(used_[i], " id=\"d" + std::to_string(i) + "\"");
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" font-weight=\"bold\" font-family=\"") + kLatinFont +
           ", " + kJapaneseFont + "\"><defs>" + definitions_ + "</defs><g transform=\"scale(" +
           number(stage::kBakeScale) + ")\">" + body_ + "</g></svg>";
  }

 private:
  struct Open {
    // Compared by address: pieces share a group only if they point to the same Wrapper, which must
    // outlive the Writer.
    const Wrapper* wrapper;
    Matrix space;
  };

  const Matrix& space() const { return open_.empty() ? origin_ : open_.back().space; }

  // The first four numbers are multiplied by coordinates, so they get more decimals: an error of
  // 0.005 there would move a point at x = 1000 by 5 units.
  std::string transformTo(const Matrix& to) const {
    const Matrix m = space().inverse() * to;
    return " transform=\"matrix(" + number(m.a, 5) + " " + number(m.b, 5) + " " + number(m.c, 5) + " " +
           number(m.d, 5) + " " + number(m.e) + " " + number(m.f) + ")\"";
  }

  void open(const Wrapper& wrapper) {
    body_ += "<g" + attributes(wrapper.element, kPlacing);
    if (dependsOnSpace(wrapper)) body_ += transformTo(wrapper.space);
    if (wrapper.opacity < 1) body_ += " opacity=\"" + number(wrapper.opacity) + "\"";
    if (const auto& cut = wrapper.cut) {
      const std::string id = "cut" + std::to_string(cuts_++);
      definitions_ += "<clipPath id=\"" + id + "\"><rect x=\"" + number(cut->x) + "\" y=\"" + number(cut->y) +
                      "\" width=\"" + number(cut->width) + "\" height=\"" + number(cut->height) + "\"/></clipPath>";
      body_ += " clip-path=\"url(#" + id + ")\"";
    }
    body_ += ">";
    // A group written without a matrix leaves the coordinates as they were outside it. Recording
    // the wrapper's own space instead would misplace everything inside.
    open_.push_back({&wrapper, dependsOnSpace(wrapper) ? wrapper.space : space()});
  }

  void closeDownTo(std::size_t depth) {
    for (; open_.size() > depth; open_.pop_back()) body_ += "</g>";
  }

  std::string write(const Piece& piece) {
    const Node node = piece.element;
    // Only the outermost element is made black and loses its opacities; its children keep their
    // own attributes.
    if (piece.form == Piece::Form::solid) return element(node, " fill=\"#000\"", {"fill", "opacity", "fill-opacity"});
    if (piece.form == Piece::Form::plain) return element(node);

    const char* size = node.attribute("c:ja-size").as_string(node.attribute("font-size").as_string("inherit"));
    return "<text" + attributes(node, {"font-family", "font-size"}) + " font-family=\"" + kJapaneseFont +
           "\" font-size=\"" + escaped(size) + "\">" + escaped(node.attribute("c:ja").value()) + "</text>";
  }

  // `extra` and `left_out` are not passed on to the children.
  std::string element(Node node, const std::string& extra = "", const Names& left_out = {}) {
    if (node.type() != pugi::node_element) return escaped(node.value());
    std::string text = std::string("<") + node.name() + attributes(node, left_out) + extra + ">";
    for (const Node child : node.children()) text += element(child);
    return text + "</" + node.name() + ">";
  }

  std::string attributes(Node node, const Names& left_out) {
    std::string text;
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const std::string name = attribute.name();
      if (isOurs(name) || left_out.contains(name)) continue;
      const std::string_view reference = referenceIn(attribute);
      if (reference.empty()) {
        text += " " + name + "=\"" + escaped(attribute.value()) + "\"";
      } else {
        const std::string id = idOf(sources_.resolve(node, reference));
        text += name.ends_with("href") ? " href=\"#" + id + "\"" : " " + name + "=\"url(#" + id + ")\"";
      }
    }
    return text;
  }

  // A target seen before keeps its number and is not queued again. It is numbered before it is
  // written, so definitions that refer to each other do not loop.
  std::string idOf(Node target) {
    const auto [entry, is_new] = ids_.emplace(target, used_.size());
    if (is_new) used_.push_back(target);
    return "d" + std::to_string(entry->second);
  }

  Sources& sources_;
  const Matrix origin_;
  std::vector<Open> open_;
  std::string body_;
  std::string definitions_;
  std::vector<Node> used_;
  std::map<Node, std::size_t> ids_;
  int cuts_ = 0;
};

}  // namespace

std::string writeDrawing(Sources& sources, const std::vector<Piece>& pieces, stage::Point origin) {
  Writer writer(sources, origin);
  for (const Piece& piece : pieces) writer.add(piece);
  return writer.finish();
}

}  // namespace bake
