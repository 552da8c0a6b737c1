#include "frame/widgets/hero_figure.h"

#include "platform/scene/resources.h"

namespace yunxu {

std::string figure_path(const std::string& class_name) { return "Prefabs/Skins/within_" + class_name; }

void HeroFigure::show(const std::string& class_name) {
  if (!placed_ || class_name != shown_) place(class_name);
}

void HeroFigure::place(const std::string& class_name) {
  const std::vector<Node> children = holder_.children();
  for (size_t i = children.size(); i-- > static_cast<size_t>(kept_);) children[i].destroy();
  shown_ = class_name;
  placed_ = true;
  if (const Prefab figure(figure_path(class_name)); figure) figure.instantiate(holder_);
}

}  // namespace yunxu
