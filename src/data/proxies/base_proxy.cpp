/*
 * Gives the proxies their sessions, retried transactions, the lock that lets one client at a time
 * write for a character, and the saving of queued writes. The lock is a number in the user_login
 * table: claiming it stores a new one, and a client whose remembered number no longer agrees has
 * lost the character. Held operations check the number first, inside the transaction where there
 * is one, so that it can't change before they end. Database errors leave the outermost session as
 * OperationFailed.
 */
#include "data/proxies/base_proxy.h"

#include "data/db/deployment.h"
#include "data/records/read_db.h"
#include "data/records/sum_save.h"
#include "frame/common/upcalls.h"
#include "frame/hub/game_omphalos.h"
#include "frame/mvc/notify.h"
#include "platform/core/log.h"
#include "platform/storage/secrets.h"

namespace yunxu {
namespace {

using Kind = sql::Error::Kind;
using Lock = MysqlDbAccess::Lock;

// This counts the first try, so a conflict is repeated at most twice.
constexpr int transaction_attempts = 3;
/// A refused statement holds back its whole batch this many times; from then on the rest is saved without it.
constexpr int tolerated_rejections = 2;
// The first three mismatches only show the alert; from the fourth on, the login screen is shown as
// well.
constexpr int tolerated_version_mismatches = 3;

/// Whether the last session failed to reach the server, so that an outage is reported once.
bool in_outage = false;

void report(const sql::Error& error) {
  if (error.kind != Kind::unreachable)
    return log_error(fmt::format("the database refused: {}", error.what()));
  // The exchange sets the mark and returns its former value, so later failures of the same outage
  // end here without a log line or an alert.
  if (std::exchange(in_outage, true)) return;
  log_warning(fmt::format("the database is out of reach: {}", error.what()));
  if (SumSave::player_loaded) Game_Omphalos::Alert_Show("网络链接中断，进度将在恢复后保存");
}

/// From 1 to 9999, and not the stored number.
int new_lock_number(int stored) {
  for (;;) {
    if (const int number = unpredictable_number(1, 10000); number != stored) return number;
  }
}

// Text that is not a number counts as 0, which no client ever draws, so it can't pass for a held
// lock.
int stored_lock_number(const sql::Rows& rows) { return try_parse<int>(rows.back()["login"]).value_or(0); }

bool is_keyed_by_zone(Mysql_Table_Name table) {
  return table == Mysql_Table_Name::user_rank || table == Mysql_Table_Name::user_world_boss_rank;
}

}  // namespace

void Base_Proxy::with_open_session(const Operation& operation, bool patient) {
  // A nested call joins the open session and leaves closing it and translating errors to the
  // outermost call.
  if (MysqlDb) return operation();
  // The destructor closes the session on every way out, exceptions included. Otherwise the next
  // call would take the old session for a running one.
  struct Closer {
    std::optional<MysqlDbAccess>& session;
    ~Closer() { session.reset(); }
  } closer{MysqlDb};
  try {
    MysqlDb.emplace(deployment.database, patient);
    operation();
    in_outage = false;
  } catch (const sql::Error& error) {
    report(error);
    throw OperationFailed(error.what());
  } catch (const MalformedRow& error) {
    log_error(error.what());
    throw OperationFailed(error.what());
  }
}

void Base_Proxy::with_session(const Operation& operation) {
  with_open_session([&] {
    User_Login(Lock::none);
    operation();
  });
}

void Base_Proxy::in_transaction(const Operation& operation) {
  for (int attempt = 1;; ++attempt) {
    try {
      MysqlDb->conn.begin();
      operation();
      // The commit lies inside the try, so a conflict reported only at this point is rolled back
      // and repeated too.
      return MysqlDb->conn.commit();
    } catch (const sql::Error& error) {
      MysqlDb->conn.rollback();
      // A duplicate is a row that another client made first; the next attempt finds it.
      if (attempt == transaction_attempts ||
          (error.kind != Kind::contention && error.kind != Kind::duplicate))
        throw;
    } catch (...) {
      // Other exceptions, such as OperationFailed from a lost lock, undo the work and are not
      // retried.
      MysqlDb->conn.rollback();
      throw;
    }
  }
}

void Base_Proxy::in_held_transaction(const Operation& operation) {
  in_transaction([&] {
    // Locking the user_login row makes another client's claim_lock wait, as it selects the same
    // row for update. The check is repeated on each attempt, because a rollback releases the row.
    User_Login(Lock::for_update);
    operation();
  });
}

void Base_Proxy::claim_lock(const std::string& uid) {
  int number = 0;
  in_transaction([&] {
    const sql::Rows rows = MysqlDb->Select(Table::user_login, "uid", uid, Lock::for_update);
    // The number must differ from the stored one, or the client that held the character before
    // would still find its own number and go on writing.
    number = new_lock_number(rows.empty() ? 0 : stored_lock_number(rows));
    if (rows.empty()) {
      MysqlDb->InsertInto(Table::user_login, {"0", uid, to_text(number)});
    } else {
      MysqlDb->UpdateInto(Table::user_login, {"login"}, {to_text(number)}, "uid", uid);
    }
  });
  // Remembered only after the commit; a claim that failed must not look like a held lock.
  user_login[uid] = number;
}

bool Base_Proxy::holds_lock(const std::string& uid, Lock lock) {
  const int number = user_login.value_or(uid, 0);
  // 0 means that this client never claimed the character or has lost it since.
  if (number == 0) return false;
  const sql::Rows rows = MysqlDb->Select(Table::user_login, "uid", uid, lock);
  if (rows.empty()) {
    // A missing row says nothing about another client, so the remembered number is put back and
    // the lock counts as held.
    MysqlDb->InsertInto(Table::user_login, {"0", uid, to_text(number)});
  } else if (stored_lock_number(rows) != number) {
    // Lost until the next login, even if a later client happens to draw the same number.
    user_login.erase(uid);
    return false;
  }
  return true;
}

void Base_Proxy::User_Login(Lock lock) {
  if (!SumSave::player_loaded || holds_lock(SumSave::crt_user.uid, lock)) return;
  // The unsaved changes are dropped before the throw, since writing them later would overwrite
  // what the other client has saved.
  SumSave::wirtes.discard(SumSave::crt_user.uid);
  Game_Omphalos::Alert_Info("多开游戏已关闭");
  throw OperationFailed("another client holds the account");
}

void Base_Proxy::QueryTime() { SumSave::nowtime = MysqlDb->QueryTime(); }

void Base_Proxy::QueryVersion() {
  const sql::Rows rows = MysqlDb->ReadFullTable(Table::versions);
  SumSave::crt_versions =
      rows.empty() ? user_versions() : ReadDb::Read<user_versions>(Table::versions, rows.back());
  SumSave::OpenGame = SumSave::crt_versions.Version == client_version;
  if (SumSave::OpenGame) return;
  if (versionsnumber >= tolerated_version_mismatches) upcalls.show_login();
  versionsnumber = saturating_add(versionsnumber, 1);
  Game_Omphalos::Alert_Show("游戏版本不匹配，请更新游戏！");
}

void Base_Proxy::ExecuteWrite(WriteQueue& queue, Batch batch) {
  // Anything else that goes wrong must leave the entries armed, so the marks count only once the commit is
  // through.
  try {
    // Even with nothing to write, the lock is checked, so a client that lost its character learns
    // of it here.
    queue.entries.empty() ? User_Login(Lock::none)
                          : in_held_transaction([&] { write_entries(queue, batch); });
  } catch (...) {
    // write_entries clears marks as it goes, but the rollback has undone those writes, so every
    // entry is armed again.
    for (auto& entry : queue.entries) entry.exist = true;
    throw;
  }
  std::erase_if(queue.entries, [](const auto& entry) { return !entry.exist; });
}

void Base_Proxy::write_entries(WriteQueue& queue, Batch batch) {
  // Holds one answer for each character, so its lock is looked up once per batch. The loaded
  // character was already checked by in_held_transaction.
  OrderedMap<std::string, bool> may_write;
  if (SumSave::player_loaded) may_write[SumSave::crt_user.uid] = true;
  std::vector<const Base_Wirte_VO*> refused_inserts;

  for (auto& entry : queue.entries) {
    const std::string& uid = entry.owner.uid;
    if (!may_write.contains(uid)) may_write[uid] = holds_lock(uid, Lock::for_update);
    // What an earlier character left behind is dropped once another client plays it.
    entry.exist = may_write[uid];
    // An update after a refused insert would match no row and count as saved. It is skipped while
    // still armed, and so stays in the queue behind its insert.
    const auto makes_its_row = [&](const Base_Wirte_VO* insert) {
      return insert->tableName == entry.tableName && insert->owner == entry.owner;
    };
    if (!entry.exist ||
        (entry.type == Mysql_Type::UpdateInto && std::ranges::any_of(refused_inserts, makes_its_row)))
      continue;
    try {
      write_entry(entry);
      entry.exist = false;
    } catch (const sql::Error& error) {
      // These two concern the whole transaction and not this statement, so they go up to
      // in_transaction and don't count as rejections.
      if (error.kind == Kind::unreachable || error.kind == Kind::contention) throw;
      log_error(fmt::format("the database refused a write to {}: {}", entry.tableName, error.what()));
      entry.rejections = saturating_add(entry.rejections, 1);
      // In a regular batch the first and second refusals undo everything; at the third, the loop
      // goes on and the others are saved. The count survives the rollback because it lives in the
      // entry. A last batch skips a refused entry at once.
      if (batch == Batch::regular && entry.rejections <= tolerated_rejections)
        throw OperationFailed(error.what());
      if (entry.type == Mysql_Type::InsertInto) refused_inserts.push_back(&entry);
    }
  }
}

void Base_Proxy::write_entry(Base_Wirte_VO& entry) {
  const Table table = entry.tableName;
  const std::string key = is_keyed_by_zone(table) ? "par" : "uid";
  const std::string owner = is_keyed_by_zone(table) ? to_text(entry.owner.par) : entry.owner.uid;
  if (entry.type == Mysql_Type::UpdateInto) {
    MysqlDb->UpdateInto(table, entry.columnNames, entry.columnValues, key, owner);
  } else if (entry.type == Mysql_Type::Delete) {
    MysqlDb->Delete(table, entry.columnNames, entry.columnValues);
  } else if (entry.tried_id == 0 ||
             MysqlDb->SelectWhere(table, {"id", key}, {to_text(entry.tried_id), owner}).empty()) {
    // The key is kept even if the commit gets no answer. Say it was 42: the next batch looks for
    // row 42 of this owner, inserts nothing if it is there, and inserts again if the transaction
    // was rolled back.
    entry.tried_id = MysqlDb->InsertInto(table, entry.columnValues);
  }
}

}  // namespace yunxu
