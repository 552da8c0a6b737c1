/*
 * Turns resource paths into files on disk, and template files into nodes. Lookups by path go
 * through first_file, which refuses paths that could climb out and takes the first folder that has
 * the file. Prefab settles its file when it is constructed; instantiate then has the current Stage
 * build the item and Lifecycle adopt it, so a stage must exist by then.
 */
#include "platform/scene/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/log.h"
#include "platform/scene/internal/lifecycle.h"
#include "platform/scene/internal/stage.h"

namespace yunxu {
namespace {

namespace fs = std::filesystem;

const std::string& share_folder() {
  // The folder lies beside the one that holds the program: /opt/game/bin/game gives
  // /opt/game/share.
  static const std::string folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
  return folder;
}

Texts& asset_folders() {
  // The built-in folder stays first, so its file wins over one of the same path in a folder added
  // later.
  static Texts folders{fs::weakly_canonical(share_folder() + "/assets")};
  return folders;
}

Texts sprite_folders() {
  return {share_folder() + "/made/sprites", Resources::asset_folder() + "/art/drawings"};
}

// Two dots are refused anywhere, even inside a name. A null character would end the path early for
// the system and cut off the extension.
bool stays_inside(std::string_view path) { return !contains(path, "..") && path.find('\0') == path.npos; }

std::string first_file(const Texts& folders, std::string_view path, std::string_view extension) {
  if (!stays_inside(path)) return "";
  for (const auto& folder : folders) {
    std::string file = fmt::format("{}/{}{}", folder, path, extension);
    // With an error code, a folder that cannot be read counts as having no such file instead of
    // throwing.
    std::error_code ignored;
    if (fs::is_regular_file(file, ignored)) return file;
  }
  return "";
}

}  // namespace

const std::string& Resources::asset_folder() { return asset_folders().front(); }
void Resources::add_asset_folder(std::string folder) { asset_folders().push_back(std::move(folder)); }

std::string Resources::asset_file(std::string_view path, std::string_view extension) {
  return first_file(asset_folders(), path, extension);
}
std::string Resources::sound_file(std::string_view path) {
  return first_file({share_folder() + "/made/sounds"}, path, ".wav");
}

std::string Resources::sprite_file(std::string_view path) {
  static std::map<std::string, std::string, std::less<>> files;
  auto known = files.find(path);
  // Misses are remembered too, so a picture that appears after its path was first asked for is not
  // found until the next start.
  if (known == files.end()) known = files.emplace(path, first_file(sprite_folders(), path, ".svg")).first;
  return known->second;
}

Sprite Resources::sprite(std::string_view path) {
  if (sprite_file(path).empty()) return {.missing = std::string(path)};
  return {std::string(path)};
}

std::vector<Sprite> Resources::sprites_in(std::string_view folder) {
  std::vector<Sprite> sprites;
  if (!stays_inside(folder)) return sprites;
  for (const auto& root : sprite_folders()) {
    std::error_code missing;
    // The error code turns a missing folder into an empty listing, as a folder need not exist
    // under both roots.
    for (const auto& entry : fs::directory_iterator(fmt::format("{}/{}", root, folder), missing)) {
      if (entry.path().extension() == ".svg") sprites.push_back({fs::path(folder) / entry.path().stem()});
    }
  }
  // Directories list their entries in no fixed order.
  std::ranges::sort(sprites, {}, &Sprite::path);
  return sprites;
}

std::optional<std::string> Resources::text(std::string_view path) {
  // The JSON file wins when both exist.
  for (const char* extension : {".json", ".txt"}) {
    if (std::ifstream file{asset_file(path, extension)})
      return std::string(std::istreambuf_iterator<char>(file), {});
  }
  return std::nullopt;
}

// file_ is looked up from path_, which must therefore stay declared before it.
Prefab::Prefab(std::string path) : path_(std::move(path)), file_(Resources::asset_file(path_, ".qml")) {
  if (!file_.empty() || !Resources::sprite(path_)) return;
  // "icon/sword" becomes "icon/template". Without a slash, rfind gives npos, which wraps to 0 when
  // 1 is added, leaving plain "template".
  file_ = Resources::asset_file(path_.substr(0, path_.rfind('/') + 1) + "template", ".qml");
  from_family_ = true;
}

Node Prefab::instantiate(const Node& parent, bool active) const {
  if (!*this) {
    log_error(fmt::format("the template {} is missing", path_));
    return {};
  }
  if (!parent) return {};
  QVariantMap properties;
  if (from_family_) properties["picture"] = to_qt(path_);
  QQuickItem* item = Stage::current()->create(to_qt(file_), parent.data()->item, properties);
  if (!item) return {};
  // The name must be set before adopt, because unnamed items count as decoration. "icon/sword"
  // gives "sword".
  if (item->objectName().isEmpty()) item->setObjectName(to_qt(path_.substr(path_.rfind('/') + 1)));
  return Lifecycle::get().adopt(item, *parent.data(), active);
}

}  // namespace yunxu
