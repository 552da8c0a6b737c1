/*
 * Reads and changes the rows that the players of a zone share: the rankings, the trial tower and
 * the world boss. Since several clients write the same row, a change locks it, reads it afresh,
 * alters that copy and writes it back within one transaction. SumSave holds only this client's
 * last view, which is replaced after the transaction is over. The boss spans three tables, its own
 * row, its ranking and the players' damage rows, so its changes are written together.
 */
#include "data/proxies/user_instace_proxy.h"
#include "data/records/read_db.h"

namespace yunxu {
namespace {

// Taken from the loaded base row, so crt_user.par must be set before any function here that
// selects by zone.
std::string zone() { return to_text(SumSave::crt_user.par); }

// Both rankings use the same record type, and the table passed to the constructor is what tells
// them apart.
mo_world_boss_rank empty_tower_ranking() { return mo_world_boss_rank(Mysql_Table_Name::user_trial_towers); }
mo_world_boss_rank empty_damage_ranking() {
  return mo_world_boss_rank(Mysql_Table_Name::user_world_boss_rank);
}

db_world_boos first_boss() {
  db_world_boos boss;
  boss.UpTime = SumSave::nowtime.text();
  return boss;
}

void sort_best_first(mo_world_boss_rank& ranking) {
  ArrayHelper::OrderDescding(ranking.lists, &mo_world_boss_rank::Entry::value);
}

}  // namespace

// The record goes in with starting values. It comes back filled from the stored row or, when the
// zone had none, unchanged and now stored.
void User_Instace_Proxy::read_zone_row(Base_VO& record, Lock lock) {
  const sql::Rows rows = MysqlDb->Select(*record.table(), "par", zone(), lock);
  if (!rows.empty()) return ReadDb::Read(*record.table(), rows.back(), record.columns());
  try {
    MysqlDb->InsertInto(*record.table(), record.Set_Instace_String());
  } catch (const sql::Error& error) {
    // The zone is a unique key: of several clients that found no row, one makes it and the others read it.
    if (error.kind != sql::Error::Kind::duplicate) throw;
    read_zone_row(record, lock);
  }
}

void User_Instace_Proxy::write_zone_row(Base_VO& record) {
  MysqlDb->UpdateInto(*record.table(), record.Get_Update_Character(), record.Set_Uptade_String(), "par",
                      zone());
}

template <class Record>
void User_Instace_Proxy::change_zone_row(Record& held, const Record& empty,
                                         const std::function<void(Record&)>& change) {
  Record stored = empty;
  with_open_session([&] {
    in_held_transaction([&] {
      // The reset stands inside the transaction, so a repeated run would start from the empty
      // record and not from an already changed one. The lock keeps other clients from changing the
      // row between this read and the write.
      read_zone_row(stored = empty, Lock::for_update);
      const Texts before = stored.Set_Uptade_String();
      change(stored);
      // Compares the texts of the columns that an update would write. A change that has no effect
      // on them costs no write.
      if (stored.Set_Uptade_String() != before) write_zone_row(stored);
    });
  });
  // Assigned after the transaction, so an exception leaves the held copy as it was.
  held = stored;
}

void User_Instace_Proxy::Read_User_Rank() {
  rank_vo ranking;
  with_session([&] { read_zone_row(ranking); });
  SumSave::user_ranks = ranking;
}

void User_Instace_Proxy::Refresh_Rank() {
  // Points into SumSave::user_ranks. It stays valid while the change runs, because change_zone_row
  // works on its own copy and replaces the held ranking afterwards. A player who is not in the
  // held ranking causes no change.
  const base_rank_vo* own =
      ArrayHelper::FindBy(SumSave::user_ranks.lists, &base_rank_vo::Uid, SumSave::crt_user.uid);
  if (own)
    change_zone_row<rank_vo>(SumSave::user_ranks, {}, [own](rank_vo& ranking) { ranking.enter(*own); });
}

void User_Instace_Proxy::Read_Trial_Tower() {
  auto ranking = empty_tower_ranking();
  with_session([&] { read_zone_row(ranking); });
  SumSave::crt_Trial_Tower_rank = ranking;
}

void User_Instace_Proxy::Refresh_Trial_Tower(int storey) {
  const mo_world_boss_rank::Entry own{SumSave::crt_user.uid, SumSave::crt_MaxHero.show_name, storey};
  change_zone_row<mo_world_boss_rank>(
      SumSave::crt_Trial_Tower_rank, empty_tower_ranking(), [&](mo_world_boss_rank& ranking) {
        // A missing player is appended first, then every entry with this uid is replaced. A player
        // listed at storey 12 who reports 15 is replaced in place, and the sort then moves the
        // entry up.
        if (!ranking.find(own.uid)) ranking.lists.push_back(own);
        std::ranges::replace_if(
            ranking.lists, [&](const auto& entry) { return entry.uid == own.uid; }, own);
        sort_best_first(ranking);
      });
}

user_world_boss User_Instace_Proxy::read_own_damage() {
  user_world_boss own;
  // These values matter for a new row. When a stored row is found, a freshly read record is
  // returned instead of this one.
  own.uid = SumSave::crt_user.uid;
  own.par = SumSave::crt_user.par;
  own.datetime = SumSave::nowtime;
  const sql::Rows rows = MysqlDb->Select(*own.table(), "uid", own.uid);
  if (!rows.empty()) return ReadDb::Read<user_world_boss>(*own.table(), rows.back());
  MysqlDb->InsertInto(*own.table(), own.Set_Instace_String());
  return own;
}

void User_Instace_Proxy::read_world_boss() {
  auto boss = first_boss();
  auto ranking = empty_damage_ranking();
  // The reads go into locals, so if one of them throws, the boss, ranking and damage in SumSave
  // still belong together.
  read_zone_row(boss);
  read_zone_row(ranking);
  SumSave::crt_world_boss_hurt = read_own_damage();
  SumSave::db_world_boos = boss;
  SumSave::crt_world_boss_rank = ranking;
}

void User_Instace_Proxy::world_boss_Login() {
  with_session([this] { read_world_boss(); });
}

// The boss's row is locked first by everything that changes the boss, its ranking or its damage rows.
void User_Instace_Proxy::world_boss_update(WorldBossHit& hit) {
  // Declared outside the transaction so that the results can be handed to SumSave after it.
  auto boss = first_boss();
  auto ranking = empty_damage_ranking();
  user_world_boss own;
  bool alive = false;
  with_open_session([&] {
    in_held_transaction([&] {
      read_zone_row(boss = first_boss(), Lock::for_update);
      read_zone_row(ranking = empty_damage_ranking(), Lock::for_update);
      own = read_own_damage();
      // At 0 life or less, the hit changes nothing and is reported as not counted. The rows read
      // here still reach SumSave, so the caller sees the boss as defeated.
      alive = boss.maxHp > 0;
      if (!alive) return;

      boss.Set(hit.damage);
      // Must come before the ranking is touched, because the new entry takes its damage from this
      // record.
      own.CauseDamage(hit.damage);
      // Removing the old entry first keeps the player in the ranking once. After sorting, the cut
      // drops the lowest entries beyond ranking_places. A player who falls out keeps the damage
      // row and is entered again with the next counted hit.
      std::erase_if(ranking.lists, [&](const auto& entry) { return entry.uid == own.uid; });
      ranking.lists.push_back({own.uid, SumSave::crt_hero.hero_name, own.damage});
      sort_best_first(ranking);
      ranking.lists.resize(std::min(ranking.lists.size(), ranking_places));

      // The three writes share the transaction, so other clients cannot find a boss that lost life
      // without the matching ranking and damage.
      write_zone_row(boss);
      write_zone_row(ranking);
      MysqlDb->UpdateInto(*own.table(), own.Get_Update_Character(), own.Set_Uptade_String(), "uid", own.uid);
    });
  });
  hit.counted = alive;
  SumSave::db_world_boos = boss;
  SumSave::crt_world_boss_rank = ranking;
  SumSave::crt_world_boss_hurt = own;
}

void User_Instace_Proxy::RecordAndClearWorldBoss() {
  with_open_session([this] {
    in_held_transaction([this] {
      auto boss = first_boss();
      read_zone_row(boss, Lock::for_update);
      // Alive means that another client has already raised the next one.
      if (boss.maxHp > 0) return;
      // Reached while holding the boss's lock, so of several clients that see the boss dead, one
      // raises the next and the others return above.
      boss.number = saturating_add(boss.number, 1);
      boss.maxHp = boss.full_life();
      boss.UpTime = SumSave::nowtime.text();
      write_zone_row(boss);
      auto ranking = empty_damage_ranking();
      // Overwrites the zone's ranking with an empty one; the row itself stays.
      write_zone_row(ranking);

      // Moves each damage row of the zone into the history: a copy is inserted, then the original
      // is deleted by its id. Within the transaction a failure between the two neither loses nor
      // doubles a row.
      for (const sql::Row& row :
           MysqlDb->Select(Table::user_world_boss_copy1, "par", zone(), Lock::for_update)) {
        MysqlDb->InsertInto(
            Table::history_world_boss,
            ReadDb::Read<user_world_boss>(Table::user_world_boss_copy1, row).Set_Instace_String());
        MysqlDb->Delete(Table::user_world_boss_copy1, {"id"}, {row["id"]});
      }
    });
    // Outside the transaction, so it also runs when another client was faster and this one must
    // fetch the boss already raised.
    read_world_boss();
  });
}

}  // namespace yunxu
