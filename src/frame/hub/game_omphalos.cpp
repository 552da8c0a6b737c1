/*
 * Drives the running game with two repeating ticks, one each second for the player's rules, the
 * idle count and the write batch, the other every ten minutes for ranks and buffs. Creation
 * publishes the instance and starts the framework, while the ticks wait for activation. The static
 * helpers let other code show alerts, log and queue writes without holding the hub.
 */
#include "frame/hub/game_omphalos.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/common/upcalls.h"
#include "frame/mvc/app_facade.h"
#include "frame/mvc/notify.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/alert_screensaver.h"
#include "platform/core/log.h"

namespace yunxu {
namespace {

constexpr int idle_limit_seconds = 300;
constexpr int batch_seconds = 5;
constexpr float rank_tick_seconds = 600;

}  // namespace

YUNXU_COMPONENT(Game_Omphalos);

void Game_Omphalos::on_create() {
  // Set before Startup, so that whatever Startup runs can already reach the hub.
  i = this;
  AppFacade::I().Startup();
}

void Game_Omphalos::activation() {
  // The ticks of the previous character have to end first, or the seconds would be counted twice.
  stop(second_tick_);
  stop(rank_tick_);
  show_Screensaver_time_state = performTime = 0;
  second_tick_ = repeat(1, 1, [this] { CountTime(); });
  rank_tick_ = repeat(rank_tick_seconds, rank_tick_seconds, [this] { Read_User_Ranks(); });
}

void Game_Omphalos::CountTime() {
  // Each step is guarded by itself, so that no failure of a rule keeps the batch from being saved.
  const auto for_player = [](const Upcalls::Call& step) {
    // Tested anew for each step, so a step that unloads the player also holds back the later ones.
    if (SumSave::player_loaded) run_guarded(step);
  };
  ++performTime;
  for_player(upcalls.monitor_plant);
  for_player([this] {
    if (++show_Screensaver_time_state < idle_limit_seconds) return;
    // Starting again from zero means that a player who stays idle gets the next call after another
    // 300 seconds.
    show_Screensaver_time_state = 0;
    Alert_Screensaver::show_Screensaver();
  });
  for_player(upcalls.battle_second);
  // Runs without a loaded player too, and after the battle step, so writes queued in this second
  // go along. Second 60 still counts as a multiple of 5, because the reset comes below; what
  // pay_minute queues waits for the next batch.
  if (performTime % batch_seconds == 0)
    run_guarded([] { notify(NotiList::Execute_Write, &SumSave::wirtes); });
  if (performTime < seconds_per_minute) return;
  performTime = 0;
  for_player(upcalls.pay_minute);
}

void Game_Omphalos::Read_User_Ranks() {
  if (SumSave::player_loaded) upcalls.inspect_ranks_and_buffs();
}

void Game_Omphalos::Show_Screensaver() {
  if (i) i->show_Screensaver_time_state = 0;
}

void Game_Omphalos::Alert_Info(const std::string& text) {
  if (!Alert::is_queued(text)) Alert::Show("异常提示", text);
}

void Game_Omphalos::Alert_Show(const std::string& text) { Alert_Dec::Show(text); }
void Game_Omphalos::LogList(const std::string& text) { notify(NotiList::loglist, text); }

bool Game_Omphalos::Wirte_Tap() { return notify(NotiList::Read_Crate_Uid, Accout); }
bool Game_Omphalos::Wirte_Iphone() { return notify(NotiList::Read_Crate_IPhone_Uid, Accout); }

void Game_Omphalos::immediately(Mysql_Table_Name table) {
  if (table == Mysql_Table_Name::user_rank) notify(NotiList::Refresh_Rank);
}

void Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List index) { SumSave::crt_resources.save(index); }

}  // namespace yunxu
