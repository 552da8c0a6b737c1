#include "rules/rules/pet_grant.h"

#include "data/records/sum_save.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace yunxu::Battle_Tool {
namespace {

constexpr int quality_levels = 5;

/// Each number b of a template's list drawn anew from [b × m / 50, b × m / 25), each followed by a space.
std::string rolled(const Texts& template_values, int m) {
  constexpr int low_divisor = 50;
  constexpr int high_divisor = 25;
  std::string text;
  for (const std::string& piece : template_values) {
    const auto base = try_parse<int>(piece);
    if (!base) continue;
    const int64_t product = saturating_mul<int64_t>(*base, m);
    text += to_text(Random::range64(product / low_divisor, product / high_divisor)) + " ";
  }
  return text;
}

}  // namespace

void Obtain_Pet(const std::string& data, int lv) {
  constexpr int per_level = 5;
  constexpr int base_roll = 25;
  const db_pet_vo* const* found = SumSave::db_pet_dic.find(data);
  if (!found) return log_error(fmt::format("没有宠物 {}", data));
  const db_pet_vo& pattern = **found;
  // An owned pet carries only what its stored text keeps; the rest is looked up in its template.
  auto pet = std::make_shared<db_pet_vo>();
  pet->petName = pattern.petName;
  pet->level = pattern.level;
  pet->exp = pattern.exp;
  pet->pet_explore = pattern.pet_explore;
  pet->startHatchingTime = SumSave::nowtime;
  pet->pet_state = PetState::idle;
  pet->quality = to_text(SumSave::crt_world ? SumSave::crt_world->World_Lv / quality_levels + 1 : 1);
  const int m = saturating_add(saturating_mul(per_level, lv), base_roll);
  pet->crate_value = rolled(pattern.crate_values, m);
  pet->up_value = rolled(pattern.up_values, m);
  pet->up_base_value = rolled(pattern.up_base_values, m);
  pet->GetNumerical();
  SumSave::crt_pet.Get_pet_list(pet);
}

}  // namespace yunxu::Battle_Tool
