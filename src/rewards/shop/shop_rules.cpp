/*
 * Works out the shop's numbers and refusals from the offer, the day's counts and the running
 * buffs, without changing them. The panel cleans the typed text with quantity_digits, reads it
 * with quantity_of, and asks for the quota and pill rules before it charges.
 */
#include "rewards/shop/shop_rules.h"

#include "data/records/sum_save.h"
#include "rules/rules/timed_buffs.h"

namespace yunxu::shop {
namespace {

/// Each pill with the stronger ones of its kind.
const OrderedMap<std::string, Texts>& stronger_pills() {
  static const OrderedMap<std::string, Texts> table{{"下品历练丹", {"中品历练丹", "上品历练丹"}},
                                                    {"中品历练丹", {"上品历练丹"}},
                                                    {"下品经验丹", {"中品经验丹", "上品经验丹"}},
                                                    {"中品经验丹", {"上品经验丹"}}};
  return table;
}

}  // namespace

std::string quantity_digits(std::string_view text, int max_length) {
  std::string digits;
  for (const char c : text) {
    // Other characters are skipped rather than ending the text, so "1a2b34" gives "123" at three
    // digits.
    if (c >= '0' && c <= '9' && count_of(digits) < max_length) digits += c;
  }
  return digits;
}

int quantity_of(std::string_view digits) { return std::max(1, try_parse<int>(digits).value_or(1)); }

int64_t total_price(int quantity, int price) { return saturating_mul<int64_t>(quantity, price); }

int bought_today(const db_store_vo& offer) {
  return SumSave::crt_needlist.store_value_dic.value_or(offer.ItemName, 0);
}

std::optional<int> remaining_quota(const db_store_vo& offer) {
  // No quota differs from a used-up one, which gives 0, or less when more were bought than the
  // maximum.
  if (offer.ItemMaxQuantity <= 0) return std::nullopt;
  return offer.ItemMaxQuantity - bought_today(offer);
}

bool outranked_pill(const std::string& name) {
  const Texts* stronger = stronger_pills().find(name);
  // The 上品 pills have no entry, so they are not refused.
  if (!stronger) return false;
  const auto& buffs = SumSave::crt_player_buff.player_Buffs;
  return std::ranges::any_of(*stronger, [&](const std::string& pill) {
    const TimedBuff* buff = buffs.find(pill);
    return buff && Battle_Tool::buff_running(*buff);
  });
}

}  // namespace yunxu::shop
