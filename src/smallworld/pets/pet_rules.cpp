/*
 * Holds the rules for hatching, feeding, guarding, sending out and releasing pets, working on the
 * shared records of SumSave and storing them after a change. Limits follow from the small-world
 * level by whole-number division. An egg is kept as a text entry of pet name and start time, from
 * which the time left is worked out on each call, so no timer has to run. A pet's state and its
 * entry in crt_explore belong together, so the functions that change one look after the other.
 */
#include "smallworld/pets/pet_rules.h"

#include "data/records/payment.h"
#include "data/records/sum_save.h"
#include "rules/rules/elapsed_time.h"
#include "rules/rules/pet_grant.h"

namespace yunxu::pets {
namespace {

constexpr int base_pets = 6;
constexpr int levels_per_pet = 10;
constexpr int levels_per_slot = 30;
constexpr int most_extra_slots = 2;
constexpr int levels_per_quality = 5;
constexpr int exp_per_meal = 10;
constexpr int exp_per_level = 10;
constexpr std::size_t hatching_fields = 2;

void end_expedition(const db_pet_vo& pet) {
  if (!SumSave::crt_explore.dic.find(pet.identity())) return;
  SumSave::crt_explore.DeleteValues(pet.identity());
  SumSave::crt_explore.MysqlData();
}

}  // namespace

// Every ten full levels add a pet: level 25 allows 6 + 2 = 8.
int pet_limit(int world_level) { return base_pets + world_level / levels_per_pet; }
// One slot below level 30, two from 30, and three from 60 on, where the cap holds.
int expedition_slots(int world_level) {
  return std::min(world_level / levels_per_slot, most_extra_slots) + 1;
}
// Pets hatch at a higher level as the world grows: level 4 gives 1, and level 12 gives 12 / 5 + 1
// = 3.
int hatch_level(int world_level) { return world_level / levels_per_quality + 1; }
int world_level() { return SumSave::crt_world ? SumSave::crt_world->World_Lv : 0; }

const db_pet_vo* template_of_egg(std::string_view egg) {
  const auto found = std::ranges::find(SumSave::db_pet, egg, &db_pet_vo::petEggsName);
  return found == SumSave::db_pet.end() || egg.empty() ? nullptr : &*found;
}

// Gives the first entry that has exactly two fields and a known pet. The entry's full text goes
// along, so that receive_pet can find and remove that very one.
std::optional<Hatching> hatching() {
  for (const std::string& entry : SumSave::crt_pet.crt_pet_eggs) {
    const Texts fields = split(entry, ',');
    // An egg of a pet that the content no longer has is only carried along, so that it blocks no other.
    if (fields.size() == hatching_fields && SumSave::db_pet_dic.find(fields[0]))
      return Hatching{entry, fields[0], fields[1]};
  }
  return std::nullopt;
}

std::optional<int64_t> hatching_left() {
  const auto egg = hatching();
  if (!egg) return std::nullopt;
  const db_pet_vo* pattern = SumSave::db_pet_dic.value_or(egg->pet_name, nullptr);
  if (!pattern) return std::nullopt;
  const int64_t elapsed = Battle_Tool::SettlementTransport(egg->started, to_int(Elapsed::seconds));
  // Below zero once the egg is due. A start that lies in the future, as after the clock was set
  // back, counts as no time elapsed, so the wait never exceeds the full hatching time.
  return pattern->hatchingTime - std::max<int64_t>(elapsed, 0);
}

HatchStart start_hatching(const std::string& egg) {
  if (count_of(SumSave::crt_pet.pet_list) >= pet_limit(world_level())) return HatchStart::full;
  if (hatching()) return HatchStart::busy;
  if (SumSave::crt_bag_resources.count(egg) < 1) return HatchStart::no_egg;
  const db_pet_vo* pattern = template_of_egg(egg);
  if (!pattern) return HatchStart::no_template;
  // Paid only after every other check has passed, so a refusal costs no egg.
  if (!pay({{egg, 1}})) return HatchStart::no_egg;
  SumSave::crt_pet.crt_pet_eggs.push_back(pattern->petName + "," + SumSave::nowtime.text());
  SumSave::crt_pet.MysqlData();
  return HatchStart::started;
}

PetPtr receive_pet() {
  const auto egg = hatching();
  const auto left = hatching_left();
  if (!egg || !left || *left >= 0) return nullptr;
  auto& eggs = SumSave::crt_pet.crt_pet_eggs;
  // The entry was read from this same list just above, so the search finds it.
  eggs.erase(std::ranges::find(eggs, egg->entry));
  const int before = count_of(SumSave::crt_pet.pet_list);
  Battle_Tool::Obtain_Pet(egg->pet_name, hatch_level(world_level()));
  SumSave::crt_achievement.increase_date_Exp(Achieve_collect::孵化宠物, 1);
  // The length of the list tells whether the grant added a pet; if it did not, the caller gets
  // null although the egg is gone.
  return count_of(SumSave::crt_pet.pet_list) > before ? SumSave::crt_pet.pet_list.back() : nullptr;
}

int exp_needed(const db_pet_vo& pet) { return saturating_mul(pet.level, exp_per_level); }

// At level 2 with 15 experience a meal makes 25; 20 of them pay for level 3 and 5 stay. The cost
// has to be taken off before the level rises, as it depends on the level. One meal raises at most
// one level.
bool feed(db_pet_vo& pet) {
  pet.exp = saturating_add(pet.exp, exp_per_meal);
  if (pet.exp < exp_needed(pet)) return false;
  pet.exp -= exp_needed(pet);
  pet.level = saturating_add(pet.level, 1);
  return true;
}

// Keeps at most one guard: any other guarding pet turns idle. A pet called back from an expedition
// loses its entry there first, so that none is left for a pet at home.
void guard(const PetPtr& pet) {
  if (pet->pet_state == PetState::away) end_expedition(*pet);
  for (const PetPtr& other : SumSave::crt_pet.pet_list) {
    if (other != pet && other->pet_state == PetState::guarding) other->pet_state = PetState::idle;
  }
  pet->pet_state = PetState::guarding;
  SumSave::crt_pet.MysqlData();
}

bool send_away(const PetPtr& pet) {
  const auto away = std::ranges::count(SumSave::crt_pet.pet_list, std::string(PetState::away),
                                       [](const PetPtr& each) { return each->pet_state; });
  // Checked before anything changes, so a refusal leaves both the pet and the expeditions as they
  // were.
  if (away >= expedition_slots(world_level())) return false;
  pet->pet_state = PetState::away;
  SumSave::crt_pet.MysqlData();
  SumSave::crt_explore.begin(*pet);
  SumSave::crt_explore.MysqlData();
  return true;
}

void release(const PetPtr& pet) {
  end_expedition(*pet);
  std::erase(SumSave::crt_pet.pet_list, pet);
  SumSave::crt_pet.MysqlData();
}

PetPtr pet_with(const std::string& identity) {
  for (const PetPtr& pet : SumSave::crt_pet.pet_list) {
    if (pet->identity() == identity) return pet;
  }
  return nullptr;
}

}  // namespace yunxu::pets
