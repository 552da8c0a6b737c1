#pragma once

#include "data/db/noti_list.h"
#include "data/proxies/base_proxy.h"
#include "data/records/sum_save.h"

namespace yunxu {

/// The player's data: accounts, the load at login, the write batches and the rows that a zone shares.
class User_Instace_Proxy : public Base_Proxy {
 public:
  static constexpr const char* NAME = "User_Instace_Proxy";
  /// The preference that holds this device's account tokens.
  static constexpr const char* BaseUserID = "验证信息";

  User_Instace_Proxy() : Base_Proxy(NAME) {}

  // Accounts (accounts.cpp). Each finds or makes the character in the zone, and hands over to the login
  // panel.
  void Tap_Login(const std::string& id, const std::string& display_name);
  void IPhone_Login(const std::string& account, const std::string& password);

  // The character (player_load.cpp).
  /// Puts the current character away and loads SumSave::uid. A load that ends early leaves nobody loaded.
  void User_Login();
  /// Stops the character's panels and saves all that is pending. Throws when something could not be saved
  /// yet.
  void leave_character();
  void Execute_Write(WriteQueue& queue);
  void Refresh_Max_Hero_Attribute();

  // The zone's rows (zone_rows.cpp). Each change re-reads and writes its row under the row's lock.
  void Read_User_Rank();
  void Refresh_Rank();
  void Read_Trial_Tower();
  void Refresh_Trial_Tower(int storey);
  void world_boss_Login();
  void world_boss_update(WorldBossHit& hit);
  void RecordAndClearWorldBoss();

  // What all zones share (messages.cpp).
  void Read_user_messageWindow();
  void Refres_huser_messageWindow(const std::string& text);
  void Read_Mail();
  /// Lines wait while the database is out of reach.
  void loglist(const std::string& text);

 private:
  using Lock = MysqlDbAccess::Lock;

  void create_account(const std::string& account, const std::string& password);
  bool Crt_Verify(const std::string& verify, const std::string& uid);

  void Read_Instace();
  void read_base_row();
  void read_player_rows();
  /// Fills a record from the character's last row; false when there is none.
  bool read_own_row(Base_VO& record);
  /// The same, but without a row it sets the record up and queues it as a new one.
  void read_or_create(Base_VO& record, const Operation& set_defaults = {});

  /// Fills a record from the zone's row, which is made from the record when the zone has none.
  void read_zone_row(Base_VO& record, Lock lock = Lock::none);
  void write_zone_row(Base_VO& record);
  /// Reads a zone's row under its lock, changes it, and writes it back; `held` takes the result.
  template <class Record>
  void change_zone_row(Record& held, const Record& empty, const std::function<void(Record&)>& change);
  /// The player's damage row, made when it is missing.
  user_world_boss read_own_damage();
  void read_world_boss();

  void write_log_lines();

  Texts log_list;
};

}  // namespace yunxu
