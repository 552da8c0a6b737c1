#pragma once

#include "data/proxies/base_proxy.h"

namespace yunxu {

/// Loads the configuration tables into SumSave.
class MySql_Proxy : public Base_Proxy {
 public:
  static constexpr const char* NAME = "MySql_Proxy";
  MySql_Proxy() : Base_Proxy(NAME) {}

  /// Reads the server's time and all 27 tables. SumSave::configured says whether every one of them loaded;
  /// a load that fails changes nothing.
  void Read_Instace();

 private:
  template <class Record>
  std::vector<Record> read_table(Table table);
  template <class Record>
  Record read_last_row(Table table);

  void read_tables();
  void Read_Db_Magic();
  void Read_Db_Lv();
  void Read_Db_Store();
  void Read_Guide_TotalTask();
};

}  // namespace yunxu
