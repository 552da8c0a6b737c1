#pragma once

#include "frame/common/transform_extension.h"
#include "frame/mvc/mono_singleton.h"
#include "platform/storage/json.h"
#include "platform/widgets/widgets.h"

namespace yunxu {

/// Loads art by resource path, at once or in a routine.
class ResManger : public MonoSingleton<ResManger> {
 public:
  using Loaded = std::function<void(const Node&)>;
  /// None means the top of the scene, or for a sprite no move. A routine whose parent is destroyed meanwhile
  /// ends quietly.
  using Parent = std::optional<Node>;

  static void LoadPrefabInstance(const std::string& path, const Loaded& callback = {},
                                 const Parent& parent = {}, bool asynchronous = false);
  static void LoadSpriteToImage(const std::string& path, const Node& target, bool asynchronous = false,
                                const Parent& parent = {});
  /// None when the folder holds no sprite.
  static std::optional<std::vector<Sprite>> LoadSpriteFromFolder(std::string_view folder);
  /// Fills `record` from the JSON resource at a path, and gives its text. Throws ParseError.
  static std::string ReadInfoJSON(std::string_view path, Json& record);
  static void SetGameObjView(const Node& object, bool shown) { object.set_active(shown); }
  template <class T>
  static void AddComponent(const Node& object) {
    TransformExtension::GetOrAddComponent<T>(object);
  }

 private:
  Routine IELoadResoucresAsync(std::string path, Loaded callback, Parent parent);
  Routine IELoadSpriteToImage(std::string path, Node target, Parent parent);
};

}  // namespace yunxu
