#pragma once

#include "data/records/possessions.h"
#include "frame/ui/base_mono.h"

namespace yunxu {

/// The hub of the running game: it starts the framework, runs the ticks and sends the write batches.
class Game_Omphalos : public Base_Mono {
 public:
  static inline Ref<Game_Omphalos> i;

  /// Starts the ticks afresh for a character that has just been loaded.
  void activation();
  /// Restarts the count of idle seconds.
  static void Show_Screensaver();

  /// A box titled "异常提示". A text that is still waiting to be read is not queued again.
  static void Alert_Info(const std::string& text);
  static void Alert_Show(const std::string& text);
  /// Writes a line to the server's log table.
  static void LogList(const std::string& text);

  void Crate_Accout(Texts pair) { Accout = std::move(pair); }
  /// Logs in with `Accout` as a store account, or as an account name and password. False when that ended
  /// early.
  bool Wirte_Tap();
  bool Wirte_Iphone();

  /// Writes a shared table at once; only the power ranking can be.
  static void immediately(Mysql_Table_Name table);
  static void GetQueue(Mysql_Type type, Mysql_Table_Name table, Texts values, Texts columnNames = {}) {
    queue_write(type, table, std::move(values), std::move(columnNames));
  }
  /// Queues the possessions row with one of SumSave's lists as it is now.
  static void Wirte_ResourcesList(Emun_Resources_List index);

  /// The pending login: a store account's id and name, or an account name and password.
  Texts Accout;

 protected:
  void on_create() override;

 private:
  void CountTime();
  void Read_User_Ranks();

  int show_Screensaver_time_state = 0;
  int performTime = 0;
  TaskId second_tick_ = 0;
  TaskId rank_tick_ = 0;
};

}  // namespace yunxu
