#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>

#include "bake/syntax.h"

namespace bake {

using Node = pugi::xml_node;

/// A mistake in the sources. Its text begins with the file and line.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The reference in an attribute, if it has one: all of an href, or what stands in url(...).
std::string_view referenceIn(pugi::xml_attribute attribute);

/// The SVG files, each read and checked whole when it is first referred to. Everything here throws SourceError.
class Sources {
 public:
  /// The element named by "file#id", from the working folder.
  Node open(std::string_view reference);
  /// The element named by "#id" or "file#id", from the file that `from` is in.
  Node resolve(Node from, std::string_view reference);

  /// "file:line"
  std::string where(Node node) const;
  [[noreturn]] void fail(Node node, const std::string& what) const;

  /// Calls `parse` and turns a SyntaxError into a SourceError at `node`.
  template <class Function>
  auto at(Node node, Function parse) const {
    try {
      return parse();
    } catch (const SyntaxError& error) {
      fail(node, error.what());
    }
  }

 private:
  struct File {
    std::filesystem::path path;
    std::vector<std::size_t> line_starts;
    pugi::xml_document document;
    std::unordered_map<std::string_view, Node> ids;
    std::map<std::string, File*, std::less<>> neighbours;  ///< By the path that this file calls them.

    std::string where(std::size_t offset) const;
  };

  /// Null if there is no such file.
  File* load(const std::filesystem::path& path);
  void check(Node element);
  void check(Node element, pugi::xml_attribute attribute);
  File& fileOf(Node node) const { return *by_document_.at(node.root()); }

  std::map<std::filesystem::path, std::unique_ptr<File>> files_;
  std::map<Node, File*> by_document_;
};

}  // namespace bake
