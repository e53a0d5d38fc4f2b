/*
 * Reads SVG files when something first refers to them, indexes their ids and checks their elements
 * before handing out nodes. Both ways in, by path or from a node, go through one loader, and the
 * checks it runs resolve references in turn, so loading one file pulls in those it points to. The
 * nodes returned are handles into documents held here, and are good only as long as the Sources
 * object lives.
 */
#include "bake/sources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "bake/fonts.h"

namespace bake {
namespace {

// The checks refuse other names that begin with "c:", so a new clip attribute has to be added here
// too.
const std::set<std::string_view> kClipAttributes = {
    "c:name",   "c:symbol", "c:frames", "c:on",    "c:off",     "c:flip", "c:tween", "c:pivot", "c:play",   "c:mask",
    "c:button", "c:hit",    "c:area",   "c:still", "c:without", "c:slot", "c:with",  "c:ja",    "c:ja-size"};

// The renderer drops whatever uses feDropShadow without a word; the others do not survive being cut into pictures.
const std::set<std::string_view> kRefusedElements = {"feDropShadow", "feImage", "style", "symbol", "image", "svg"};

// Visits a parent before its children and skips text and comments. The node passed in at the top
// is not itself visited.
template <class Function>
void forEachElement(Node parent, Function function) {
  for (Node child : parent.children()) {
    if (child.type() != pugi::node_element) continue;
    function(child);
    forEachElement(child, function);
  }
}

}  // namespace

std::string_view referenceIn(pugi::xml_attribute attribute) {
  const std::string_view name = attribute.name();
  const std::string_view value = attribute.value();
  if (name == "href" || name == "xlink:href") return value;
  // Drops four characters in front and one behind: "url(#a)" has seven, which leaves "#a".
  if (value.starts_with("url(") && value.ends_with(")")) return value.substr(4, value.size() - 5);
  return {};
}

std::string Sources::File::where(std::size_t offset) const {
  const auto line = std::ranges::upper_bound(line_starts, offset) - line_starts.begin();
  return path.string() + ":" + std::to_string(line);
}

std::string Sources::where(Node node) const { return fileOf(node).where(node.offset_debug()); }

void Sources::fail(Node node, const std::string& what) const { throw SourceError(where(node) + ": " + what); }

Node Sources::open(std::string_view reference) {
  // Without a "#" the whole text is the path and the rest is empty, which resolve then refuses.
  const std::size_t hash = std::min(reference.find('#'), reference.size());
  const File* file = load(reference.substr(0, hash));
  if (file == nullptr) throw SourceError(std::string(reference) + ": no such file");
  return resolve(file->document.document_element(), reference.substr(hash));
}

Node Sources::resolve(Node from, std::string_view reference) {
  const std::size_t hash = reference.find('#');
  File* file = &fileOf(from);
  if (const std::string_view path = reference.substr(0, hash); !path.empty()) {
    // Remembers a missing file as null as well, so the same spelling is not looked for on disk
    // again.
    auto known = file->neighbours.find(path);
    if (known == file->neighbours.end())
      known = file->neighbours.emplace(path, load(file->path.parent_path() / path)).first;
    file = known->second;
  }
  if (file != nullptr && hash != reference.npos) {
    if (const auto found = file->ids.find(reference.substr(hash + 1)); found != file->ids.end()) return found->second;
  }
  fail(from, "unknown reference \"" + std::string(reference) + "\"");
}

Sources::File* Sources::load(const std::filesystem::path& path) {
  const std::filesystem::path normal = path.lexically_normal();
  // Also finds a file whose checks are still running, which is what ends a circle of references.
  if (const auto known = files_.find(normal); known != files_.end()) return known->second.get();
  std::ifstream in(normal);
  if (!in) return nullptr;
  const std::string text = (std::ostringstream() << in.rdbuf()).str();

  // Held by pointer, so that File addresses stay good while nested loads add to the map.
  File& file = *(files_[normal] = std::make_unique<File>());
  file.path = normal;
  file.line_starts = {0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') file.line_starts.push_back(i + 1);
  }
  const pugi::xml_parse_result parsed = file.document.load_buffer(text.data(), text.size());
  if (!parsed) throw SourceError(file.where(parsed.offset) + ": " + parsed.description());
  // Must come before anything that can call fail or resolve, since both find the file through the
  // node's root.
  by_document_[file.document.root()] = &file;

  // Ids first: checking follows references, and these may lead back here.
  forEachElement(file.document, [&](Node element) {
    const pugi::xml_attribute id = element.attribute("id");
    if (id && !file.ids.emplace(id.value(), element).second)
      fail(element, "duplicate id \"" + std::string(id.value()) + "\"");
  });
  // Starts below the root element, which would otherwise be refused as an <svg>.
  forEachElement(file.document.document_element(), [this](Node element) { at(element, [&] { check(element); }); });
  return &file;
}

void Sources::check(Node element) {
  const std::string name = element.name();
  if (kRefusedElements.contains(name)) fail(element, "<" + name + "> is not supported");
  if (name == "use" && !element.attribute("href") && !element.attribute("c:slot")) fail(element, "<use> needs an href");
  // Only text directly inside is looked at here; a nested tspan gets its own visit.
  if (name == "text" || name == "tspan" || name == "textPath") {
    for (const Node child : element.children()) checkGlyphs(child.value());
  }
  std::set<std::string_view> seen;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (!seen.insert(attribute.name()).second) fail(element, "duplicate attribute " + std::string(attribute.name()));
    check(element, attribute);
  }
}

void Sources::check(Node element, pugi::xml_attribute attribute) {
  const std::string_view name = attribute.name();
  if (name.starts_with("c:") && !kClipAttributes.contains(name))
    fail(element, "unknown attribute " + std::string(name));
  // The node is not needed, only the failure if there is none. This may load another file.
  if (const std::string_view reference = referenceIn(attribute); !reference.empty()) resolve(element, reference);
  if (name == "transform") parseTransform(attribute.value());
  if (name == "c:ja") checkGlyphs(attribute.value());
  if (name == "font-family") {
    for (const std::string_view family : split(attribute.value(), ", '")) checkFont(family);
  }
}

}  // namespace bake
