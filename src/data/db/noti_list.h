// The notifications through which screens and rules reach the data layer, with the data each carries.
#pragma once

#include <cstdint>
#include <string_view>

namespace yunxu {

/// One challenge of the world boss. The handler fills in `counted`: false when the boss had already fallen.
struct WorldBossHit {
  std::int64_t damage = 0;
  bool counted = false;
};

namespace NotiList {

using Name = const std::string_view;

/// Loads the configuration tables.
inline constexpr Name Read_Instace = "获取初始化数据";
/// Loads the character SumSave::uid of the zone SumSave::par and starts the hub's ticks.
inline constexpr Name User_Login = "登录";
/// WriteQueue*: writes a batch.
inline constexpr Name Execute_Write = "执行写入指令";
/// std::string: the report of a gain above its limit.
inline constexpr Name Delete = "删除";
/// std::string: a line for the server's log table.
inline constexpr Name loglist = "日志";
/// user_base_setting_vo*: queues the settings row.
inline constexpr Name Refresh_User_Setting = "刷新设置";
/// Recomputes the hero's totals and hands them to the battle.
inline constexpr Name Refresh_Max_Hero_Attribute = "刷新属性";
/// Reads the power ranking.
inline constexpr Name Read_User_Ranks = "读取排行榜";
/// Merges the player's entry of SumSave::user_ranks into the stored power ranking.
inline constexpr Name Refresh_Rank = "刷新排行榜";
/// Texts: the store account's id and display name.
inline constexpr Name Read_Crate_Uid = "进入游戏";
/// Texts: account name and password.
inline constexpr Name Read_Crate_IPhone_Uid = "进入苹果游戏";
inline constexpr Name Read_Crate_IPhone_logoff = "苹果注销账号";
/// Reads the broadcast messages.
inline constexpr Name Read_Message_Window = "读取飘窗消息";
/// std::string: broadcasts a message.
inline constexpr Name Read_Huser_MessageWindow = "写入飘窗消息";
/// Reads every mail.
inline constexpr Name Read_Mail = "读取邮件";
/// Reads the world boss, its damage ranking and the player's damage.
inline constexpr Name Read_Crate_world_boss_Login = "获取世界boss进度";
/// WorldBossHit*: takes the damage off the boss and adds it to the player's total and the ranking, all or
/// nothing.
inline constexpr Name Read_Crate_world_boss_update = "更新世界boss血量";
/// If the stored boss has fallen: raises the next generation, archives the damage rows and empties the
/// ranking.
inline constexpr Name Read_Crate_RecordAndClearWorldBoss = "清空并记录每个玩家Boss伤害";
/// Reads the trial-tower ranking.
inline constexpr Name Read_Trial_Tower = "读取试练塔排行榜";
/// int: records the storey that the player reached.
inline constexpr Name Refresh_Trial_Tower = "刷新试练塔排行榜";

// Nobody observes these.
inline constexpr Name Read_Mysql_Base_Time = "读取网络时间";
inline constexpr Name Read_World = "读取小世界";
inline constexpr Name Read_Obtain_Par = "读取服务器列表";

}  // namespace NotiList
}  // namespace yunxu
