/*
 * Maps the shop and raffle tables to records, unpacking the discount and the prize list from their
 * texts.
 */
#include "data/records/offers.h"

namespace yunxu {

Columns db_store_vo::columns() {
  const auto read_discount = [this](const std::string& text) {
    const Texts fields = split(text, ' ');
    // Any other number of fields leaves the discount at its initial {0, 0}.
    if (fields.size() == 2) discount = {parse<int>(fields[0]), parse<int>(fields[1])};
  };
  return {column("StoreType", store_Type), YUNXU_COLUMN(ItemName), YUNXU_COLUMN(ItemPrice),
          YUNXU_COLUMN(ItemMaxQuantity),   YUNXU_COLUMN(unit),     parsed("discount", read_discount)};
}

Columns db_fate_vo::columns() {
  const auto read_prizes = [this](const std::string& text) {
    for (const auto& prize : split_nonempty(text, '|')) {
      // "Gem*1*10*5*100" is a Gem of kind 1, quantity 10, stock 5 and weight 100.
      const Texts fields = split_fields(prize, '*', 5);
      fate_value_list.push_back({fields[0], parse<int>(fields[1]), parse<int>(fields[2]),
                                 parse<int>(fields[3]), parse<int>(fields[4])});
    }
  };
  return {column("fate_index", fate_id), kept(fate_value, parsed("fate_value", read_prizes))};
}

}  // namespace yunxu
