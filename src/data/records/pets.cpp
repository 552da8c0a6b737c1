/*
 * Converts pets, eggs and expeditions between their stored texts and the objects in memory. A
 * player's column holds pets and eggs in one list joined by '&'; Init sorts the entries into
 * readable pets, eggs and pets that cannot be read, and Set_pet_value writes all three groups
 * back. Reading a pet looks it up in SumSave::db_pet_dic, so that table has to be loaded before
 * the player's row. Expeditions are kept apart, as texts keyed by the pet's identity.
 */
#include "data/records/pets.h"

#include "data/records/sum_save.h"
#include "platform/core/log.h"

namespace yunxu {
namespace {

// Each of the three columns rebuilds all three lists, so whichever is read last leaves them
// matching their texts. The column refers to the pet and must not outlive it.
Column stat_list(std::string_view name, std::string& text, db_pet_vo& pet) {
  return parsed(name, [&](const std::string& stored) {
    text = stored;
    pet.GetNumerical();
  });
}

}  // namespace

Columns db_pet_vo::columns() {
  return {YUNXU_COLUMN(petName),
          YUNXU_COLUMN(petEggsName),
          YUNXU_COLUMN(hatchingTime),
          YUNXU_COLUMN(hero_type),
          stat_list("crate_value", crate_value, *this),
          stat_list("up_value", up_value, *this),
          stat_list("up_base_value", up_base_value, *this),
          YUNXU_COLUMN(hero_talent),
          YUNXU_COLUMN(pet_explore)};
}

void db_pet_vo::GetNumerical() {
  const auto checked_pieces = [](const std::string& text) {
    // The numbers are discarded: the call is there to throw on a piece that is no number, as the
    // lists themselves keep text.
    parse_list<int>(text, ' ');
    return split(text, ' ');
  };
  crate_values = checked_pieces(crate_value);
  up_values = checked_pieces(up_value);
  up_base_values = checked_pieces(up_base_value);
}

std::optional<int> db_pet_vo::attribute(int code) const {
  const auto base = try_parse<int>(ArrayHelper::SafeGet(crate_values, code));
  const auto growth = try_parse<int>(ArrayHelper::SafeGet(up_values, code));
  if (!base || !growth) return std::nullopt;
  // A base of 10 and a growth of 3 give 22 at level 4. The sum saturates instead of overflowing.
  return saturating_add(*base, saturating_mul(*growth, level));
}

Columns user_pet_vo::columns() {
  return {
      uid_column(),
      {"user_value", [this] { return Set_pet_value(); }, [this](const std::string& text) { Init(text); }}};
}

void user_pet_vo::Init(const std::string& text) {
  constexpr std::size_t pet_fields = 7;
  for (const auto& entry : split_nonempty(text, '&')) {
    const Texts fields = split(entry, ',');
    // The number of comma-separated fields alone tells a pet from an egg, so adding a field to the
    // pet format means changing pet_fields, read_pet and Set_pet_value together.
    if (fields.size() != pet_fields) {
      crt_pet_eggs.push_back(entry);
      continue;
    }
    try {
      if (PetPtr pet = read_pet(fields)) {
        pet_list.push_back(std::move(pet));
        continue;
      }
    } catch (const ParseError& error) {
      log_warning(
          fmt::format("a stored pet is hidden, as it cannot be read: \"{}\": {}", entry, error.what()));
    }
    // Reached when the pet table has no such name or a field failed to parse. The entry is kept
    // word for word, so that the next save does not erase the pet.
    unknown_pets_.push_back(entry);
  }
}

PetPtr user_pet_vo::read_pet(const Texts& fields) {
  const db_pet_vo* row = SumSave::db_pet_dic.value_or(fields[0], nullptr);
  if (!row) return nullptr;
  const auto pet = std::make_shared<db_pet_vo>();
  // The sixth field packs the base values, the growth and the levels per step: "10 5|3 1|1 1"
  // gives base values 10 and 5.
  const Texts stats = split_fields(fields[5], '|', 3);
  pet->petName = fields[0];
  pet->startHatchingTime = parse<DateTime>(fields[1]);
  pet->quality = fields[2];
  pet->level = parse<int>(fields[3]);
  pet->exp = parse<int>(fields[4]);
  pet->crate_value = stats[0];
  pet->up_value = stats[1];
  pet->up_base_value = stats[2];
  pet->pet_state = fields[6];
  // This is not in the stored text, so a change to the table reaches pets already owned, whereas
  // their stats stay as stored.
  pet->pet_explore = row->pet_explore;
  pet->GetNumerical();
  return pet;
}

std::string user_pet_vo::Set_pet_value() const {
  Texts entries = ArrayHelper::Select(pet_list, [](const PetPtr& pet) {
    return fmt::format("{},{},{},{},{},{}|{}|{},{}", pet->petName, pet->startHatchingTime, pet->quality,
                       pet->level, pet->exp, pet->crate_value, pet->up_value, pet->up_base_value,
                       pet->pet_state);
  });
  // Unread pets go back beside the readable ones; leaving them out here would lose them on the
  // first write.
  entries.insert(entries.end(), unknown_pets_.begin(), unknown_pets_.end());
  entries.insert(entries.end(), crt_pet_eggs.begin(), crt_pet_eggs.end());
  return join(entries, "&");
}

void user_pet_vo::Get_pet_list(const PetPtr& pet) {
  // The start time must be unique within the list, so it moves on until it is free: with pets at t
  // and t + 1, a new one at t ends up at t + 2.
  while (ArrayHelper::FindBy(pet_list, &db_pet_vo::startHatchingTime, pet->startHatchingTime))
    pet->startHatchingTime = pet->startHatchingTime + 1;
  pet_list.push_back(pet);
  MysqlData();
}

Columns user_pet_explore_vo::columns() {
  const auto read_rewards = [this](const std::string& text) {
    petEvent_reward = text;
    // Clearing first makes a second read replace the rewards instead of doubling them.
    petExploreReward.clear();
    for (const auto& entry : split(text, '&')) {
      const Texts fields = split(entry, ' ');
      if (fields.size() == 3)
        petExploreReward.push_back({fields[0], parse<int>(fields[1]), parse<int>(fields[2])});
    }
  };
  return {column("petEvent_name", petExploreMapName), parsed("petEvent_reward", read_rewards)};
}

Expedition Expedition::read(const std::string& value) {
  const Texts fields = split_fields(value, ',', 3);
  Expedition expedition{parse<DateTime>(fields[0]), parse<DateTime>(fields[1]), {}};
  for (const auto& gain : split(fields[2], '.')) {
    const Texts parts = split(gain, ' ');
    // A piece without a count is skipped, which also lets an expedition with no gains be read.
    if (parts.size() < 2) continue;
    int& count = expedition.gains[parts[0]];
    // Repeated names add up: "ore 2.ore 3" gives 5 ore.
    count = saturating_add(count, parse<int>(parts[1]));
  }
  return expedition;
}

std::string Expedition::text() const {
  return fmt::format("{},{},{}", start, settled, join_counts(gains, "."));
}

void user_explore_vo::begin(const db_pet_vo& pet) {
  // Both times start at the present and the gains are empty, so nothing counts as settled yet.
  SetValues(pet.identity(), Expedition{SumSave::nowtime, SumSave::nowtime, {}}.text());
}

Columns user_explore_vo::columns() {
  const auto write = [this] {
    return join(dic, "&", [](const auto& entry) { return entry.first + "|" + entry.second; });
  };
  const auto read = [this](const std::string& text) {
    for (const auto& entry : split(text, '&')) {
      const Texts fields = split(entry, '|');
      // An entry without '|' has no expedition text and is dropped.
      if (fields.size() >= 2) dic.add(fields[0], fields[1]);
    }
  };
  return {uid_column(), {"user_value", write, read}};
}

}  // namespace yunxu
