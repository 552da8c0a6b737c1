#pragma once

#include <memory>

#include "data/records/base_vo.h"

namespace yunxu {

/// The values of `pet_state`.
namespace PetState {
inline constexpr const char* idle = "0";
inline constexpr const char* guarding = "1";
inline constexpr const char* away = "2";
}  // namespace PetState

/// A pet of the table, or an owned pet.
struct db_pet_vo : Base_VO {
  Columns columns() override;
  /// Builds the three lists from the three texts. Throws ParseError for a piece that is neither empty nor a
  /// number.
  void GetNumerical();
  /// What the pet is worth in an attribute at its level; none where its lists have no numbers.
  std::optional<int> attribute(int code) const;
  /// What tells one owned pet from another, and keys its expedition.
  std::string identity() const { return petName + " " + startHatchingTime.text(); }

  std::string petName;
  std::string petEggsName;
  int hatchingTime = 0;  ///< Seconds.
  DateTime startHatchingTime;
  int hero_type = 0;
  /// One number for each attribute code, joined by spaces: the base, the growth per level, and a third list.
  std::string crate_value, up_value, up_base_value;
  Texts crate_values, up_values, up_base_values;
  std::string hero_talent;
  int level = 1;
  int exp = 0;
  std::string quality;
  std::string pet_state;
  std::string pet_explore;  ///< What it gathers on an expedition.
};

using PetPtr = std::shared_ptr<db_pet_vo>;

/// The player's pets, and the egg being hatched.
struct user_pet_vo : StoredIn<Mysql_Table_Name::mo_user_pet> {
  Columns columns() override;
  void Init(const std::string& text);
  std::string Set_pet_value() const;
  /// Adds a pet and queues the row. Its time moves on by seconds until no other pet has it.
  void Get_pet_list(const PetPtr& pet);

  std::vector<PetPtr> pet_list;
  /// Every stored entry that is no pet. A hatching egg is "pet name,start time".
  Texts crt_pet_eggs;

 private:
  /// The pet of a stored entry of seven fields; null when the content no longer has its name. Throws
  /// ParseError.
  static PetPtr read_pet(const Texts& fields);

  /// Pets whose names the content no longer has, or that cannot be read: hidden from the game, and written
  /// back as they were.
  Texts unknown_pets_;
};

/// A place on the exploration map.
struct user_pet_explore_vo : Base_VO {
  /// An entry of three fields: a name and two numbers.
  struct Reward {
    std::string name;
    int count = 0;
    int value = 0;
  };

  Columns columns() override;

  std::string petExploreMapName;
  std::string petEvent_reward;  ///< "name count p/q kind", joined by '&'.
  /// The entries of three fields. The map's draw reads `petEvent_reward` itself.
  std::vector<Reward> petExploreReward;
};

/// One running expedition: when it began, when its gains were last settled, and what it has gathered.
struct Expedition {
  /// Reads "start,last settlement,gains", the gains being "name count" joined by '.'. A name that stands
  /// twice adds up. Throws ParseError.
  static Expedition read(const std::string& value);
  std::string text() const;

  DateTime start;
  DateTime settled;
  OrderedMap<std::string, int> gains;
};

/// The running expeditions.
struct user_explore_vo : StoredIn<Mysql_Table_Name::mo_user_pet_explore> {
  Columns columns() override;
  // These queue nothing.
  void SetValues(const std::string& index, std::string value) { dic[index] = std::move(value); }
  void DeleteValues(const std::string& index) { dic.erase(index); }
  /// Sends a pet away: its expedition starts now, with nothing gathered.
  void begin(const db_pet_vo& pet);

  /// A pet's identity to "start,last settlement,gains".
  OrderedMap<std::string, std::string> dic;
};

}  // namespace yunxu
