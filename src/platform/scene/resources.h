// Art, sound and templates, addressed by resource path: folders joined by '/', without a file extension.
#pragma once

#include "platform/scene/node.h"

namespace yunxu {

/// A picture, or none.
struct Sprite {
  std::string path;
  /// The path that was asked for when there is no picture at it; showing such a sprite logs an error.
  std::string missing;

  explicit operator bool() const { return !path.empty(); }
  /// The last part of the path.
  std::string name() const { return path.substr(path.rfind('/') + 1); }
  bool operator==(const Sprite& other) const { return path == other.path; }
};

/// A template: the QML file at a resource path. A path that has a sprite but no file of its own is made from
/// the `template.qml` of its folder, which gets the path as its `picture`; so one file serves a whole family.
class Prefab {
 public:
  Prefab() = default;
  explicit Prefab(std::string path);

  explicit operator bool() const { return !file_.empty(); }
  const std::string& path() const { return path_; }

  /// Makes a copy as the last child of `parent`, named after the path unless the file names it.
  /// A missing template is logged and gives an empty handle.
  Node instantiate(const Node& parent, bool active = true) const;
  /// Makes a copy and gives its component.
  template <class T>
  Ref<T> instantiate(const Node& parent) const {
    return instantiate(parent).component<T>();
  }

 private:
  std::string path_;
  std::string file_;
  bool from_family_ = false;
};

/// Finds resources. A path that leaves the resource folders names nothing.
class Resources {
 public:
  /// The sprite at a path, or none (which remembers the path, so that showing it is reported).
  static Sprite sprite(std::string_view path);
  /// The sprites directly in a folder such as "icon/", by name.
  static std::vector<Sprite> sprites_in(std::string_view folder);
  /// The content of the JSON or text resource at a path.
  static std::optional<std::string> text(std::string_view path);

  /// The file behind a resource; empty when there is none.
  static std::string sprite_file(std::string_view path);
  static std::string sound_file(std::string_view path);
  static std::string asset_file(std::string_view path, std::string_view extension);

  static const std::string& asset_folder();
  /// Also looks for templates and texts in this folder; tests keep theirs apart from the game's.
  static void add_asset_folder(std::string folder);
};

}  // namespace yunxu
