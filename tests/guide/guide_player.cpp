#include "guide/guide_player.h"

#include <algorithm>

namespace yunxu {
namespace {

/// How long the player watches the battle between two looks at its task.
constexpr int seconds_between_looks = 60;
/// How finely the first minutes are watched, so that the first kill and level are timed to that.
constexpr int fine_seconds = 5;
constexpr int fine_minutes = 10;
/// A task that is not done yet is acted on again after so many seconds of play, as what it asks may have
/// become possible (a new day, a thousand kills) or its progress may have started again at a login.
constexpr int seconds_between_acts = 10 * 60;
/// A dungeon fight that lasts longer than this is left.
constexpr int most_dungeon_seconds = 300;
/// More cells than a page shows at once are never looked through.
constexpr int most_cells = 120;
/// The levels whose times are kept.
constexpr int level_milestones[] = {10, 20, 30, 40, 50};

int number_after(const std::string& text, const std::string& label) {
  const auto at = text.find(label);
  if (at == std::string::npos) return 0;
  const auto digits = at + label.size();
  return try_parse<int>(text.substr(digits, text.find_first_not_of("0123456789", digits) - digits))
      .value_or(0);
}

bool has(const Texts& texts, std::string_view wanted) {
  return std::ranges::find(texts, wanted) != texts.end();
}

int level_in(const std::string& text) { return number_after(text, "Lv."); }

/// What shows while the hero fights.
constexpr const char* battle = "panel_fight/btn_list/close_btn";

}  // namespace

Answer GuidePlayer::send(const std::string& command) {
  if (trace_) std::fprintf(stderr, "%lld\t%s\n", static_cast<long long>(played_), command.c_str());
  return game_.send(command);
}

GuidePlayer::GuidePlayer(Client& game, Schedule schedule, const std::string& start)
    : game_(game),
      schedule_(schedule),
      now_(*try_parse<DateTime>(start)),
      trace_(std::getenv("GUIDE_TRACE")) {}

const std::vector<GuidePlayer::Step>& GuidePlayer::steps() {
  // The first pattern that a task's text matches says what the player does; a task that matches none is done
  // by fighting on. The texts are the guide's own, so a reworded task shows here as a task that never ends.
  static const std::vector<Step> table = {
      {std::regex("(\\d+)级后点【地图】，点【(.+?)】，再点【进入】"), &GuidePlayer::go_to_map_after_level},
      {std::regex("【地图】，(?:在地图上)?点【(.+?)】，再点【进入】"), &GuidePlayer::go_to_map},
      {std::regex("(\\d+)级后在【地图】进入(.+?)(?:（|，)"), &GuidePlayer::fight_on_map_after_level},
      {std::regex("把等级升到(\\d+)级"), &GuidePlayer::reach_level},
      {std::regex("，点(.+?)，再点【穿戴】"), &GuidePlayer::wear},
      {std::regex("，点(.+?)或.+?，再点【使用】"), &GuidePlayer::use_material},
      {std::regex("使用(.+?)，再在【技能】中点【上阵】"), &GuidePlayer::use_and_equip_skill},
      {std::regex("选中(.+?)，点【上阵】"), &GuidePlayer::equip_skill},
      {std::regex("选中(.+?)，点【分配】"), &GuidePlayer::allot_skill},
      {std::regex("点【升级】"), &GuidePlayer::upgrade_skill},
      {std::regex("点【签到】"), &GuidePlayer::sign_in},
      {std::regex("一键出售"), &GuidePlayer::sell_all},
      {std::regex("【自动出售】改为【(.+?)】"), &GuidePlayer::auto_sell},
      {std::regex("点【强化】"), &GuidePlayer::strengthen},
      {std::regex("【每日副本】.*点【(.+?)】"), &GuidePlayer::enter_dungeon},
      {std::regex("【每日副本】再进一次(.+?)。"), &GuidePlayer::enter_dungeon},
      {std::regex("【商店】.*?【(.+?)】页买一(?:张|颗)(.+?)(?:（|。)"), &GuidePlayer::buy},
      {std::regex("【通行证】中(?:再)?领取一份等级奖励"), &GuidePlayer::claim_pass_reward},
      {std::regex("点【通行证】"), &GuidePlayer::view_pass},
      {std::regex("领取一个已达成的成就"), &GuidePlayer::claim_achievement},
      {std::regex("打开【大厅】的【成就】"), &GuidePlayer::view_achievements},
      {std::regex("在【(.+?)】页点(.+?)，点【激活】"), &GuidePlayer::activate_artifact},
      {std::regex("点主界面的【小世界】"), &GuidePlayer::open_small_world},
      {std::regex("翻到【(.+?)】页，点(.+?)，用"), &GuidePlayer::collect},
      {std::regex("翻到【(.+?)】页，用一(?:件|把)绝世(.+?)收集"), &GuidePlayer::collect},
      {std::regex("套装页集齐.*【灵宝】页可炼制绝世(.+?)。"), &GuidePlayer::collect_set},
      {std::regex("点【农庄】，选(.+?)，再点一块空地"), &GuidePlayer::sow},
      {std::regex("【分解】页"), &GuidePlayer::break_down},
      {std::regex("【资源】页选一张配方，点【合成】"), &GuidePlayer::make_in_furnace},
      {std::regex("【灵宠】.*点【(喂养|守护|探险)】"), &GuidePlayer::tend_pet},
      {std::regex("【炼丹】.*?(?:放入(.+?)，|炼一炉(.+?)。)"), &GuidePlayer::brew},
      {std::regex("蓄力|继续战斗"), &GuidePlayer::fight_on},
      {std::regex("^在(.+?)(?:自动战斗，)?(?:击杀|战斗|击败)"), &GuidePlayer::fight_on_map},
  };
  return table;
}

bool GuidePlayer::play(int64_t play_seconds, int64_t most_seconds_per_task) {
  game_.enter(now_.text());
  std::string acted_on;
  int64_t acted_at = 0;
  int64_t task_began = 0;
  while (played_ < play_seconds) {
    const Task current = task();
    const auto [text, claimed] = claim();
    if (claimed) {
      note("task " + current.title);
      task_began = played_ - levelling_;
      acted_on.clear();
      continue;
    }
    if (text.empty()) return true;
    // Raising the hero to the level a task names is play, not waiting, so it does not count here.
    if (const int64_t waited = played_ - levelling_ - task_began; waited > most_seconds_per_task) {
      ADD_FAILURE() << "the guide task " << current.title << " (" << text << ") is still at "
                    << current.progress << "/" << current.goal << " after " << waited << " s";
      return false;
    }
    if (acted_on != current.title || played_ - acted_at >= seconds_between_acts) {
      acted_on = current.title;
      acted_at = played_;
      for (const Step& step : steps()) {
        std::smatch match;
        if (!std::regex_search(text, match, step.pattern)) continue;
        try {
          (this->*step.action)(match);
        } catch (const std::exception&) {
          // What the screen showed tells where the way through it went wrong.
          ADD_FAILURE() << "acting on " << current.title << ", the screen showed:\n"
                        << join(game_.attempt("texts").texts, " | ");
          throw;
        }
        break;
      }
      continue;
    }
    fight(seconds_between_looks);
  }
  return false;
}

std::optional<int64_t> GuidePlayer::time_of(const std::string& milestone) const {
  const auto found = std::ranges::find(times_, milestone, &std::pair<std::string, int64_t>::first);
  if (found == times_.end()) return std::nullopt;
  return found->second;
}

std::string GuidePlayer::report() const {
  std::string lines;
  for (const auto& [name, seconds] : times_) lines += fmt::format("{}\t{}\n", name, seconds);
  return lines + fmt::format("played\t{}\n", played_);
}

void GuidePlayer::note(const std::string& milestone) {
  if (time_of(milestone)) return;
  times_.emplace_back(milestone, played_);
  if (trace_) std::fprintf(stderr, "%lld\t# %s\n", static_cast<long long>(played_), milestone.c_str());
}

void GuidePlayer::go_home() {
  send("confirm");
  send("open panel_bag");
  send("tap panel_bag/close_button");
}

GuidePlayer::Task GuidePlayer::task() {
  go_home();
  const Texts bar = texts("monitor_info");
  if (const auto level_text = std::ranges::find_if(bar, [](const auto& t) { return contains(t, "Lv."); });
      level_text != bar.end())
    level_up_noted(level_in(*level_text));
  static const std::regex shown("^(.*)\\((\\d+)/(\\d+)\\)$");
  std::smatch match;
  const std::string label = bar.empty() ? "" : bar.back();
  if (!std::regex_match(label, match, shown)) return {label};
  return {match[1], parse<int>(match[2].str()), parse<int>(match[3].str())};
}

std::pair<std::string, bool> GuidePlayer::claim() {
  const Answer tapped = send("tap monitor_info/base_task");
  if (has(tapped.toasts, "任务已完成")) return {"", false};
  const Answer boxes = send("confirm");
  // The last task stays on the button once it is paid, and answers so.
  if (has(boxes.toasts, "任务已完成")) return {"", false};
  if (boxes.boxes.empty()) throw std::runtime_error("the guide button opened no box");
  const std::string& text = boxes.boxes[0].text;
  return {text.substr(0, text.find("\n进度")), boxes.boxes.size() > 1};
}

void GuidePlayer::level_up_noted(int level) {
  if (level >= 2) note("first_level");
  for (const int milestone : level_milestones)
    if (level >= milestone) note(fmt::format("level_{}", milestone));
}

int GuidePlayer::level() {
  go_home();
  for (const auto& text : texts("monitor_info/base_info"))
    if (contains(text, "Lv.")) return level_in(text);
  throw std::runtime_error("the status bar shows no level");
}

void GuidePlayer::fight(int seconds) {
  if (map_.empty()) throw std::runtime_error("the guide asks for a fight before it names a map");
  if (!shows(battle)) {
    go_home();
    send("tap panel_main/btn_panel_fight");
    if (!shows(battle)) return_to_battle();
  }
  for (int left = seconds; left > 0;) {
    const int step = played_ < fine_minutes * seconds_per_minute ? std::min(left, fine_seconds) : left;
    send(fmt::format("wait {}", step));
    played_ += step;
    session_ += step;
    left -= step;
    // A map with one boss ends on the main screen once the boss is dead.
    if (!shows(battle)) return_to_battle();
    const std::string statistics = join(texts("panel_fight/Combat_statistics/info"), "");
    if (number_after(statistics, "击杀总数：") > 0) note("first_kill");
    if (number_after(statistics, "装备收益：") > 0) note("first_equipment");
    level_up_noted(level_in(join(texts("panel_fight/panel_role_health/role_name/info"), "")));
    if (session_ >= schedule_.session_seconds) {
      restart();
      return;
    }
  }
}

void GuidePlayer::restart() {
  game_.quit();
  now_ = now_ + session_ + schedule_.away_seconds;
  played_ += schedule_.away_seconds;
  session_ = 0;
  game_.enter(now_.text());
  // On a new day the player signs in, which also starts the day's counts again, once the guide has shown how.
  if (now_.date() != signed_on_ && time_of("task 每日签到")) sign_in({});
  // And, once the guide has shown the pass, claims the daily tasks that the last session finished.
  if (time_of("task 查看通行证")) claim_pass_tasks();
  // The battle does not resume by itself.
  if (!map_.empty()) return_to_battle();
}

std::string GuidePlayer::battle_map() {
  return join(game_.attempt("texts panel_fight/battle_pos/map_name/info").texts, "");
}

bool GuidePlayer::try_map(const std::string& map) {
  send("open panel_map");
  if (!game_.attempt("press " + map).ok) return false;
  if (!game_.attempt("press 进入地图").ok) return false;
  send("confirm");
  return shows(battle);
}

void GuidePlayer::enter_map(const std::string& map) {
  // A map that will not take the hero yet (a missing ticket) is tried again when the task is next acted on.
  if (!try_map(map)) {
    if (!map_.empty()) return_to_battle();
    return;
  }
  std::erase(maps_, map);
  maps_.push_back(map);
  map_ = map;
}

void GuidePlayer::return_to_battle() {
  // The last map fought on, or else the one before it: a map that takes a ticket is entered once per ticket.
  for (auto map = maps_.rbegin(); map != maps_.rend(); ++map) {
    if (!try_map(*map)) continue;
    map_ = *map;
    return;
  }
  throw std::runtime_error("no map that the hero fought on can be entered again");
}

void GuidePlayer::level_up_to(int wanted) {
  const int64_t began = played_;
  while (level() < wanted) fight(seconds_between_looks);
  levelling_ += played_ - began;
}

bool GuidePlayer::open_cell(const std::string& list, const std::string& detail, const std::string& item) {
  for (int cell = 0; cell < most_cells; ++cell) {
    const std::string path = fmt::format("{}/#{}", list, cell);
    if (!shows(path)) return false;
    send("tap " + path);
    if (has(texts(detail), item)) return true;
    send("tap " + detail + "/close_button");
  }
  return false;
}

bool GuidePlayer::open_in_bag(int page, const std::string& item) {
  send("open panel_bag");
  send(fmt::format("tap panel_bag/bg_main/show_bag/btns/#{}", page));
  return open_cell("panel_bag/bg_main/show_bag/Scroll View/Viewport/Content", "panel_equip", item);
}

void GuidePlayer::go_to_map(const std::smatch& match) { enter_map(match[1]); }

void GuidePlayer::go_to_map_after_level(const std::smatch& match) {
  level_up_to(parse<int>(match[1].str()));
  enter_map(match[2]);
}

void GuidePlayer::fight_on_map(const std::smatch& match) {
  if (map_ != match[1].str()) enter_map(match[1]);
}

void GuidePlayer::fight_on_map_after_level(const std::smatch& match) {
  level_up_to(parse<int>(match[1].str()));
  enter_map(match[2]);
}

void GuidePlayer::reach_level(const std::smatch& match) { level_up_to(parse<int>(match[1].str())); }

void GuidePlayer::fight_on(const std::smatch&) {}

void GuidePlayer::wear(const std::smatch& match) {
  if (open_in_bag(0, match[1])) send("press 穿戴");
}

void GuidePlayer::use_material(const std::smatch& match) {
  if (open_in_bag(1, match[1])) send("press 使用");
}

void GuidePlayer::equip_skill(const std::smatch& match) {
  send("open panel_skill");
  send("press " + match[1].str());
  send("press 上阵");
  // The first free place, or else the first.
  const Answer slots = send("tree panel_skill/bg_main/offect_up_skill/attack_skill");
  for (const Json& node : slots.nodes) {
    if (node["text"].text().ends_with("战斗位")) {
      send("tap " + node["path"].text());
      return;
    }
  }
  send("tap panel_skill/bg_main/offect_up_skill/attack_skill/#0");
}

void GuidePlayer::use_and_equip_skill(const std::smatch& match) {
  if (open_in_bag(1, match[1])) send("press 使用");
  equip_skill(match);
}

void GuidePlayer::allot_skill(const std::smatch& match) {
  send("open panel_skill");
  send("press " + match[1].str());
  send("press 分配");
  send("set panel_skill/bg_main/allocation_skill_damage/Slider 1");
  send("tap panel_skill/bg_main/allocation_skill_damage/confirm_btn");
  send("confirm");
}

void GuidePlayer::upgrade_skill(const std::smatch&) {
  send("open panel_skill");
  send("tap panel_skill/bg_main/item_list/list/#0");
  send("press 升级");
  send("confirm");
}

void GuidePlayer::sign_in(const std::smatch&) {
  signed_on_ = (now_ + session_).date();
  send("open signIn");
  send("tap signIn/btn_signln");
  send("confirm");
}

void GuidePlayer::sell_all(const std::smatch&) {
  send("open panel_bag");
  send("press 一键出售");
  send("confirm");
}

void GuidePlayer::auto_sell(const std::smatch& match) {
  send("open panel_setting");
  send("set panel_setting/bg_main/Scroll View/Viewport/Content/#0/Dropdown " + match[1].str());
}

void GuidePlayer::strengthen(const std::smatch&) {
  send("open offect_strengthen");
  send("tap offect_strengthen/btn_strengthen");
  send("confirm");
}

void GuidePlayer::enter_dungeon(const std::smatch& match) {
  send("open Daily_copies");
  if (!shows("Daily_copies")) return;
  send("press " + match[1].str());
  send("confirm");
  // The dungeon is one fight against its boss, which pays by the damage dealt; the battle then goes on where
  // it was, or else the hero goes back to its map.
  for (int waited = 0; waited < most_dungeon_seconds && contains(battle_map(), match[1].str());
       waited += 10) {
    send("wait 10");
    played_ += 10;
    session_ += 10;
  }
  send("confirm");
  if (!map_.empty() && !contains(battle_map(), map_)) return_to_battle();
}

void GuidePlayer::buy(const std::smatch& match) {
  send("open panel_store");
  send("press " + match[1].str());
  send("press " + match[2].str());
  send("tap panel_store/store_item_buy/buy_btn");
  send("tap panel_store/store_item_buy/close_buy");
}

void GuidePlayer::view_pass(const std::smatch&) { send("open panel_pass"); }

void GuidePlayer::claim_pass_tasks() {
  send("open panel_pass");
  // Each finished daily task once: a claimed one shows as finished too, and answers that it is done.
  const Answer rows = send("tree panel_pass/bg_main/task/task_list/Viewport/Content");
  static const std::regex done("(\\d+)/(\\d+)");
  for (const Json& node : rows.nodes) {
    const std::string text = node["text"].text();
    std::smatch count;
    if (!std::regex_search(text, count, done) || parse<int>(count[1].str()) < parse<int>(count[2].str()))
      continue;
    send("tap " + node["path"].text());
    send("confirm");
  }
}

void GuidePlayer::claim_pass_reward(const std::smatch&) {
  claim_pass_tasks();
  for (int row = 0; row < most_cells; ++row) {
    const std::string cell =
        fmt::format("panel_pass/bg_main/Scroll View/Viewport/Content/#{}/info_value", row);
    if (!shows(cell)) return;
    const Answer tapped = send("tap " + cell);
    send("confirm");
    if (has(tapped.toasts, "领取成功") || has(tapped.toasts, "等级不足")) return;
  }
}

void GuidePlayer::view_achievements(const std::smatch&) { send("open panel_achievement"); }

void GuidePlayer::claim_achievement(const std::smatch&) {
  send("open panel_achievement");
  const Answer groups = send("tree panel_achievement/achievementList/Viewport/Content");
  Texts group_names;
  for (const Json& node : groups.nodes)
    if (node["text"].text().ends_with("成就") && !node["path"].text().ends_with("/info"))
      group_names.push_back(node["text"].text());
  for (const auto& group : group_names) {
    send("press " + group);
    const Answer rows = send("tree panel_achievement/achievementList/Viewport/Content");
    static const std::regex done("\\((\\d+)/(\\d+)\\)");
    for (const Json& node : rows.nodes) {
      const std::string text = node["text"].text();
      std::smatch count;
      if (!std::regex_search(text, count, done) ||
          parse<int64_t>(count[1].str()) < parse<int64_t>(count[2].str()))
        continue;
      send("tap " + node["path"].text());
      send("tap panel_achievement/show_offect/btn_list/btn_item");
      send("confirm");
      return;
    }
    send("press " + group);
  }
}

void GuidePlayer::activate_artifact(const std::smatch& match) {
  send("open offect_Artifact");
  send("press " + match[1].str());
  send("press " + match[2].str());
  send("press 激活");
  send("confirm");
  send("open offect_Artifact");
}

void GuidePlayer::open_small_world(const std::smatch&) { send("open panel_smallWorld"); }

void GuidePlayer::open_collection(const std::string& page) {
  send("open panel_collect");
  // The book keeps the last entry's detail open over its pages.
  if (shows("panel_collect/collect_info/close_button")) send("tap panel_collect/collect_info/close_button");
  send("press " + page);
}

void GuidePlayer::collect(const std::smatch& match) {
  open_collection(match[1]);
  if (open_cell("panel_collect/collect_Scroll/Viewport/collect_items", "panel_collect/collect_info",
                match[2]))
    send("tap panel_collect/collect_info/Put_but");
  send("confirm");
}

void GuidePlayer::collect_set(const std::smatch& match) {
  const std::string set = match[1];
  const std::string list = "panel_collect/collect_Scroll/Viewport/collect_items";
  // The pieces of the set that its page of the collection still lacks.
  open_collection(set);
  Texts pieces;
  for (int cell = 0; cell < most_cells && shows(fmt::format("{}/#{}", list, cell)); ++cell) {
    send(fmt::format("tap {}/#{}", list, cell));
    if (!has(texts("panel_collect/collect_info/Put_but"), "已收集"))
      pieces.push_back(join(texts("panel_collect/collect_info/collect_Title"), ""));
    send("tap panel_collect/collect_info/close_button");
  }
  // Each made once in the furnace, where a recipe's cell shows what it makes once chosen.
  send("open Chemical_furnace");
  send("press 灵宝");
  const std::string recipes = "Chemical_furnace/synthesis_Items/Viewport/Content";
  for (int cell = 0; cell < most_cells && shows(fmt::format("{}/#{}", recipes, cell)); ++cell) {
    send(fmt::format("tap {}/#{}", recipes, cell));
    const std::string made = join(texts("Chemical_furnace/material_Items/synthesisinfo"), "");
    if (std::ranges::none_of(pieces, [&](const std::string& piece) { return contains(made, piece + "*"); }))
      continue;
    send("tap Chemical_furnace/material_Items/synthesisButtom");
    send("confirm");
  }
  // Then put into the book one by one.
  for (const std::string& piece : pieces) {
    open_collection(set);
    if (open_cell(list, "panel_collect/collect_info", piece)) send("tap panel_collect/collect_info/Put_but");
    send("confirm");
  }
}

void GuidePlayer::sow(const std::smatch& match) {
  send("open panel_smallWorld");
  send("press 农庄");
  send("set panel_smallWorld/small_World/show_plant/plant_Dropdown " + match[1].str());
  for (int plot = 0; plot < most_cells; ++plot) {
    const std::string path =
        fmt::format("panel_smallWorld/small_World/show_plant/Scroll View/Viewport/Content/#{}", plot);
    if (!shows(path)) return;
    if (has(send("tap " + path).toasts, "播种成功")) return;
  }
}

void GuidePlayer::break_down(const std::smatch&) {
  send("open Chemical_furnace");
  send("press 分解");
  if (!shows("Chemical_furnace/synthesis_Items/Viewport/Content/#0")) return;
  send("tap Chemical_furnace/synthesis_Items/Viewport/Content/#0");
  send("tap Chemical_furnace/material_Items/synthesisButtom");
  send("confirm");
}

void GuidePlayer::make_in_furnace(const std::smatch&) {
  send("open Chemical_furnace");
  send("press 资源");
  send("tap Chemical_furnace/synthesis_Items/Viewport/Content/#0");
  send("tap Chemical_furnace/material_Items/synthesisButtom");
  send("confirm");
}

void GuidePlayer::tend_pet(const std::smatch& match) {
  const std::string pets = "panel_smallWorld/small_World/hatching_progress";
  send("open panel_smallWorld");
  send("press 灵宠");
  // An egg is hatched first, and the pet taken once it is out.
  send("tap " + pets + "/btn_list/#1");
  if (shows(pets + "/Pet_list/Viewport/items/#0")) {
    send("tap " + pets + "/Pet_list/Viewport/items/#0");
    if (shows(pets + "/Pet_info/pet_receive")) send("tap " + pets + "/Pet_info/pet_receive");
    game_.attempt("press 孵化");
    send("confirm");
  }
  send("tap " + pets + "/btn_list/#0");
  if (!shows(pets + "/Pet_list/Viewport/items/#0")) return;
  send("tap " + pets + "/Pet_list/Viewport/items/#0");
  game_.attempt("press " + match[1].str());
  send("confirm");
}

void GuidePlayer::brew(const std::smatch&) {
  // The herbs show as pictures only, so each is tried in every place until the odds name the guide's pill.
  constexpr int places = 4;
  for (int herb = 0; herb < most_cells; ++herb) {
    send("open Alchemy");
    const std::string cell = fmt::format("Alchemy/Scroll View/Viewport/Content/#{}", herb);
    if (!shows(cell)) return;
    for (int place = 0; place < places; ++place) send("tap " + cell);
    if (!shows("Alchemy/offect/show_Success_rate")) continue;
    send("tap Alchemy/offect/show_Success_rate");
    const Answer odds = send("confirm");
    if (odds.boxes.empty() || !contains(odds.boxes[0].text, "天麻丸")) continue;
    send("set Alchemy/Slider 1");
    send("tap Alchemy/confirm");
    // The gathering that follows starts with a tap and ends on its own.
    if (shows("Alchemy/effect_gather/effect/gather")) send("tap Alchemy/effect_gather/effect/gather");
    send("wait 10");
    played_ += 10;
    session_ += 10;
    send("confirm");
    return;
  }
}

}  // namespace yunxu
