/*
 * Keeps the player's currencies and materials in memory and turns both into stored text. A
 * currency change runs in verify_data through the counters, the list and the queued row; a
 * material change runs through Get into the possessions row. Both report a gain above its
 * configured limit, but the amount is added all the same.
 */
#include "data/records/wallet.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/common/array_helper.h"
#include "frame/common/upcalls.h"
#include "frame/mvc/notify.h"

namespace yunxu {
namespace {

/// The integrity check of gains: it only reports. A limit of 0 is none.
void report_if_above(int64_t limit, std::string_view name, int64_t gain) {
  if (limit <= 0 || gain <= limit) return;
  notify(NotiList::Delete,
         fmt::format("异常收益 {} {} {} 上限 {}", SumSave::crt_user.uid, name, gain, limit));
}

}  // namespace

Columns user_vo::columns() {
  return {uid_column(),
          {"value", [this] { return Set_data(); }, [this](const std::string& text) { Init(text); }}};
}

void user_vo::Init(const std::string& value) { list = parse_list<int64_t>(value, ','); }

int64_t user_vo::amount(currency_unit unit) const { return ArrayHelper::SafeGet(list, to_int(unit)); }

void user_vo::verify_data(currency_unit _index, int64_t value) {
  const int code = to_int(_index);
  // Throws before any counter or amount has changed.
  if (code < 0 || _index > currency_unit::灵气)
    throw std::out_of_range(fmt::format("{} is no currency", code));
  if (value > 0) upcalls.currency_gained(code, value);
  // The achievement counters take a positive size: a payment of -50 goes to 花费灵珠 as 50.
  if (_index == currency_unit::灵珠 && value != 0) {
    SumSave::crt_achievement.increase_date_Exp(
        value > 0 ? Achieve_collect::获得灵珠 : Achieve_collect::花费灵珠, saturating_abs(value));
  }
  // A stored list may be shorter than the currency table: code 3 on a list of one entry grows it
  // to four, the new ones 0.
  if (code >= count_of(list)) list.resize(code + 1);
  list[code] = saturating_add(list[code], value);
  MysqlData();
  report_if_above(ArrayHelper::SafeGet(SumSave::base_settin_uint, code), enum_name(_index), value);
}

std::string bag_Resources_vo::GetData() {
  std::erase_if(list, [](const NamedCount& entry) { return entry.second < 1; });
  return join_counts(list, ",");
}

int bag_Resources_vo::count(std::string_view name) const {
  const NamedCount* entry = ArrayHelper::FindBy(list, &NamedCount::first, name);
  return entry ? entry->second : 0;
}

void bag_Resources_vo::Get(const std::vector<NamedCount>& dec) {
  for (const auto& [name, gain] : dec) {
    // A new material starts at 0, so the loop below serves new and held entries alike.
    if (!ArrayHelper::FindBy(list, &NamedCount::first, name)) list.emplace_back(name, 0);
    for (auto& [held_name, held] : list) {
      // Spending 5 of 5 leaves an entry of 0, which stays in the list until GetData drops it.
      if (held_name == name) held = saturating_add(held, gain);
    }
    report_if_above(SumSave::limit(Limit::material_gain), name, gain);
  }
}

void bag_Resources_vo::change(const std::vector<NamedCount>& gains) {
  Get(gains);
  SumSave::crt_resources.store(Emun_Resources_List::material_value, GetData());
}

}  // namespace yunxu
