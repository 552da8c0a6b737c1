/*
 * Loads a character into SumSave and puts it away again. User_Login first saves and clears the
 * current character, then reads the new one in a single session: the lock, the time, the base row,
 * the player's own rows, and last the rows shared by the zone. A player's row that is missing is
 * mostly set up in memory and queued for the write queue, not inserted at once. If a step throws,
 * the queue is cut back and the character is cleared.
 */
#include "data/proxies/user_instace_proxy.h"
#include "data/records/read_db.h"
#include "frame/common/get_name_helper.h"
#include "frame/common/upcalls.h"
#include "frame/hub/game_omphalos.h"
#include "frame/mvc/notify.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace yunxu {
namespace {

constexpr const char* new_wallet = "10000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

/// The row that a new character starts from. Without one, no character is made.
template <class Rows>
const auto& first_row(const Rows& rows, Mysql_Table_Name table) {
  if (!rows.empty()) return rows.front();
  log_error(fmt::format("the table {} is empty", table));
  throw OperationFailed("the configuration is incomplete");
}

}  // namespace

void User_Instace_Proxy::Execute_Write(WriteQueue& queue) {
  with_open_session([&] {
    // The queued changes go first. Log lines that could not be written earlier are tried again
    // with the batch.
    ExecuteWrite(queue, Batch::regular);
    QueryTime();
    QueryVersion();
    write_log_lines();
  });
}

void User_Instace_Proxy::leave_character() {
  // Panels may still queue a change as they stop.
  if (SumSave::player_loaded) run_guarded(upcalls.leave_character);
  // Cleared before the write, so a write that throws still leaves no character behind. The queue
  // is looked at only afterwards, so it includes whatever the panels added while stopping.
  SumSave::clear_player();
  if (!SumSave::wirtes.entries.empty())
    with_open_session([this] { ExecuteWrite(SumSave::wirtes, Batch::last); }, true);
}

void User_Instace_Proxy::User_Login() {
  // Both are needed: uid selects the rows, and a new character takes its starting hero and map
  // from the configuration.
  if (!SumSave::configured || SumSave::uid.empty())
    throw OperationFailed("there is no character to load yet");
  leave_character();
  // Measured after the old character is put away, so whatever is added beyond it belongs to the
  // new load. If 2 entries remain and the load queues 3 before it fails, the resize to 2 drops
  // those 3, and no rows of a half-loaded character are written later.
  const std::size_t queued_before = SumSave::wirtes.entries.size();
  try {
    with_open_session([this] { Read_Instace(); }, true);
  } catch (...) {
    SumSave::wirtes.entries.resize(queued_before);
    SumSave::clear_player();
    throw;
  }
  // Set after the whole load, because Refresh_Max_Hero_Attribute and leave_character take it as
  // the sign of a complete character.
  SumSave::player_loaded = true;
  run_guarded(upcalls.compute_hero_totals);
}

void User_Instace_Proxy::Read_Instace() {
  // The lock comes first, so that an older client cannot write while the rows are read.
  claim_lock(SumSave::uid);
  QueryTime();
  try {
    // Must come before the zone rows, which are selected by crt_user.par, and before the damage
    // row, which is selected by crt_user.uid.
    read_base_row();
    read_player_rows();
    in_transaction([this] {
      // The ranking is reset before it is passed, because a zone without a row gets one made from
      // the record as it stands. Entries left from another zone would otherwise be stored in this
      // one.
      read_zone_row(SumSave::user_ranks = {});
      SumSave::crt_Trial_Tower_rank.lists.clear();
      read_zone_row(SumSave::crt_Trial_Tower_rank);
      read_world_boss();
      if (!read_own_row(SumSave::crt_achievement))
        MysqlDb->InsertInto(Table::mo_user_achieve, SumSave::crt_achievement.Set_Instace_String());
    });
  } catch (const MalformedRow& error) {
    Game_Omphalos::Alert_Info(
        fmt::format("存档数据有误,请联系管理\n表 {}\n列 {}", error.table, error.column));
    // Passed on after the message, so that User_Login still undoes the partial load.
    throw;
  }
}

bool User_Instace_Proxy::read_own_row(Base_VO& record) {
  const sql::Rows rows = MysqlDb->Select(*record.table(), "uid", SumSave::uid);
  if (!rows.empty()) ReadDb::Read(*record.table(), rows.back(), record.columns());
  return !rows.empty();
}

void User_Instace_Proxy::read_or_create(Base_VO& record, const Operation& set_defaults) {
  if (read_own_row(record)) return;
  if (set_defaults) set_defaults();
  record.queue_insert();
}

void User_Instace_Proxy::read_base_row() {
  user_base_vo& user = SumSave::crt_user;
  // The row is read first and then uid, par and Nowdate are set over it, so a known character gets
  // a new login time but keeps its RegisterDate. A new one gets the same time for both.
  const bool known = read_own_row(user);
  user.uid = SumSave::uid;
  user.par = SumSave::par;
  user.Nowdate = Clock::now();
  if (known) return user.MysqlData();
  user.RegisterDate = user.Nowdate;
  user.queue_insert();
}

void User_Instace_Proxy::read_player_rows() {
  using Save = SumSave;
  read_or_create(Save::crt_user_unit, [] { Save::crt_user_unit.Init(new_wallet); });
  read_or_create(Save::crt_hero, [] {
    Save::crt_hero.hero_name = GetNameHelper::GetManName();
    Save::crt_hero.hero_value = Save::crt_hero.hero_pos =
        first_row(Save::db_heros, Table::db_heros).hero_name;
  });
  read_or_create(Save::crt_resources, [] {
    Save::crt_resources.now_time = Clock::now();
    Save::crt_resources.user_map_index = first_row(Save::db_maps, Table::db_map).map_name;
  });
  Save::crt_resources.unpack();

  read_or_create(Save::crt_setting);
  auto& choices = Save::crt_setting.user_setting;
  // Grows the choices but never cuts them: 5 stored choices with 8 settings become 8, while 8
  // stored choices with 5 settings stay 8.
  choices.resize(std::max(choices.size(), Save::db_sttings.size()));

  read_or_create(Save::crt_artifact);
  read_or_create(Save::crt_pass);
  read_or_create(Save::crt_plant);
  read_or_create(Save::crt_explore);
  // The one player row here that is not created when missing. In that case crt_world is left as it
  // is.
  if (user_world_vo world; read_own_row(world)) Save::crt_world = world;
  read_or_create(Save::crt_needlist);
  read_or_create(Save::crt_seeds);
  read_or_create(Save::crt_signin, [] {
    // Dated one day before the server's date, so the new record does not already carry today's.
    Save::crt_signin.now_time = Save::nowtime.date() - seconds_per_day;
    Save::crt_signin.Init();
  });
  read_or_create(Save::crt_pet);
  read_or_create(Save::crt_greenhand, [] {
    // Starts at the first task in the map's order. Without any tasks crt_task keeps its default.
    if (!Save::GreenhandGuide_TotalTasks.empty())
      Save::crt_greenhand.crt_task = Save::GreenhandGuide_TotalTasks.begin()->first;
  });
  read_or_create(Save::crt_collect);
  read_or_create(Save::crt_player_buff);
  read_or_create(Save::CrtMail);
  read_or_create(Save::crt_accumulatedrewards);
  Save::db_lvs.AddUpperLimit();
}

void User_Instace_Proxy::Refresh_Max_Hero_Attribute() {
  if (!SumSave::player_loaded) return;
  upcalls.compute_hero_totals();
  upcalls.hero_totals_changed();
}

}  // namespace yunxu
