// The list of the hero's thirty attributes, which the hero panel and others show.
#pragma once

#include "data/records/fighter.h"
#include "frame/ui/info_item.h"

namespace yunxu {

/// The value of an attribute as the lists write it: ranges as "min - max" (or with another separator),
/// percentages with "%", the attack speed in seconds.
std::string attribute_value_text(const crtMaxHeroVO& hero, enum_attribute_list attribute,
                                 std::string_view range_separator = " - ");

/// One row for each attribute, made once under a container and rewritten from the totals.
class AttributeRows {
 public:
  /// Makes the rows from the "info_item" template, showing `hero`.
  void make(const Node& container, const crtMaxHeroVO& hero);
  void show(const crtMaxHeroVO& hero) const;

 private:
  OrderedMap<enum_attribute_list, Ref<info_item>> rows_;
};

}  // namespace yunxu
