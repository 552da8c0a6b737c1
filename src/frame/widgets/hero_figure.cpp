/*
 * Swaps the figure below the holder when the class changes.
 */
#include "frame/widgets/hero_figure.h"

#include "frame/ui/ui_manager.h"
#include "platform/scene/resources.h"

namespace yunxu {

void HeroFigure::show(const std::string& class_name) {
  // Without placed_, a first call with an empty name would match the initial shown_ and place
  // nothing.
  if (!placed_ || class_name != shown_) place(class_name);
}

void HeroFigure::place(const std::string& class_name) {
  const std::vector<Node> children = holder_.children();
  // A holder with kept_ children or fewer loses none.
  for (size_t i = children.size(); i-- > static_cast<size_t>(kept_);) children[i].destroy();
  shown_ = class_name;
  placed_ = true;
  if (const Prefab figure(UI_Manager::figure_path(class_name)); figure) figure.instantiate(holder_);
}

}  // namespace yunxu
