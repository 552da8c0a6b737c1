#include "platform/widgets/widgets.h"

#include <algorithm>

#include "platform/scene/internal/presenter.h"

namespace yunxu {

void Widget::listen(const char* event, Component* owner, std::function<void()> action) const {
  if (data()) data()->listeners.push_back({event, owner->weak_from_this(), std::move(action)});
}

void Widget::remove_listeners() const {
  if (data()) data()->listeners.clear();
}

void Text::set_text(std::string text) const { set(rich_text_property, std::move(text)); }
std::string Text::text() const { return Node::text(rich_text_property); }

void Toggle::on_change(Component* owner, std::function<void(bool)> action) const {
  listen("change", owner, [self = *this, action = std::move(action)] { action(self.is_on()); });
}

Texts Dropdown::options() const {
  const Property options = get("options");
  return std::holds_alternative<Texts>(options) ? std::get<Texts>(options) : Texts();
}

void Dropdown::on_change(Component* owner, std::function<void(int)> action) const {
  listen("change", owner, [self = *this, action = std::move(action)] { action(self.value()); });
}

void InputField::on_change(Component* owner, std::function<void(const std::string&)> action) const {
  listen("change", owner, [self = *this, action = std::move(action)] { action(self.text()); });
}

void InputField::on_submit(Component* owner, std::function<void(const std::string&)> action) const {
  listen("submit", owner, [self = *this, action = std::move(action)] { action(self.text()); });
}

void Slider::set_maximum(double maximum) const {
  set("maximum", std::max(0.0, maximum));
  set_value(value());
}

void Slider::set_value(double value) const { set("value", std::clamp(value, 0.0, std::max(0.0, maximum()))); }

void Slider::on_change(Component* owner, std::function<void(double)> action) const {
  listen("change", owner, [self = *this, action = std::move(action)] { action(self.value()); });
}

void ScrollList::scroll_to_top() const {
  if (const Node viewport = find("Viewport")) viewport.data()->item->setProperty("contentY", 0);
}

}  // namespace yunxu
