/*
 * Pays the tiers of the two accumulated-reward tracks and reads their comma-separated reward
 * texts. A claim looks the tier up in the track's table, checks the player's count and the claim
 * flag, marks the flag and only then passes the reward text to Receive_Reward. The flags live in
 * SumSave under the track number, one int for each tier index, where 1 means claimed. The panel
 * draws its reward cells with the same parser that pays them, so both skip the same malformed
 * entries.
 */
#include "rewards/accumulated/accumulated_tiers.h"

#include "data/records/sum_save.h"
#include "platform/core/log.h"
#include "rules/rules/grants.h"

namespace yunxu::accumulated {
namespace {

struct GiftPack {
  std::string_view name;
  int demon_pills;
  int glory_points;
};

constexpr std::array gift_packs{GiftPack{"次数福利礼包", 200, 50}, GiftPack{"新手福利礼包", 300, 100}};

}  // namespace

std::vector<TierEntry> entries_of(std::string_view reward) {
  std::vector<TierEntry> entries;
  for (const auto& text : split_nonempty(reward, ',')) {
    const Texts fields = split(text, ' ');
    // The text must split into exactly three fields, so a name that contains a space spoils its
    // entry. That entry is logged and skipped, and the others are still returned.
    const auto kind = fields.size() == 3 ? try_parse<int>(fields[0]) : std::nullopt;
    const auto count = fields.size() == 3 ? try_parse<int>(fields[2]) : std::nullopt;
    if (kind && count) {
      entries.push_back({*kind, fields[1], *count});
    } else {
      log_warning(fmt::format("累积奖励格式错误: {}", text));
    }
  }
  return entries;
}

const std::vector<db_Accumulatedrewards_vo::Tier>* tiers_of(int track) {
  if (track == pass_track) return &SumSave::db_Accumulatedrewards.pass_list;
  if (track == sign_in_track) return &SumSave::db_Accumulatedrewards.signin_list;
  return nullptr;
}

// Every track but the pass reads the sign-in count, so claim calls this only after tiers_of has
// turned unknown tracks away.
int progress_of(int track) {
  return track == pass_track ? SumSave::crt_pass.Max_task_number : SumSave::crt_signin.max_number;
}

bool claimed(int track, int index) {
  const std::vector<int>* flags = SumSave::crt_accumulatedrewards.accumulated_rewards.find(track);
  // The list may be missing or shorter than the tier table, because claim grows it only as far as
  // the tier it marks. An index past its end counts as unclaimed.
  return flags && index >= 0 && index < count_of(*flags) && flags->at(static_cast<std::size_t>(index)) == 1;
}

Claim claim(int track, int index, std::vector<NamedCount>& popup) {
  const auto* tiers = tiers_of(track);
  if (!tiers || index < 0 || index >= count_of(*tiers)) return Claim::no_such_tier;
  const auto& tier = tiers->at(static_cast<std::size_t>(index));
  if (progress_of(track) < tier.need) return Claim::need_not_met;
  // The flag is tested as the tier pays, so that no tier is paid twice.
  if (claimed(track, index)) return Claim::already_claimed;
  auto& record = SumSave::crt_accumulatedrewards;
  std::vector<int>& flags = record.accumulated_rewards[track];
  // Claiming index 3 with one flag stored grows the list to four. The added flags are 0, so the
  // tiers passed over stay unclaimed.
  if (count_of(flags) <= index) flags.resize(static_cast<std::size_t>(index) + 1);
  flags.at(static_cast<std::size_t>(index)) = 1;
  record.MysqlData();
  // Replaces whatever the caller's popup held; every earlier return leaves it untouched.
  popup = Receive_Reward(tier.reward);
  return Claim::paid;
}

std::vector<NamedCount> Receive_Reward(std::string_view reward) {
  std::vector<NamedCount> popup;
  for (const TierEntry& entry : entries_of(reward)) {
    popup.emplace_back(entry.name, entry.count);
    switch (entry.kind) {
      case TierEntry::item:
        Battle_Tool::grant_item(entry.name, entry.count);
        break;
      case TierEntry::currency:
        if (const auto unit = enum_named<currency_unit>(entry.name)) {
          Battle_Tool::Obtain_Unit(*unit, entry.count, GrantState::plain);
        } else {
          log_warning(fmt::format("累积奖励没有这种货币: {}", entry.name));
        }
        break;
      case TierEntry::gift_pack: {
        const auto pack = std::ranges::find(gift_packs, entry.name, &GiftPack::name);
        if (pack == gift_packs.end()) break;
        // The pack's own cell is already in the popup, so "新手福利礼包" shows three: the pack, 300 魔丸
        // and 100 荣耀点.
        popup.emplace_back("魔丸", pack->demon_pills);
        popup.emplace_back("荣耀点", pack->glory_points);
        SumSave::crt_accumulatedrewards.Set(user_Accumulatedrewards_vo::glory_points, pack->glory_points);
        Battle_Tool::Obtain_Unit(currency_unit::魔丸, pack->demon_pills, GrantState::plain);
        break;
      }
      default:
        break;
    }
  }
  return popup;
}

}  // namespace yunxu::accumulated
