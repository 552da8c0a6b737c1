#pragma once

#include "data/records/wallet.h"
#include "frame/common/formats.h"
#include "platform/widgets/widgets.h"

namespace yunxu {

/// The base of the hub, of every panel and of every widget.
class Base_Mono : public Component {
 public:
  /// False when the work that the notification asks for ended early.
  virtual bool SendNotification(std::string_view name, const std::any& data = {});
  /// Comes to the front and becomes active; the first time, with the help text of the node's name.
  virtual void Show();
  /// Destroys every child of a container, at the end of the frame.
  virtual void ClearObject(const Node& container);

  /// The child at a path: as a Node or a widget, or its component T. A missing child is logged and gives an
  /// empty handle.
  template <class T = Node>
  auto Find(std::string_view path) const {
    if constexpr (std::is_base_of_v<Node, T>) {
      return T(find_child(path));
    } else {
      return find_child(path).component<T>();
    }
  }
  /// Has a tap on a node (a button, or the root of a cell) call `action` for as long as this component lives.
  void on_click(const Node& button, std::function<void()> action) {
    Button(button).on_click(this, std::move(action));
  }

  /// Notes a cost in a currency or a material. Costs of one name add up.
  void NeedConsumables(const std::string& key, int64_t amount);
  void NeedConsumables(currency_unit key, int64_t amount) { NeedConsumables(enum_name(key), amount); }
  /// Pays all the costs noted or none of them, and forgets them.
  [[nodiscard]] bool RefreshConsumables();

  static void AddWeather();

 private:
  Node find_child(std::string_view path) const;

  bool isfirst = true;
  OrderedMap<std::string, int64_t> dic;
};

}  // namespace yunxu
