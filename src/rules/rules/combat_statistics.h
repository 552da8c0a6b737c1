#pragma once

#include <cstdint>
#include <string>

namespace yunxu {

/// What the idle battle has yielded since the player last cleared the count, and the charge of the supreme
/// chest. Kills fill the charge up to the level table's target; while it is full and today's chests are not
/// used up, the next drop on a map outside the daily dungeons is the chest prize.
struct Combat_statistics {
  /// The daily counter of chests taken.
  static constexpr const char* chest_counter = "至尊宝箱";

  /// Clears the nine counters (not the charge) and sets today's allowance of chests by the supreme card.
  static void Init();
  /// A second of fighting, while the fight clock runs.
  static void Time();
  /// A kill: counts it and adds one to the charge, up to the target.
  static void AddMaxNumber();
  static void AddEliteNumber() { ++elitenumber; }
  static void AddBossNumber() { ++bossnumber; }
  static void AddExp(int64_t amount);
  static void AddMoeny(int64_t amount);
  static void AddPoint(int64_t amount);
  static void AddBag(int count);
  static void AddDead() { ++detead; }
  /// Offline kills fill the charge beyond the target.
  static void offline(int number);

  /// Whether the next drop may be a chest prize.
  static bool isSuperlative();
  /// Takes a chest: spends the charge and counts today's chest, which queues the daily counters.
  static void ClearSuperlative();
  /// Refreshes the chests left today.
  static void Obtain_Superlative();
  /// The text of the battle screen's statistics box.
  static std::string Show_Info();

  /// The charge that a chest needs; 0 when the level table does not give it, which gives no chests.
  static int target();

  static inline int64_t bossnumber = 0;
  static inline int64_t elitenumber = 0;
  static inline int64_t maxnumber = 0;
  static inline int64_t exp = 0;
  static inline int64_t moeny = 0;
  static inline int64_t Point = 0;
  static inline int64_t bag = 0;
  static inline int64_t time = 0;
  static inline int64_t detead = 0;
  static inline int superlative = 0;
  static inline int MaxSuperlative = 10;
  static inline int crtsuperlative = 0;
  static inline bool isTime = false;
};

}  // namespace yunxu
