/*
 * Loads templates, sprites and JSON by path. The two asynchronous loads start a routine on the
 * singleton, which waits a frame, checks what it needs and then calls the same static method again
 * in its synchronous form.
 */
#include "frame/ui/res_manger.h"

namespace yunxu {

void ResManger::LoadPrefabInstance(const std::string& path, const Loaded& callback, const Parent& parent,
                                   bool asynchronous) {
  if (asynchronous) {
    I().start_routine(I().IELoadResoucresAsync(path, callback, parent));
    return;
  }
  const Node made = Prefab(path).instantiate(parent.value_or(Node::root()));
  // The callback runs only when a node was really made.
  if (made && callback) callback(made);
}

// The parameters are taken by value because the routine resumes after the caller's references may
// have ended.
Routine ResManger::IELoadResoucresAsync(std::string path, Loaded callback, Parent parent) {
  co_await next_frame();
  // No parent at all passes the check, while a parent given but now empty stops the load.
  if (Prefab(path) && (!parent || *parent)) LoadPrefabInstance(path, callback, parent);
}

void ResManger::LoadSpriteToImage(const std::string& path, const Node& target, bool asynchronous,
                                  const Parent& parent) {
  if (asynchronous) {
    I().start_routine(I().IELoadSpriteToImage(path, target, parent));
    return;
  }
  Image(target).set_sprite(Resources::sprite(path));
  // Without a parent the target stays where it is.
  if (parent) target.set_parent(*parent);
}

Routine ResManger::IELoadSpriteToImage(std::string path, Node target, Parent parent) {
  co_await next_frame();
  if (Resources::sprite(path) && (!parent || *parent)) LoadSpriteToImage(path, target, false, parent);
}

std::optional<std::vector<Sprite>> ResManger::LoadSpriteFromFolder(std::string_view folder) {
  auto sprites = Resources::sprites_in(folder);
  return sprites.empty() ? std::nullopt : std::optional(std::move(sprites));
}

std::string ResManger::ReadInfoJSON(std::string_view path, Json& record) {
  const auto text = Resources::text(path);
  if (!text) throw ParseError(fmt::format("the resource {} is missing", path));
  // When parsing throws, `record` keeps its former value, as the assignment comes after the parse.
  record = Json::parse(*text);
  return *text;
}

}  // namespace yunxu
