// The hero's fighting values, rebuilt in one pass from every source that grants attributes.
#pragma once

#include "data/records/fighter.h"
#include "data/records/item.h"

namespace yunxu {

/// The hero's totals from the records in SumSave: class and level, worn equipment and its sets, achievements,
/// skills, artifacts, pets, glory level, fate milestones, the collection book, timed buffs and pills. Reading
/// the buffs drops the ones that have run out. Inconsistent data is logged and skipped.
crtMaxHeroVO hero_totals();

/// Rebuilds SumSave::crt_MaxHero, which is empty meanwhile, computes its combat power and enters it in the
/// zone's power ranking.
void refresh_Max_Hero_Attribute();

/// The strengthening of an item: `need_lv` × `lv` / `coefficient`, in single precision, truncated.
int Obtain_Equip_strengthenlv_Value(const Bag_Base_VO& data, int lv, int coefficient);

}  // namespace yunxu
