// What the shop sells and the fate palace raffles.
#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

struct db_store_vo : Base_VO {
  Columns columns() override;

  int store_Type = 0;  ///< The shop's tab.
  std::string ItemName;
  int ItemPrice = 0;
  std::string unit;  ///< The currency or material that pays.
  std::pair<int, int> discount;
  int ItemMaxQuantity = 0;  ///< The daily quota; 0 or less for none.
};

/// The prizes of one issue.
struct db_fate_vo : Base_VO {
  struct Prize {
    std::string name;
    int kind;
    int quantity;
    int stock;
    int weight;
  };

  Columns columns() override;

  int fate_id = 0;
  std::string fate_value;
  std::vector<Prize> fate_value_list;
};

}  // namespace yunxu
