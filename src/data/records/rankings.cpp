/*
 * Turns a zone's shared rankings into one text column and back, with ';' between entries and ','
 * between fields. The power ranking sorts and trims itself in enter, while the boss and tower
 * ranking keeps the order of its text. Both readers append to lists, so reading into a filled
 * record would double its entries.
 */
#include "data/records/rankings.h"

#include "frame/common/array_helper.h"

namespace yunxu {
namespace {

/// A name with the ranking texts' separators replaced, so that one player's name cannot spoil the zone's row.
std::string storable(const std::string& name) { return join(split(join(split(name, ','), "，"), ';'), "；"); }

}  // namespace

void base_rank_vo::SetPropertyValue(const std::string& value) {
  const Texts fields = split(value, ',');
  // The order is that of the text and must match GetPropertyValue. Fields past the fifth are
  // ignored.
  const Columns properties{YUNXU_COLUMN(Uid), YUNXU_COLUMN(rank_type), YUNXU_COLUMN(rank_name),
                           YUNXU_COLUMN(Ranking_lv), YUNXU_COLUMN(Ranking_value)};
  for (std::size_t i = 0; i < std::min(fields.size(), properties.size()); ++i) properties[i].read(fields[i]);
}

std::string base_rank_vo::GetPropertyValue() const {
  return fmt::format("{},{},{},{},{}", Uid, storable(rank_type), storable(rank_name), Ranking_lv,
                     Ranking_value);
}

Columns rank_vo::columns() {
  const auto read = [this](const std::string& text) {
    for (const auto& entry : split_nonempty(text, ';')) lists.emplace_back().SetPropertyValue(entry);
  };
  return {zone_column(), {"value", [this] { return SetData(); }, read}};
}

std::string rank_vo::SetData() const {
  return join_terminated(lists, ";", [](const base_rank_vo& entry) { return entry.GetPropertyValue(); });
}

void rank_vo::enter(const base_rank_vo& entry) {
  if (!ArrayHelper::FindBy(lists, &base_rank_vo::Uid, entry.Uid)) lists.push_back(entry);
  // Refreshes every entry with this Uid, so stored duplicates agree; an entry just added stays as
  // it is.
  std::ranges::replace_if(
      lists, [&](const base_rank_vo& held) { return held.Uid == entry.Uid; }, entry);
  ArrayHelper::OrderDescding(lists, &base_rank_vo::Ranking_value);
  // Must follow the sort, or a better entry could be cut. The minimum lets resize only shrink: 51
  // entries become 50, 12 stay 12.
  lists.resize(std::min(lists.size(), ranking_places));
}

Columns mo_world_boss_rank::columns() {
  return {zone_column(),
          {"value", [this] { return SetData(); }, [this](const std::string& text) { InitLists(text); }}};
}

void mo_world_boss_rank::InitLists(const std::string& text) {
  for (const auto& entry : split_nonempty(text, ';')) {
    const Texts fields = split_fields(entry, ',', 3);
    lists.push_back({fields[0], fields[1], parse<int64_t>(fields[2])});
  }
}

std::string mo_world_boss_rank::SetData() const {
  return join(lists, ";", [](const Entry& entry) {
    return fmt::format("{},{},{}", entry.uid, storable(entry.name), entry.value);
  });
}

const mo_world_boss_rank::Entry* mo_world_boss_rank::find(const std::string& uid) const {
  // Points into lists, so it is good only until lists changes.
  return ArrayHelper::FindBy(lists, &Entry::uid, uid);
}

}  // namespace yunxu
