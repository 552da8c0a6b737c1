#pragma once

#include <functional>

#include "data/db/mysql_db_access.h"
#include "data/db/write_queue.h"
#include "frame/mvc/facade.h"

namespace yunxu {

/// The base of the data layer's proxies: sessions, transactions, the single-client lock and the write batch.
/// An operation that ends early throws OperationFailed.
class Base_Proxy : public VeloraMVC::Proxy {
 public:
  static constexpr const char* NAME = "Base_Proxy";
  explicit Base_Proxy(std::string name = NAME) : Proxy(std::move(name)) {}

 protected:
  using Table = Mysql_Table_Name;
  using Operation = std::function<void()>;

  enum class Batch {
    regular,
    /// Nothing will follow it for this character: it waits for a slow server, and saves whatever the server
    /// takes.
    last,
  };

  /// Runs an operation with `MysqlDb` open, whoever holds the account.
  void with_open_session(const Operation& operation, bool patient = false);
  /// The same, but only while this client holds the loaded character.
  void with_session(const Operation& operation);
  /// Runs an operation all or nothing in the open session, again from its start when another client was in
  /// the way.
  void in_transaction(const Operation& operation);
  /// The same, but only while this client holds the loaded character, which no other client can take before
  /// the transaction ends.
  void in_held_transaction(const Operation& operation);

  /// Makes this client the only one that may write for a character.
  void claim_lock(const std::string& uid);
  /// Ends the operation when another client has taken the loaded character. In a transaction, nobody can
  /// until it ends.
  void User_Login(MysqlDbAccess::Lock lock);

  void QueryTime();
  void QueryVersion();
  /// Writes the queue in one transaction, and takes out of it what was saved.
  void ExecuteWrite(WriteQueue& queue, Batch batch);

  /// The session of the operation that is running.
  std::optional<MysqlDbAccess> MysqlDb;

 private:
  bool holds_lock(const std::string& uid, MysqlDbAccess::Lock lock);
  void write_entries(WriteQueue& queue, Batch batch);
  void write_entry(Base_Wirte_VO& entry);

  /// This client's lock number for each character that it has loaded.
  OrderedMap<std::string, int> user_login;
  int versionsnumber = 0;
};

}  // namespace yunxu
