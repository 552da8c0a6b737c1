// The shipped content, read through the game's own readers from a real server, checked for what the game
// relies on: names that resolve, sprites that exist, drops that can hit, costs that something yields, and
// lists long enough for the levels that index them. Each failure names its table and row.
#include <fstream>
#include <set>

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/mvc/notify.h"
#include "growth/bag/strengthening.h"
#include "platform/scene/resources.h"
#include "rules/battle/monster_halos.h"
#include "smallworld/farm/farm_rules.h"
#include "support/in_process.h"
#include "support/shell.h"

namespace yunxu {
namespace {

using Save = SumSave;

/// The problems found, each with its table and row (rows count from 1, as their keys do).
class Faults {
 public:
  // index counts from 0, as the loops do, and the text shows it plus one. A list kept in one row
  // of a table is reported with index 0, and a row that ought to exist but does not is reported
  // with the table's size, so it reads as the row just past the end.
  void add(std::string_view table, size_t index, std::string_view key, std::string_view problem) {
    // With "db_map", index 0, key 青石村外 and problem "lists an unknown monster 无名怪" this gives
    // "db_map, row 1 (青石村外): lists an unknown monster 无名怪". NamesTheTableAndRowOfEachFault matches
    // pieces of this text, so a change of wording or punctuation here has to be made there too.
    list_.push_back(fmt::format("{}, row {} ({}): {}", table, index + 1, key, problem));
  }
  /// Shown raw, so that the names read as written.
  std::string text() const { return join(list_, "\n"); }
  // The tests compare this with zero and print text() when it differs, so one run shows every
  // problem collected and not just the first.
  size_t count() const { return list_.size(); }

 private:
  // One entry for each problem in the order found. A row with two problems stands here twice.
  Texts list_;
};

// The name has to be that of an enumerator of currency_unit. Currencies need no row in
// db_stditems, which is why the checks of costs ask for an item or a currency.
bool is_currency(std::string_view name) { return enum_named<currency_unit>(name).has_value(); }

/// The bonus codes that the hero's totals turn into something: the attributes, the element strengths, and the
/// codes of the glory levels.
bool effective_code(int code) {
  // Codes outside the run 0 to 34 that count as read. A new code that the totals start to use has
  // to be added here, or each row giving it is reported by check_names.
  static const std::set<int> others = {100, 103, 106, 107, 116, 506, 508, 520, 521, 522};
  // Code 34 passes and 35 does not, while 100 passes through the set. The value -1, which
  // check_names puts in place of a code that is no number, fails both tests and so is reported.
  return (code >= 0 && code < 35) || others.contains(code);
}

/// What the game yields without a table naming it: the trial tower, breaking down, the dungeons' herbs,
/// the battle pass's tasks.
const std::set<std::string> fixed_yields = {"下品噬心魔种", "万鸦壶", "绝世碎片", "灵物碎片", "命运金币",
                                            "牡丹皮",       "青蒿",   "苦参",     "葛根",     "金银花",
                                            "黄连",         "薄荷",   "决明子",   "芍药",     "菊花",
                                            "桂枝",         "穿心莲", "银翘",     "栀子",     "桑叶"};
/// Items that the rules look up by these names.
const Texts named_items = {
    "下品经验丹",   "中品经验丹",     "上品经验丹",     "下品历练丹", "中品历练丹",    "上品历练丹",
    "下品噬心魔种", "中品噬心魔种",   "万鸦壶",         "绝世碎片",   "灵物碎片",      "命运金币",
    "宠物口粮",     "天麻",           "天麻丸",         "天麻种子",   "无影蝉蜕",      "破军七劫",
    "青冥断刃碎片", "冥君诏令通行证", "龙骸密匙通行证", "缚魂玉",     "血牙狼窟通行证"};

// Each test gets a fresh fixture, so classes and faults start empty. A test calls load_content
// first and then its check. Most checks walk the static tables of Save and append to faults, which
// the test compares with zero at its end. The checks change no table, so several can run one after
// another on one load.
class Content : public DataTest {
 protected:
  /// Reads the configuration and the mails as the game does. False when that ended early.
  bool load_content() {
    // The configuration is read before the mails, and the mails are not asked for when the
    // configuration ended early.
    if (!notify(NotiList::Read_Instace) || !notify(NotiList::Read_Mail)) return false;
    // The class names are gathered once here, because rewards, prizes and mails may give a class
    // by name. Without this step every such reward would count as unknown.
    for (const auto& hero : Save::db_heros) classes.insert(hero.hero_name);
    return true;
  }

  // The result is null when no item has the name. The checks use it both as a yes or no and as the
  // row itself, so they test it before reading a field.
  const Bag_Base_VO* item(std::string_view name) const { return find_item(name); }
  bool is_item_or_currency(std::string_view name) const { return is_currency(name) || item(name); }

  /// A reward string, "name*count*type".
  std::string reward_problem(std::string_view reward) const {
    // The result is the text of the first problem, or an empty string for a good reward.
    // "下品经验丹*5*2" is good when that item exists, while "下品经验丹*0*2" is no reward string, since the
    // count must be at least 1. The number of parts is tested first, as the later tests index
    // them.
    const Texts parts = split(reward, '*');
    if (parts.size() != 3 || !try_parse<int>(parts[1]) || parse<int>(parts[1]) < 1)
      return "is no reward string";
    // The type stays an optional. Comparing an empty one with a number gives false, so a type that
    // is no number passes by the next three lines and is caught by the range test.
    const auto type = try_parse<int>(parts[2]);
    if (type == 2 && !item(parts[0])) return "gives an unknown item " + parts[0];
    if (type == 5 && !classes.contains(parts[0])) return "gives an unknown class " + parts[0];
    if (type == 1 && !item(parts[0])) return "gives an unknown buff " + parts[0];
    // Types 3, 4 and 6 are in range and pass without a look at the name. Types 1 and 2 need an
    // item of that name, and type 5 needs a class.
    if (!type || *type < 1 || *type > 6) return "has an unknown type";
    return "";
  }

  /// Every item that something in the game gives, with what gives it.
  std::map<std::string, std::string> yields() const {
    // Keyed by the name given. It also takes in names of currencies and classes, since several
    // sources mix them with items. That does no harm, because check_yields asks only whether a
    // name it needs is present.
    std::map<std::string, std::string> given;
    // emplace leaves an existing entry alone, so a name keeps its first giver. 万鸦壶, for one, stays
    // with "the rules" even if a map drops it too.
    auto give = [&](const std::string& name, const std::string& by) { given.emplace(name, by); };
    for (const auto& name : fixed_yields) give(name, "the rules");
    for (const auto& map : Save::db_maps) {
      // Drop lines are joined with '&' and read "name a/b name", so the first field is the item.
      // Empty pieces are skipped, and a map with no independent drops adds nothing.
      for (const auto& text : {map.ProfitList, map.Independent_Drop})
        for (const auto& line : split_nonempty(text, '&')) give(split(line, ' ')[0], map.map_name);
    }
    for (const auto& offer : Save::db_stores_list) give(offer.ItemName, "the shop");
    for (const auto& recipe : Save::db_formula_list) give(recipe.formula_result_list.name, "the furnace");
    for (const auto& plant : Save::db_plants) give(plant.HarvestMaterials, "the farm");
    for (const auto& seed : Save::db_seeds) give(seed.pill, "alchemy");
    for (const auto& pet : Save::db_pet) {
      for (const auto& entry : split_nonempty(pet.pet_explore, '&')) give(split(entry, ' ')[0], pet.petName);
    }
    for (const auto& ground : Save::db_pet_explore) {
      for (const auto& entry : split_nonempty(ground.petEvent_reward, '&'))
        give(split(entry, ' ')[0], "expeditions");
    }
    for (const auto& [id, task] : Save::GreenhandGuide_TotalTasks)
      for (const auto& name : task.Award) give(name, "the guide");
    // Sign-in and pass rewards are strings of the form "name*count*type", so the name is what
    // stands before the first '*'.
    for (const auto& day : Save::db_Signins) give(split(day.value, '*')[0], "the sign-in");
    for (const auto& level : Save::db_pass) {
      give(split(level.reward, '*')[0], "the pass");
      give(split(level.uplv_reward, '*')[0], "the pass");
    }
    for (const auto& achievement : Save::db_Achievement_dic) {
      for (const auto& reward : achievement.achievement_rewards) {
        // An achievement's reward is "kind first second". Kind 2 gives an item by name. Kind 1
        // holds a bonus code in the same place, which must not be taken for an item's name.
        const Texts parts = split(reward, ' ');
        if (parts.size() == 3 && parts[0] == "2") give(parts[1], "achievements");
      }
    }
    for (const auto& issue : Save::db_fate_list)
      for (const auto& prize : issue.fate_value_list) give(prize.name, "the fate palace");
    for (const auto* tiers :
         {&Save::db_Accumulatedrewards.pass_list, &Save::db_Accumulatedrewards.signin_list}) {
      // These entries read "kind name count", parted by commas. The name is the second field here,
      // not the first as in drops and expeditions.
      for (const auto& tier : *tiers)
        for (const auto& entry : split_nonempty(tier.reward, ','))
          give(split(entry, ' ')[1], "accumulated rewards");
    }
    for (const auto& mail : Save::Db_Mails)
      for (const auto& [type, names] : mail.mail_dec)
        for (const auto& [name, count] : names) give(name, "mail");
    // The entry of level 0 is tested for being there and for not being empty before its first name
    // is read. That name is a reward of a dungeon and no cost of a level, so it counts as
    // something given.
    if (const auto& world = Save::db_lvs.world_lv_list_dic; world.contains(0) && !world.at(0).empty())
      give(world.at(0).front().first, "the 魔种 dungeon");
    return given;
  }

  // Two ways of reporting meet here. An empty table fails the test directly, while a mail that
  // could not be read goes into faults, where the test finds it afterwards.
  void check_tables_load() {
    // ASSERT_TRUE leaves this method only, not the test that called it. It has to stand in a
    // method that returns void.
    ASSERT_TRUE(Save::configured);
    // Some tables are read into several lists, and one list then stands for the table: the hero's
    // levels for db_lv, the first group of buttons for db_hall and the pass tiers for
    // db_accumulatedrewards.
    const std::pair<const char*, size_t> tables[] = {
        {"db_monster", Save::db_monsters.size()},
        {"db_stditems", Save::db_stditems.size()},
        {"db_magic", Save::db_skills.size()},
        {"db_map", Save::db_maps.size()},
        {"db_heros", Save::db_heros.size()},
        {"db_setting", Save::db_sttings.size()},
        {"db_artifact", Save::db_Artifacts.size()},
        {"db_pass", Save::db_pass.size()},
        {"db_plant", Save::db_plants.size()},
        {"db_pet", Save::db_pet.size()},
        {"db_pet_explore", Save::db_pet_explore.size()},
        {"db_achieve", Save::db_Achievement_dic.size()},
        {"db_store", Save::db_stores_list.size()},
        {"db_seed", Save::db_seeds.size()},
        {"db_collect", Save::db_collect_vo.size()},
        {"db_signin", Save::db_Signins.size()},
        {"db_pars", Save::db_pars.size()},
        {"db_basetask", Save::GreenhandGuide_TotalTasks.size()},
        {"db_fate", Save::db_fate_list.size()},
        {"db_vip", Save::db_vip_list.size()},
        {"db_formula", Save::db_formula_list.size()},
        {"db_weather", Save::db_weather_list.size()},
        {"db_suit", Save::db_suits.size()},
        {"db_dec", Save::db_dec.size()},
        {"db_lv", Save::db_lvs.hero_lv_list.size()},
        {"db_hall", Save::db_halls.otainlist_btn.size()},
        {"db_accumulatedrewards", Save::db_Accumulatedrewards.pass_list.size()},
        {"server_mail", Save::Db_Mails.size()}};
    // EXPECT_GT goes on after a failure, so all the empty tables are named in one run.
    for (const auto& [table, rows] : tables) EXPECT_GT(rows, 0u) << table << " is empty";
    // The reader leaves its complaint in the mail's own fault field. An empty text there means
    // that the mail was read without one.
    for (size_t i = 0; i < Save::Db_Mails.size(); ++i)
      if (!Save::Db_Mails[i].fault.empty())
        faults.add("server_mail", i, Save::Db_Mails[i].dec, Save::Db_Mails[i].fault);
  }

  // Follows the references from table to table by name or number. Nothing stops at the first
  // problem: each section adds what it finds and goes on. Class names come from load_content, so
  // that has to run before.
  void check_names() {
    for (size_t i = 0; i < Save::db_stditems.size(); ++i) {
      const auto& row = Save::db_stditems[i];
      // kind() is empty when StdMode is not a name it knows. Such a row is still checked for its
      // set below, but it cannot count as a book.
      if (!row.kind())
        faults.add("db_stditems", i, row.Name, "StdMode " + row.StdMode + " is no kind of item");
      // A suit of 0 means that the item belongs to no set. For the others the name must agree as
      // well as the number, since the collection pages further down compare suit_name and not
      // suit.
      if (row.suit != 0) {
        const auto* set =
            ArrayHelper::Find(Save::db_suits, [&](const db_suit_vo& s) { return s.suit_type == row.suit; });
        if (!set)
          faults.add("db_stditems", i, row.Name, fmt::format("set {} has no db_suit row", row.suit));
        else if (set->suit_name != row.suit_name)
          faults.add("db_stditems", i, row.Name, "suit_name differs from its set's");
      }
      const auto kind = row.kind();
      // A book and its skill are tied by having the same name. This direction finds books that
      // teach nothing, and the loop over db_skills finds skills that lack a book.
      const bool book = kind == EquipConfigTypeList::秘笈 || kind == EquipConfigTypeList::战斗技能 ||
                        kind == EquipConfigTypeList::特殊技能;
      if (book && !ArrayHelper::Find(Save::db_skills,
                                     [&](const base_skill_vo& s) { return s.skillname == row.Name; }))
        faults.add("db_stditems", i, row.Name, "is a book of no skill");
    }
    for (size_t i = 0; i < Save::db_skills.size(); ++i) {
      const auto& skill = Save::db_skills[i];
      const auto* book = item(skill.skillname);
      // The array is indexed by skill_type, and slot 0 is only a filler so that types 1, 2 and 3
      // meet 战斗技能, 秘笈 and 特殊技能. The order of the entries therefore matters.
      const std::optional<EquipConfigTypeList> kinds[] = {std::nullopt, EquipConfigTypeList::战斗技能,
                                                          EquipConfigTypeList::秘笈,
                                                          EquipConfigTypeList::特殊技能};
      if (skill.skill_life != 100 && (skill.skill_life < 1 || skill.skill_life > 5))
        faults.add("db_magic", i, skill.skillname, "has no element 1-5 nor 100 for none");
      // The range test has to come first. The next branch uses skill_type as an index into the
      // four entries of kinds, and a type of 4 would read past the end.
      if (skill.skill_type < 1 || skill.skill_type > 3)
        faults.add("db_magic", i, skill.skillname, "has no skill_type 1-3");
      else if (!book || book->kind() != kinds[skill.skill_type])
        faults.add("db_magic", i, skill.skillname, "has no book of its kind");
      // The skills that this one grants are named as well, and each name needs a row of its own in
      // db_skills.
      for (const auto& [level, name] : skill.skill_need_state)
        if (!ArrayHelper::Find(Save::db_skills, [&](const base_skill_vo& s) { return s.skillname == name; }))
          faults.add("db_magic", i, skill.skillname, "grants an unknown skill " + name);
      // Codes and values are lists that belong together by position, so three codes with two
      // values would leave a code without its number.
      if (skill.skill_open_type.size() != skill.skill_open_value.size() ||
          skill.skill_pos_type.size() != skill.skill_pos_value.size())
        faults.add("db_magic", i, skill.skillname, "has bonus codes and values of different counts");
    }
    // insert reports whether the name was new. The first map with a name passes and each later one
    // with the same name is reported.
    std::set<std::string> map_names;
    for (size_t i = 0; i < Save::db_maps.size(); ++i) {
      const auto& map = Save::db_maps[i];
      if (!map_names.insert(map.map_name).second)
        faults.add("db_map", i, map.map_name, "has the name of another map");
      // Monsters are listed by show_name with blanks between them, so a show_name cannot itself
      // hold a blank. The link must hold both ways: the name finds a monster, and that monster's
      // index is the number of this map.
      for (const auto& name : split_nonempty(map.monster_list, ' ')) {
        const auto* monster =
            ArrayHelper::Find(Save::db_monsters, [&](const crtMaxHeroVO& m) { return m.show_name == name; });
        if (!monster)
          faults.add("db_map", i, map.map_name, "lists an unknown monster " + name);
        else if (monster->index != map.map_index)
          faults.add("db_map", i, map.map_name, name + " belongs to another map");
      }
      // An empty need_Required means that the map takes no ticket. The first half of the test
      // keeps such maps from being looked up under an empty name.
      if (!map.need_Required.empty() && !item(map.need_Required))
        faults.add("db_map", i, map.map_name, "takes an unknown ticket " + map.need_Required);
    }
    // The other direction of the link: a monster whose index is the number of no map at all. It
    // does not ask whether that map also lists the monster.
    for (size_t i = 0; i < Save::db_monsters.size(); ++i) {
      const auto& monster = Save::db_monsters[i];
      if (!ArrayHelper::Find(Save::db_maps,
                             [&](const user_map_vo& m) { return m.map_index == monster.index; }))
        faults.add("db_monster", i, monster.show_name, "belongs to no map");
    }
    for (size_t i = 0; i < Save::db_collect_vo.size(); ++i) {
      const auto& entry = Save::db_collect_vo[i];
      const auto* row = item(entry.Name);
      // StdMode of a collection entry names either a set or a kind of equipment. A set's page is
      // compared with the item's suit_name, any other page with the item's own StdMode.
      const bool set_page = enum_named<suit_Type>(entry.StdMode).has_value();
      if (!row)
        faults.add("db_collect", i, entry.Name, "is no item");
      else if (set_page ? row->suit_name != entry.StdMode : row->StdMode != entry.StdMode)
        faults.add("db_collect", i, entry.Name,
                   "stands on the page " + entry.StdMode + " that is not its own");
      // This stands apart from the chain above, so an entry can be reported twice: once for not
      // fitting its page and once because the page itself is unknown.
      if (!set_page && !enum_named<EquipTypeList>(entry.StdMode))
        faults.add("db_collect", i, entry.Name, "names no page " + entry.StdMode);
      if (entry.bonuses_types.size() != entry.bonuses_values.size())
        faults.add("db_collect", i, entry.Name, "has bonus codes and values of different counts");
    }
    for (size_t i = 0; i < Save::db_Artifacts.size(); ++i) {
      const auto& artifact = Save::db_Artifacts[i];
      // Both cost lists go through the same tests, and each must hold at least one cost.
      for (const auto* costs : {&artifact.Artifact_open_needs, &artifact.arrifact_needs}) {
        if (costs->empty()) faults.add("db_artifact", i, artifact.arrifact_name, "has no cost");
        for (const auto& cost : *costs) {
          // A cost reads "name count". The tests run from left to right, so the second field is
          // parsed only once there are known to be two.
          const Texts parts = split(cost, ' ');
          if (parts.size() != 2 || !try_parse<int>(parts[1]) || !is_item_or_currency(parts[0]))
            faults.add("db_artifact", i, artifact.arrifact_name, "has a bad cost " + cost);
        }
      }
      for (const auto& effect : artifact.arrifact_effects) {
        // An effect is three whole numbers parted by blanks. Only its form is judged here. The
        // first number is a bonus code, which is looked at near the end of this method.
        const Texts parts = split(effect, ' ');
        if (parts.size() != 3 ||
            !std::ranges::all_of(parts, [](const auto& p) { return try_parse<int>(p).has_value(); }))
          faults.add("db_artifact", i, artifact.arrifact_name, "has a bad effect " + effect);
      }
    }
    for (size_t i = 0; i < Save::db_pet.size(); ++i) {
      const auto& pet = Save::db_pet[i];
      const auto* egg = item(pet.petEggsName);
      if (!egg || egg->kind() != EquipConfigTypeList::宠物蛋)
        faults.add("db_pet", i, pet.petName, "has no egg item");
      // Each of the two lists must have exactly 30 numbers, neither fewer nor more.
      for (const auto* list : {&pet.crate_values, &pet.up_values})
        if (list->size() != 30) faults.add("db_pet", i, pet.petName, "has a stat list without 30 numbers");
      for (const auto& entry : split_nonempty(pet.pet_explore, '&')) {
        // An entry reads "name something a/b". The number of fields is tested before the first and
        // third are read, and the third must split into two parts at the slash.
        const Texts parts = split(entry, ' ');
        if (parts.size() != 3 || !item(parts[0]) || split(parts[2], '/').size() != 2)
          faults.add("db_pet", i, pet.petName, "gathers badly: " + entry);
      }
    }
    for (size_t i = 0; i < Save::db_pet_explore.size(); ++i) {
      const auto& ground = Save::db_pet_explore[i];
      for (const auto& entry : split_nonempty(ground.petEvent_reward, '&')) {
        const Texts parts = split(entry, ' ');
        // kind stays empty unless there are exactly four fields. An empty kind matches none of the
        // cases below, so known is then false, and the test after it stops before it reads the
        // third field. Kind 4 passes without a look at the name.
        const auto kind = parts.size() == 4 ? try_parse<int>(parts[3]) : std::nullopt;
        const bool known = kind == 1   ? item(parts[0]) != nullptr
                           : kind == 2 ? is_currency(parts[0])
                           : kind == 3 ? classes.contains(parts[0])
                                       : kind == 4;
        if (!known || split(parts[2], '/').size() != 2)
          faults.add("db_pet_explore", i, ground.petExploreMapName, "rewards badly: " + entry);
      }
    }
    for (size_t i = 0; i < Save::db_plants.size(); ++i) {
      const auto& plant = Save::db_plants[i];
      const auto* seed = item(plant.plantName);
      if (!seed || seed->kind() != EquipConfigTypeList::种子)
        faults.add("db_plant", i, plant.plantName, "is no seed");
      if (!item(plant.HarvestMaterials)) faults.add("db_plant", i, plant.plantName, "yields an unknown item");
      // The loss is taken off the harvest, so a harvest of 5 with a loss of 5 leaves nothing and
      // is reported, while 6 with 5 passes.
      if (plant.harvestnumber <= plant.lossnumber)
        faults.add("db_plant", i, plant.plantName, "yields nothing");
    }
    // Herbs are checked from the side of the items here, and the next loop checks db_seed from its
    // own side. Together they keep the two tables in step.
    for (size_t i = 0; i < Save::db_stditems.size(); ++i) {
      const auto& row = Save::db_stditems[i];
      if (row.kind() == EquipConfigTypeList::炼丹材料 &&
          !ArrayHelper::Find(Save::db_seeds, [&](const db_seed_vo& s) { return s.seed_name == row.Name; }))
        faults.add("db_stditems", i, row.Name, "is a herb without a db_seed row");
    }
    for (size_t i = 0; i < Save::db_seeds.size(); ++i) {
      const auto& seed = Save::db_seeds[i];
      if (!item(seed.seed_name)) faults.add("db_seed", i, seed.seed_name, "is no item");
      if (!item(seed.pill)) faults.add("db_seed", i, seed.seed_name, "yields an unknown pill " + seed.pill);
      // The effect of a pill is two whole numbers with a blank between them.
      const Texts effect = split(seed.pill_effect, ' ');
      if (effect.size() != 2 || !try_parse<int>(effect[0]) || !try_parse<int>(effect[1]))
        faults.add("db_seed", i, seed.seed_name, "has a bad pill_effect");
      if (seed.seed_formula.empty() || seed.Weight <= 0)
        faults.add("db_seed", i, seed.seed_name, "has no formula or weight");
    }
    for (size_t i = 0; i < Save::db_formula_list.size(); ++i) {
      const auto& recipe = Save::db_formula_list[i];
      // A recipe has no name of its own, so its result serves as the key in each report.
      const auto& result = recipe.formula_result_list;
      for (const auto& [name, count] : recipe.formula_need_list)
        if (!is_item_or_currency(name) || count < 1)
          faults.add("db_formula", i, result.name, "needs an unknown " + name);
      const auto* made = item(result.name);
      // Three cases in order. Tab 4 must make a piece of equipment. Elsewhere a result of type 2
      // must be an item. Anything else is written out as "name*count*type" and put to
      // reward_problem, so it follows the same rules as the sign-in rewards.
      if (recipe.formula_type == 4 ? !made || !made->is_equipment()
          : result.type == 2
              ? !made
              : reward_problem(fmt::format("{}*{}*{}", result.name, result.count, result.type)) != "")
        faults.add("db_formula", i, result.name, "makes something that is not there");
      // The tabs in use are 1, 2, 4 and 5. check_breadth asks for at least one recipe on each of
      // the same four, so a change of tabs touches both places.
      if (recipe.formula_type < 1 || recipe.formula_type > 5 || recipe.formula_type == 3)
        faults.add("db_formula", i, result.name, "stands on no recipe tab");
    }
    // These two offers are sold under names that are no items. Another offer of this sort has to
    // be added here, or it is reported as no item.
    const std::set<std::string> packs = {"1亿灵珠", "2000历练值"};
    for (size_t i = 0; i < Save::db_stores_list.size(); ++i) {
      const auto& offer = Save::db_stores_list[i];
      if (!item(offer.ItemName) && !packs.contains(offer.ItemName))
        faults.add("db_store", i, offer.ItemName, "is no item");
      // An offer can be paid for with a currency or with an item, so both are accepted as its
      // unit.
      if (!is_item_or_currency(offer.unit))
        faults.add("db_store", i, offer.ItemName, "is paid in an unknown " + offer.unit);
      if (offer.store_Type < 1 || offer.store_Type > 5)
        faults.add("db_store", i, offer.ItemName, "stands on no tab");
    }
    for (size_t i = 0; i < Save::db_Signins.size(); ++i)
      if (auto problem = reward_problem(Save::db_Signins[i].value); !problem.empty())
        faults.add("db_signin", i, Save::db_Signins[i].value, problem);
    for (size_t i = 0; i < Save::db_pass.size(); ++i) {
      // A pass level has two rewards, and both are checked. The reward text itself is the key,
      // which tells them apart within the row.
      for (const auto& reward : {Save::db_pass[i].reward, Save::db_pass[i].uplv_reward})
        if (auto problem = reward_problem(reward); !problem.empty())
          faults.add("db_pass", i, reward, problem);
    }
    for (size_t i = 0; i < Save::db_Achievement_dic.size(); ++i) {
      const auto& achievement = Save::db_Achievement_dic[i];
      if (!enum_named<Achieve_collect>(achievement.achievement_value))
        faults.add("db_achieve", i, achievement.achievement_value, "follows no counter");
      // Needs, rewards and titles are matched by position, one of each for a stage, so the three
      // lists must have the same length.
      if (achievement.achievement_needs.size() != achievement.achievement_rewards.size() ||
          achievement.achievement_needs.size() != achievement.achievement_show_lv.size())
        faults.add("db_achieve", i, achievement.achievement_value, "has stages of different counts");
      for (const auto& reward : achievement.achievement_rewards) {
        const Texts parts = split(reward, ' ');
        // The first field picks the case. "1 3 5" gives a bonus and needs a code that something
        // reads, here 3. "2 下品经验丹 5" gives an item, which must exist. Any other first field is
        // bad, and in both cases the third field must be a number.
        const bool good = parts.size() == 3 && try_parse<int>(parts[2]) &&
                          (parts[0] == "1" ? try_parse<int>(parts[1]) && effective_code(parse<int>(parts[1]))
                                           : parts[0] == "2" && item(parts[1]));
        if (!good) faults.add("db_achieve", i, achievement.achievement_value, "rewards badly: " + reward);
      }
    }
    for (size_t i = 0; i < Save::db_fate_list.size(); ++i) {
      for (const auto& prize : Save::db_fate_list[i].fate_value_list) {
        // Kinds 1, 2 and 3 are items, currencies and classes, and any other kind is unknown.
        // Weight and stock must each be at least 1, so a prize that could not be drawn is reported
        // as well.
        const bool known = prize.kind == 1   ? item(prize.name) != nullptr
                           : prize.kind == 2 ? is_currency(prize.name)
                                             : prize.kind == 3 && classes.contains(prize.name);
        if (!known || prize.weight < 1 || prize.stock < 1)
          faults.add("db_fate", i, prize.name, "is a bad prize");
      }
    }
    // The names that kind 3 of the accumulated rewards may give. They are no items, and
    // check_sprites asks for their icons by the same two names, so a new pack has to be added in
    // both places.
    const std::set<std::string> gift_packs = {"次数福利礼包", "新手福利礼包"};
    for (const auto* tiers :
         {&Save::db_Accumulatedrewards.pass_list, &Save::db_Accumulatedrewards.signin_list}) {
      for (size_t i = 0; i < tiers->size(); ++i) {
        for (const auto& entry : split_nonempty((*tiers)[i].reward, ',')) {
          const Texts parts = split(entry, ' ');
          const bool known = parts.size() == 3 && try_parse<int>(parts[2]) &&
                             (parts[0] == "1"   ? item(parts[1]) != nullptr
                              : parts[0] == "2" ? is_currency(parts[1])
                                                : parts[0] == "3" && gift_packs.contains(parts[1]));
          // The index is 0 for each entry because the tiers are lists inside a row. The entry's
          // own text is the key and is what leads to the spot.
          if (!known) faults.add("db_accumulatedrewards", 0, entry, "is a bad reward");
        }
      }
    }
    for (size_t i = 0; i < Save::db_weather_list.size(); ++i) {
      const auto& weather = Save::db_weather_list[i];
      // A weather may change the elements 1 to 5. The value 100 that a skill uses for having no
      // element is not accepted here.
      for (const auto& [element, value] : weather.life_value_list)
        if (element < 1 || element > 5) faults.add("db_weather", i, weather.weather_type, "names no element");
    }
    const auto& hall = Save::db_halls;
    // The button at a position opens the window at the same position, in each of the three groups.
    // A caption too many would leave a button without a window.
    if (hall.otainlist_btn.size() != hall.otainpanel.size() ||
        hall.maplist_btn.size() != hall.mappanel.size() || hall.herolist_btn.size() != hall.heropanel.size())
      faults.add("db_hall", 0, "hall", "has captions and windows of different counts");
    for (size_t i = 0; i < Save::Db_Mails.size(); ++i) {
      // Type 1 gives currencies, 2 items and 4 classes. Names under any other type are not looked
      // at.
      for (const auto& [type, names] : Save::Db_Mails[i].mail_dec)
        for (const auto& [name, count] : names)
          if ((type == 1 && !is_currency(name)) || (type == 2 && !item(name)) ||
              (type == 4 && !classes.contains(name)))
            faults.add("server_mail", i, name, "is an unknown attachment");
    }
    // Bonus codes that nothing reads would show a bonus that does nothing.
    auto codes = [&](std::string_view table, size_t i, std::string_view key, const auto& list) {
      // The list can be of any kind that yields integers. Rows with a single code pass a vector of
      // one, so that this one loop serves them all.
      for (int code : list)
        if (!effective_code(code))
          faults.add(table, i, key, fmt::format("gives the bonus code {} that nothing reads", code));
    };
    for (size_t i = 0; i < Save::db_skills.size(); ++i) {
      codes("db_magic", i, Save::db_skills[i].skillname, Save::db_skills[i].skill_open_type);
      codes("db_magic", i, Save::db_skills[i].skillname, Save::db_skills[i].skill_pos_type);
    }
    for (size_t i = 0; i < Save::db_Artifacts.size(); ++i)
      for (const auto& effect : Save::db_Artifacts[i].arrifact_effects)
        codes("db_artifact", i, Save::db_Artifacts[i].arrifact_name,
              std::vector{try_parse<int>(split(effect, ' ')[0]).value_or(-1)});
    for (size_t i = 0; i < Save::db_collect_vo.size(); ++i)
      codes("db_collect", i, Save::db_collect_vo[i].Name, Save::db_collect_vo[i].bonuses_types);
    for (size_t i = 0; i < Save::db_suits.size(); ++i)
      for (const auto& bonus : Save::db_suits[i].suit_list)
        codes("db_suit", i, Save::db_suits[i].suit_name, std::vector{bonus.code});
    // The bonuses are kept by issue and then by position. Neither is part of the report, which
    // names only the code.
    for (const auto& [issue, milestones] : Save::db_Accumulatedrewards.fate_dic)
      for (const auto& [position, bonus] : milestones)
        codes("db_accumulatedrewards", 0, "fate_value", std::vector{bonus.code});
    for (size_t i = 0; i < Save::db_seeds.size(); ++i)
      codes("db_seed", i, Save::db_seeds[i].pill, std::vector{Save::db_seeds[i].dicdictionary_index});
    // These names come from the rules and not from a table, so there is no row to point at. The
    // size is passed as the index, and with 300 items the report says row 301.
    for (const auto& name : named_items)
      if (!item(name))
        faults.add("db_stditems", Save::db_stditems.size(), name, "is missing; the rules look it up");
  }

  // Judges each drop line by its form, its names and its chance. Whether enough things drop is
  // left to check_yields.
  void check_drops() {
    for (size_t i = 0; i < Save::db_maps.size(); ++i) {
      const auto& map = Save::db_maps[i];
      // Every kill rolls the main drops, so a map without them would roll an empty list.
      if (split_nonempty(map.ProfitList, '&').empty())
        faults.add("db_map", i, map.map_name, "has no main drops");
      // The main drops are capped at b / 10 with no 装备爆率 bonus; the independent drops hit as written.
      for (const auto& [text, capped] :
           {std::pair{map.ProfitList, true}, std::pair{map.Independent_Drop, false}}) {
        for (const auto& line : split_nonempty(text, '&')) {
          const Texts fields = split(line, ' ');
          // The chance is split only when the line has three fields, and a and b are filled only
          // when it has two parts. All forms of a malformed line therefore end as an empty a or b.
          const Texts chance = fields.size() == 3 ? split(fields[1], '/') : Texts{};
          const auto a = chance.size() == 2 ? try_parse<int>(chance[0]) : std::nullopt;
          const auto b = chance.size() == 2 ? try_parse<int>(chance[1]) : std::nullopt;
          // The first branch has to stay first, because the last one reads the values of a and b.
          // The cap uses whole-number division: a main drop of 1/5 gives 5 / 10 = 0 and can never
          // hit, 1/10 gives 1 and passes, and 1/5 among the independent drops is fine.
          if (!a || !b)
            faults.add("db_map", i, map.map_name, "has a malformed drop line " + line);
          else if (fields[0] != fields[2])
            faults.add("db_map", i, map.map_name, "names two items in " + line);
          else if (!item(fields[0]))
            faults.add("db_map", i, map.map_name, "drops an unknown item " + fields[0]);
          else if (*a < 1 || *b < 1 || (capped && *b / 10 < 1))
            faults.add("db_map", i, map.map_name, "can never drop " + line);
        }
      }
    }
  }

  // Where check_names asks whether a name exists, this asks whether a player can come by it. It
  // does not follow chains: a recipe's result counts as given even if one of its ingredients is
  // not, though that ingredient is then reported itself.
  void check_yields() {
    const auto given = yields();
    // Currencies count as obtainable without a source. Everything else must be a key of the map
    // that yields() built.
    auto obtainable = [&](const std::string& name) { return is_currency(name) || given.contains(name); };
    // Every item needs a giver, not just those that serve as a cost. A new item without a drop,
    // offer, recipe or other source fails here.
    for (size_t i = 0; i < Save::db_stditems.size(); ++i)
      if (!obtainable(Save::db_stditems[i].Name))
        faults.add("db_stditems", i, Save::db_stditems[i].Name, "is given by nothing");
    for (size_t i = 0; i < Save::db_maps.size(); ++i) {
      const auto& map = Save::db_maps[i];
      if (!map.need_Required.empty() && !obtainable(map.need_Required))
        faults.add("db_map", i, map.map_name, "takes a ticket that nothing gives");
    }
    for (size_t i = 0; i < Save::db_Artifacts.size(); ++i) {
      const auto& artifact = Save::db_Artifacts[i];
      for (const auto* costs : {&artifact.Artifact_open_needs, &artifact.arrifact_needs})
        for (const auto& cost : *costs)
          if (!obtainable(split(cost, ' ')[0]))
            faults.add("db_artifact", i, artifact.arrifact_name, "costs what nothing gives");
    }
    for (size_t i = 0; i < Save::db_formula_list.size(); ++i)
      for (const auto& [name, count] : Save::db_formula_list[i].formula_need_list)
        if (!obtainable(name)) faults.add("db_formula", i, name, "is needed but given by nothing");
    for (size_t i = 0; i < Save::db_stores_list.size(); ++i)
      if (!obtainable(Save::db_stores_list[i].unit))
        faults.add("db_store", i, Save::db_stores_list[i].unit, "pays with what nothing gives");
    // This walks level 0 as well, whose first name yields() counts as given.
    for (const auto& [level, costs] : Save::db_lvs.world_lv_list_dic)
      for (const auto& [name, count] : costs)
        if (!obtainable(name))
          faults.add("db_lv", 0, name, fmt::format("small-world level {} costs what nothing gives", level));
    for (size_t i = 0; i < Save::db_pet.size(); ++i)
      if (!obtainable(Save::db_pet[i].petEggsName))
        faults.add("db_pet", i, Save::db_pet[i].petName, "hatches from an egg nothing gives");
  }

  // Several lists are indexed by a level or an enumerator, so a list that is too short would be
  // read past its end. Each check compares a length with the largest index in use.
  void check_level_lists() {
    const auto& levels = Save::db_lvs;
    // The highest level that a map asks for sets the length of the hero's list, which must reach
    // twice that level. The list starts at level 0, so a top level of 50 needs index 100 and thus
    // 101 entries.
    int top_level = 0;
    for (const auto& map : Save::db_maps) top_level = std::max(top_level, map.need_lv);
    // The hero outgrows the last map; the dungeons read the entry of the hero's level.
    if (levels.hero_lv_list.size() <= size_t(top_level) * 2)
      faults.add("db_lv", 0, "hero_lv_exp", fmt::format("ends at level {}", levels.hero_lv_list.size() - 1));
    // Starts at 2, so level 1 is the lowest that others are compared with and entry 0 is left out.
    // Equal costs are reported too, since each level must need strictly more.
    for (size_t n = 2; n < levels.hero_lv_list.size(); ++n)
      if (levels.hero_lv_list[n] <= levels.hero_lv_list[n - 1])
        faults.add("db_lv", 0, "hero_lv_exp", fmt::format("level {} needs no more than level {}", n, n - 1));
    // The levels count from 0, so five entries are levels 0 to 4. Both lists must then have six
    // numbers, one beyond the last level in the dictionary.
    const size_t world_levels = levels.world_lv_list_dic.size();
    if (levels.world_offect_list.size() < world_levels + 1 ||
        levels.word_lv_max_value.size() < world_levels + 1)
      faults.add("db_lv", 0, "world_offect_list", "is shorter than the small world's levels");
    // A limit of zero or below would leave no room at all, so each of the three must be positive.
    const std::pair<Limit, const char*> limits[] = {{Limit::bag_capacity, "the bag"},
                                                    {Limit::warehouse_capacity, "the warehouse"},
                                                    {Limit::chest_charge, "the supreme chest"}};
    for (const auto& [limit, what] : limits)
      if (Save::limit(limit) <= 0)
        faults.add("db_lv", 0, "limitation_value", fmt::format("gives no limit of {}", what));
    // There must be at least one cap for each enumerator of currency_unit. Adding a currency
    // without lengthening this list fails here.
    if (Save::base_settin_uint.size() < enum_values<currency_unit>().size())
      faults.add("db_lv", 0, "unit_value", "does not cap every currency");
    // The options are indexed from 0, so eight rows are needed for index 7.
    if (Save::db_sttings.size() < 8)
      faults.add("db_setting", Save::db_sttings.size(), "", "lacks the options up to 7");
    for (size_t i = 0; i < Save::db_heros.size(); ++i) {
      const auto& hero = Save::db_heros[i];
      // crate_value must have exactly 30 numbers, while the other two may be longer.
      if (hero.crate_value.size() != 30 || hero.up_base_value.size() < 30 || hero.up_value.size() < 30)
        faults.add("db_heros", i, hero.hero_name, "has value lists without 30 numbers");
    }
    // Strengthening goes to need_lv / 10 + 3 and its cost table ends at 14.
    for (size_t i = 0; i < Save::db_stditems.size(); ++i)
      if (Save::db_stditems[i].is_equipment() && Save::db_stditems[i].need_lv >= 120)
        faults.add("db_stditems", i, Save::db_stditems[i].Name, "strengthens past the cost table");
    // For rows with pass_index 0 the level must equal the row's position, counted from 0. They
    // therefore have to stand at the head of the table without gaps, as rows of another pass
    // before them would shift the positions.
    for (size_t i = 0; i < Save::db_pass.size(); ++i)
      if (Save::db_pass[i].pass_index == 0 && Save::db_pass[i].lv != int(i))
        faults.add("db_pass", i, Save::db_pass[i].reward, "stands out of level order");
  }

  /// A piece of equipment is of the level it is made for: its card asks for it, its synthesis costs by it and
  /// ten worn 绝世 pieces add the lowest of it to each element.
  void check_equipment_levels() {
    const auto& ceilings = Save::db_lvs.word_lv_max_value;
    // Entry 1 is what a small world of level 1 holds. When the list is too short the ceiling is 0,
    // and any piece with a cost above nothing is reported.
    const int first_ceiling = ceilings.size() > 1 ? ceilings[1] : 0;
    for (size_t i = 0; i < Save::db_stditems.size(); ++i) {
      const auto& row = Save::db_stditems[i];
      if (!row.is_equipment()) continue;
      if (row.equip_lv != row.need_lv)
        faults.add("db_stditems", i, row.Name,
                   fmt::format("equip_lv {} differs from need_lv {}", row.equip_lv, row.need_lv));
      // The comparison leans on the order in which EquipConfigTypeList declares its kinds: those
      // up to and including 靴子 are synthesised, and 披风 is added by name. A new kind put before 靴子
      // would fall under the check too.
      const bool synthesised =
          *row.kind() <= EquipConfigTypeList::靴子 || row.kind() == EquipConfigTypeList::披风;
      // A cost equal to the ceiling still passes. A piece of level 200 costs 4500, which is too
      // much for a ceiling of 3050.
      if (synthesised && synthesis_cost(row.equip_lv) > first_ceiling)
        faults.add("db_stditems", i, row.Name,
                   fmt::format("synthesis costs {} 灵气, more than a new small world holds ({})",
                               synthesis_cost(row.equip_lv), first_ceiling));
    }
  }

  /// The small world can climb every level on its own 灵气: a world without glory holds what its next level
  /// costs, and each level asks from about an hour to a day of the level's pay, and no less than the one
  /// below.
  void check_world_climb() {
    const auto& levels = Save::db_lvs;
    // A level past the end of a list reads as 0, so a short list shows up as a fault in the
    // figures. The result is 64 bits wide, which keeps the product of a minute's pay and a day's
    // minutes from overflowing an int.
    const auto at = [](const std::vector<int>& list, int level) {
      return level < count_of(list) ? int64_t(list[size_t(level)]) : int64_t(0);
    };
    // What the level before this one cost. It starts at 0, so level 1 has nothing to fall short
    // of. The comparison needs the levels to come in rising order.
    int64_t below = 0;
    for (const auto& [level, costs] : levels.world_lv_list_dic) {
      // Level 0's piece names the 魔种 dungeon's reward: no world is raised from it.
      if (level < 1) continue;
      // Adds up the 灵气 among the level's costs and leaves out other goods. A level that asks only
      // for 灵珠 therefore counts as 0 and is reported as too cheap whenever its pay is above
      // nothing.
      int64_t energy = 0;
      for (const auto& [name, count] : costs)
        if (name == enum_name(currency_unit::灵气)) energy += count;
      // The two figures are read at the level that is being paid for. With a pay of 11 a minute an
      // hour gives 660, so a cost of 600 is too little. With 17 a minute a day gives 24480, so
      // 300000 is too much.
      const int64_t ceiling = at(levels.word_lv_max_value, level);
      const int64_t per_minute = at(levels.world_offect_list, level);
      const auto fault = [&](const std::string& problem) {
        faults.add("db_lv", 0, "word_lv_exp",
                   fmt::format("small-world level {} costs {} 灵气, {}", level, energy, problem));
      };
      if (energy > ceiling) fault(fmt::format("more than the {} that it holds", ceiling));
      if (energy < per_minute * 60) fault(fmt::format("less than an hour of its {} a minute", per_minute));
      if (energy > per_minute * 60 * 24) fault(fmt::format("more than a day of its {} a minute", per_minute));
      if (energy < below) fault(fmt::format("less than the {} of the level below", below));
      // Set even when the level was reported, so each level is measured against its direct
      // neighbour and not against the last good one.
      below = energy;
    }
    // The last farm plot that a level opens can be bought with what the level holds.
    for (int level = 1; level < count_of(levels.word_lv_max_value); ++level) {
      // Plots count from 0, so the last one that a level opens is its limit less one. Its price is
      // compared with what the same level holds.
      const int64_t price = farm::plot_price(farm::plot_limit(level) - 1);
      const int64_t ceiling = at(levels.word_lv_max_value, level);
      if (price > ceiling)
        faults.add(
            "db_lv", 0, "word_lv_max_value",
            fmt::format("small-world level {} opens a farm plot of {} 灵气, more than the {} that it holds",
                        level, price, ceiling));
    }
  }

  void check_sprites() {
    // The path serves as the key, so a report shows which picture to add. A row that needs several
    // pictures can be reported once for each.
    auto need = [&](std::string_view table, size_t i, const std::string& path) {
      if (!Resources::sprite(path)) faults.add(table, i, path, "has no sprite");
    };
    for (size_t i = 0; i < Save::db_stditems.size(); ++i)
      need("db_stditems", i, "icon/" + Save::db_stditems[i].Name);
    // A monster drawn with the look of the others also has a ring of its own, which it stands on in battle
    // when it is strong in no element.
    for (size_t i = 0; i < Save::db_monsters.size(); ++i) {
      need("db_monster", i, "Prefabs/monsters/" + Save::db_monsters[i].show_name);
      // A look of its own and a ring of its own are asked for separately. For a monster named 无形魔
      // the ring is looked for at monster_ring/无形魔.
      need("db_monster", i, own_ring_path(Save::db_monsters[i].show_name));
    }
    for (size_t i = 0; i < Save::db_skills.size(); ++i) {
      need("db_magic", i, "icon/" + Save::db_skills[i].skillname);
      // Skills of the 战斗 type need two more pictures, one under skill/ and one for the effect. The
      // other types need only the icon.
      if (Save::db_skills[i].skill_type == to_int(skill_btn_list::战斗)) {
        need("db_magic", i, "skill/" + Save::db_skills[i].skillname);
        need("db_magic", i, "Prefabs/panel_skill/Skill_Effects/" + Save::db_skills[i].skillname);
      }
    }
    for (size_t i = 0; i < Save::db_Artifacts.size(); ++i)
      need("db_artifact", i, "icon/" + Save::db_Artifacts[i].arrifact_name);
    for (size_t i = 0; i < Save::db_pet.size(); ++i) need("db_pet", i, "UI/pet/" + Save::db_pet[i].petName);
    for (size_t i = 0; i < Save::db_fate_list.size(); ++i)
      for (const auto& prize : Save::db_fate_list[i].fate_value_list)
        need("db_fate", i, "icon/" + prize.name);
    for (size_t i = 0; i < Save::db_stores_list.size(); ++i)
      need("db_store", i, "icon/" + Save::db_stores_list[i].ItemName);
    // The icon is named by the seed's formula, not by seed_name, so the loop over the items does
    // not stand in for this one.
    for (size_t i = 0; i < Save::db_seeds.size(); ++i)
      need("db_seed", i, "icon/" + Save::db_seeds[i].seed_formula);
    for (size_t i = 0; i < Save::db_heros.size(); ++i) {
      need("db_heros", i, "icon/" + Save::db_heros[i].hero_name);
      // A class needs two figures besides its icon, and both end in the class's name.
      for (const char* figure : {"Prefabs/Skins/within_", "Prefabs/Skins/skin_"})
        need("db_heros", i, figure + Save::db_heros[i].hero_name);
    }
    for (const auto& name : {"次数福利礼包", "新手福利礼包"})
      need("db_accumulatedrewards", 0, std::string("icon/") + name);
  }

  // Walks the tasks of the guide: that none is lacking, that each can be finished, and that each
  // reward can be paid out.
  void check_guide() {
    const auto& tasks = Save::GreenhandGuide_TotalTasks;
    // The ids must run from 1001 to 1093 without a gap, which makes 93 tasks. Further tasks do not
    // fail this loop, but the upper bound has to grow with the guide for them to be required.
    for (int id = 1001; id <= 1093; ++id)
      if (!tasks.contains(id)) faults.add("db_basetask", tasks.size(), std::to_string(id), "is missing");
    // Counts the tasks as the container yields them. The key starts with the task's id, which
    // finds the row even where the table stands in another order.
    size_t i = 0;
    for (const auto& [id, task] : tasks) {
      const auto key = fmt::format("{} {}", id, task.TaskDesc);
      if (task.progress < 1) faults.add("db_basetask", i, key, "can never be claimed");
      if (task.task_dec_value.empty()) faults.add("db_basetask", i, key, "says nothing of where to tap");
      // The monster to kill is known only from the words of the description, so one of the
      // show_names must occur in it. "击杀无名" holds none and is reported.
      if (task.tasktype == GreenhandGuideTaskType::击杀怪物 &&
          !ArrayHelper::Find(Save::db_monsters,
                             [&](const crtMaxHeroVO& m) { return contains(task.TaskDesc, m.show_name); }))
        faults.add("db_basetask", i, key, "names no monster to kill");
      // Maps to clear are found in the description in the same way, by map_name.
      if (task.tasktype == GreenhandGuideTaskType::通关地图 &&
          !ArrayHelper::Find(Save::db_maps,
                             [&](const user_map_vo& m) { return contains(task.TaskDesc, m.map_name); }))
        faults.add("db_basetask", i, key, "names no map to clear");
      if (task.Award.size() != task.AwardNumber.size() || task.Award.size() != task.AwardType.size())
        faults.add("db_basetask", i, key, "has rewards of different counts");
      // The shorter of the two lists sets the end, so a task whose lists differ in length, already
      // reported above, is not read past the end of either.
      for (size_t k = 0; k < std::min(task.Award.size(), task.AwardType.size()); ++k) {
        const auto& name = task.Award[k];
        // The type is given by name and picks what the reward must be. An unknown type is bad at
        // once. 武器 and 装备 need a piece of equipment, 经验, 灵珠 and 荣耀点 are amounts whose name is not
        // looked at, 宠物 needs a known pet, and the rest need an item.
        const auto kind = enum_named<GreenhandGuide_Enum_List>(task.AwardType[k]);
        using K = GreenhandGuide_Enum_List;
        const bool good = !kind                                ? false
                          : kind == K::武器 || kind == K::装备 ? item(name) && item(name)->is_equipment()
                          : kind == K::经验 || kind == K::灵珠 || kind == K::荣耀点 ? true
                          : kind == K::宠物 ? Save::db_pet_dic.contains(name)
                                            : item(name) != nullptr;
        if (!good) faults.add("db_basetask", i, key, "gives a bad reward " + name);
      }
      ++i;
    }
  }

  /// A row of the achievement book shows only its stage's title and progress, so every stage has a title of
  /// its own; and a feature has one name: a hall button is called as the help of the window it opens.
  void check_titles() {
    // Maps each title to the counter that used it first, across all the rows and not only within
    // one.
    std::map<std::string, std::string> owners;
    for (size_t i = 0; i < Save::db_Achievement_dic.size(); ++i) {
      const auto& row = Save::db_Achievement_dic[i];
      const auto& counter = row.achievement_value;
      if (row.achievement_show_lv.size() != row.achievement_needs.size())
        faults.add("db_achieve", i, counter, "has not one title for each stage");
      for (const auto& title : row.achievement_show_lv) {
        // When the title is already there, emplace adds nothing and returns the older entry, so
        // the report can name the first owner. If 在线时间 in row 2 has the title 斩百妖, the fault falls
        // on row 3, 击杀怪物, which repeats it.
        const auto [owner, added] = owners.emplace(title, counter);
        if (!added)
          faults.add("db_achieve", i, counter, "repeats the title " + title + " of " + owner->second);
      }
    }
    const auto& hall = Save::db_halls;
    for (const auto& [captions, windows] :
         {std::pair{&hall.otainlist_btn, &hall.otainpanel}, std::pair{&hall.maplist_btn, &hall.mappanel},
          std::pair{&hall.herolist_btn, &hall.heropanel}})
      for (size_t i = 0; i < std::min(captions->size(), windows->size()); ++i) {
        // The window's name leads to its help, whose title must equal the caption. A window
        // without help passes here, as check_breadth is the one that asks for it.
        const auto* help = ArrayHelper::FindBy(Save::db_dec, &yunxu::db_dec::panel_index, (*windows)[i]);
        if (help && help->title != (*captions)[i])
          faults.add("db_hall", 0, (*captions)[i], "opens the window that its help calls " + help->title);
      }
  }

  // Asks for the least content that the panels and rules count on. It fails the test directly
  // through EXPECT and adds nothing to faults, so it cannot be used where faults are provoked on
  // purpose.
  void check_breadth() {
    const auto& maps = Save::db_maps;
    // The lines below read the first map, so an empty table has to end the method here.
    ASSERT_FALSE(maps.empty());
    EXPECT_EQ(maps.front().map_type, MapKind::ordinary) << "the first map is a new hero's home";
    EXPECT_TRUE(maps.front().need_Required.empty() && maps.front().need_lv <= 1)
        << "a new hero enters the first map";
    // Gives the number of rows that pass a test. Where it stands alone in EXPECT_TRUE, any number
    // above zero will do.
    auto count = [](const auto& rows, auto&& test) { return std::ranges::count_if(rows, test); };
    EXPECT_GE(count(maps, [](const user_map_vo& m) { return m.map_type >= 1 && m.map_type <= 3; }), 31);
    // Each index from 32 to 37 must belong to exactly one daily dungeon. A second row with the
    // same index and type fails just as a lack of one does.
    for (int index = 32; index <= 37; ++index)
      EXPECT_EQ(count(maps,
                      [&](const user_map_vo& m) {
                        return m.map_index == index && m.map_type == MapKind::daily_dungeon;
                      }),
                1)
          << "daily dungeon " << index;
    // The guide and the achievements follow these maps by name, the daily dungeons pay by these names.
    for (const char* name :
         {"葬旧墟",   "黄泉岔",   "血牙狼窟", "千悲窟",   "天敕封岳", "肉棺穴",   "万足渊",
          "腐咒兽冢", "冥尊尸宫", "无间甬道", "七重碑狱", "幽冥引渡", "伪天庭",   "兵冢祭坛",
          "赤劫",     "灵珠副本", "经验副本", "魔种副本", "灵气副本", "魔丸副本", "历练副本"})
      EXPECT_TRUE(count(maps, [&](const user_map_vo& m) { return m.map_name == name; })) << name;
    for (const char* name : {"昭月", "琉璃"}) EXPECT_TRUE(classes.contains(name)) << name;
    // The boss challenge takes the last world-boss map of level 1.
    EXPECT_TRUE(count(
        maps, [](const user_map_vo& m) { return m.map_type == MapKind::world_boss && m.need_lv == 1; }));
    // Exactly one map of each of these kinds may exist, so adding a second one fails here too.
    for (int kind : {MapKind::world_boss, MapKind::trial_tower, MapKind::endless_abyss})
      EXPECT_EQ(count(maps, [&](const user_map_vo& m) { return m.map_type == kind; }), 1)
          << "map kind " << kind;
    // The loop runs over the enumerators, so a new kind of equipment needs at least five items and
    // one collection entry before this passes.
    for (auto kind : enum_values<EquipTypeList>()) {
      const auto name = enum_name(kind);
      EXPECT_GE(count(Save::db_stditems, [&](const Bag_Base_VO& r) { return r.StdMode == name; }), 5) << name;
      EXPECT_GE(count(Save::db_collect_vo, [&](const db_collect_vo& r) { return r.StdMode == name; }), 1)
          << name;
    }
    // A set needs at least one collection entry but exactly one row in db_suit, as check_names
    // looks up a set by its number and takes its name from the row it finds.
    for (auto set : enum_values<suit_Type>()) {
      const auto name = enum_name(set);
      EXPECT_GE(count(Save::db_collect_vo, [&](const db_collect_vo& r) { return r.StdMode == name; }), 1)
          << name;
      EXPECT_EQ(count(Save::db_suits, [&](const db_suit_vo& r) { return r.suit_name == name; }), 1) << name;
    }
    for (int type : {1, 2})
      EXPECT_GE(count(Save::db_heros, [&](const db_hero_vo& h) { return h.hero_type == type; }), 2)
          << "classes of type " << type;
    EXPECT_GE(Save::db_skills.size(), 24u);
    for (int type : {1, 2, 3})
      EXPECT_TRUE(count(Save::db_skills, [&](const base_skill_vo& s) { return s.skill_type == type; }))
          << type;
    // At least one combat skill must exist for each damage type in this list. Placements get the
    // same treatment below. The two are counted apart, so one skill can serve for both.
    for (int damage : {1, 2, 4, 5, 6, 7})
      EXPECT_TRUE(count(Save::db_skills, [&](const base_skill_vo& s) {
        return s.skill_type == 1 && s.skill_damage_type == damage;
      })) << damage;
    for (int placement : {1, 2, 3})
      EXPECT_TRUE(count(Save::db_skills, [&](const base_skill_vo& s) {
        return s.skill_type == 1 && s.skill_state == placement;
      })) << placement;
    for (int category = 1; category <= 4; ++category)
      EXPECT_TRUE(count(Save::db_Artifacts, [&](const db_artifact_vo& a) {
        return a.arrifact_type == category;
      })) << category;
    EXPECT_TRUE(
        count(Save::db_Artifacts, [](const db_artifact_vo& a) { return a.arrifact_name == "天机扇"; }));
    EXPECT_GE(Save::db_pet.size(), 8u);
    for (int tab = 1; tab <= 5; ++tab)
      EXPECT_TRUE(count(Save::db_stores_list, [&](const db_store_vo& o) { return o.store_Type == tab; }))
          << "shop tab " << tab;
    // Tab 3 is left out because check_names accepts no recipe there.
    for (int tab : {1, 2, 4, 5})
      EXPECT_TRUE(count(Save::db_formula_list, [&](const db_formula_vo& f) { return f.formula_type == tab; }))
          << "furnace tab " << tab;
    EXPECT_TRUE(
        count(Save::db_stditems, [](const Bag_Base_VO& r) { return r.kind() == EquipConfigTypeList::神器; }));
    // check_names asks that each achievement follows a known counter. This asks the reverse, that
    // each counter has an achievement.
    for (auto counter : enum_values<Achieve_collect>())
      EXPECT_TRUE(count(Save::db_Achievement_dic, [&](const db_achievement_VO& a) {
        return a.achievement_value == enum_name(counter);
      })) << enum_name(counter);
    EXPECT_GE(Save::db_fate_list.size(), 2u);
    // Every issue of the fate palace must have its milestones, found by the issue's id.
    for (const auto& issue : Save::db_fate_list)
      EXPECT_TRUE(Save::db_Accumulatedrewards.fate_dic.contains(issue.fate_id))
          << "fate issue " << issue.fate_id;
    EXPECT_GE(count(Save::db_pars, [](const db_base_par& z) { return z.device == 1; }), 3);
    EXPECT_FALSE(Save::db_halls.otainlist_btn.empty() || Save::db_halls.maplist_btn.empty() ||
                 Save::db_halls.herolist_btn.empty());
    // Each window that a hall button opens must have a help row. check_titles then compares the
    // title of that help with the caption.
    for (const auto* windows :
         {&Save::db_halls.otainpanel, &Save::db_halls.mappanel, &Save::db_halls.heropanel})
      for (const auto& window : *windows)
        EXPECT_TRUE(count(Save::db_dec, [&](const yunxu::db_dec& d) { return d.panel_index == window; }))
            << "help for " << window;
  }

  // Filled by load_content and read by the checks of rewards, prizes, mails and class names. Until
  // then it is empty and every class would count as unknown.
  std::set<std::string> classes;
  // Shared by the checks, which add to it without clearing it. After several checks in one test it
  // holds the problems of all of them.
  Faults faults;
};

// Loading is asserted, here and in the tests below, because checks on tables that were read
// halfway would report problems that the content does not have.
TEST_F(Content, LoadsEveryTableThroughTheGamesReaders) {
  ASSERT_TRUE(load_content());
  check_tables_load();
  EXPECT_EQ(faults.count(), 0u) << faults.text();
}

TEST_F(Content, NamesResolve) {
  ASSERT_TRUE(load_content());
  check_names();
  EXPECT_EQ(faults.count(), 0u) << faults.text();
}

TEST_F(Content, DropsCanHit) {
  ASSERT_TRUE(load_content());
  check_drops();
  EXPECT_EQ(faults.count(), 0u) << faults.text();
}

TEST_F(Content, EveryItemCostAndTicketCanBeObtained) {
  ASSERT_TRUE(load_content());
  check_yields();
  EXPECT_EQ(faults.count(), 0u) << faults.text();
}

TEST_F(Content, ListsCoverTheLevelsThatIndexThem) {
  ASSERT_TRUE(load_content());
  check_level_lists();
  EXPECT_EQ(faults.count(), 0u) << faults.text();
}

TEST_F(Content, EquipmentIsOfTheLevelItIsMadeFor) {
  ASSERT_TRUE(load_content());
  check_equipment_levels();
  EXPECT_EQ(faults.count(), 0u) << faults.text();
}

TEST_F(Content, TheSmallWorldClimbsEveryLevelOnTheSpiritEnergyItHolds) {
  ASSERT_TRUE(load_content());
  check_world_climb();
  EXPECT_EQ(faults.count(), 0u) << faults.text();
}

TEST_F(Content, EverySpriteExists) {
  ASSERT_TRUE(load_content());
  check_sprites();
  EXPECT_EQ(faults.count(), 0u) << faults.text();
}

TEST_F(Content, TheGuideCanBePlayedThrough) {
  ASSERT_TRUE(load_content());
  check_guide();
  EXPECT_EQ(faults.count(), 0u) << faults.text();
}

TEST_F(Content, EveryAchievementStageAndFeatureHasANameOfItsOwn) {
  ASSERT_TRUE(load_content());
  check_titles();
  EXPECT_EQ(faults.count(), 0u) << faults.text();
}

TEST_F(Content, TheWorldHasWhatThePanelsShow) {
  ASSERT_TRUE(load_content());
  check_breadth();
  EXPECT_EQ(faults.count(), 0u) << faults.text();
}

// Proves that the checks do find faults, and that the reports lead to the right place. It spoils
// the tables in known ways, runs the checks that report through faults, and looks for each
// expected line.
TEST_F(Content, NamesTheTableAndRowOfEachFault) {
  db.sql(R"(
    UPDATE db_map SET monster_list = CONCAT(monster_list, ' 无名怪') WHERE id = 1;
    UPDATE db_map SET ProfitList = '青竹剑 1/5 青竹剑&青竹剑 1/20 凡铁剑', need_Required = '失传的门票' WHERE id = 2;
    UPDATE db_stditems SET Name = '失传的剑' WHERE id = 1;
    UPDATE db_monster SET show_name = '无形魔' WHERE show_name = '深渊领主';
    UPDATE db_stditems SET equip_lv = 200 WHERE id = 2;
    UPDATE db_basetask SET TaskDesc = '击杀无名' WHERE taskid = 1006;
    UPDATE db_lv SET hero_lv_exp = '0 10 20',
      word_lv_exp = '下品噬心魔种 10&灵珠 100,灵气 3100&灵气 600&灵珠 100&灵气 300000', word_lv_max_value = '0 3050 9000 9000 9000';
    INSERT INTO db_store (StoreType, ItemName, ItemPrice, unit) VALUES (1, '下品经验丹', 1, '无人之币');
    UPDATE db_artifact SET Artifact_effect = '999 1 1' WHERE Artifact_name = '轩辕剑';
    UPDATE db_achieve SET achieve_show_lv = '斩百妖' WHERE achieve_value = '在线时间';
    UPDATE db_hall SET otainlist = REPLACE(otainlist, '命运殿堂', '命运殿');)");
  ASSERT_TRUE(load_content());
  // The checks run one after another into the same list. check_tables_load and check_breadth are
  // left out, as they raise failures of their own that would fail this test.
  check_names();
  check_drops();
  check_yields();
  check_level_lists();
  check_equipment_levels();
  check_world_climb();
  check_sprites();
  check_guide();
  check_titles();
  // Only parts of the report are matched. Some leave out the table and row or the end of the line,
  // and further problems that follow from the same changes do not matter.
  for (const char* fault :
       {"db_map, row 1 (青石村外): lists an unknown monster 无名怪",
        "db_map, row 2 (落霞坡): takes an unknown ticket 失传的门票",
        "db_map, row 2 (落霞坡): can never drop 青竹剑 1/5 青竹剑",
        "db_map, row 2 (落霞坡): names two items in 青竹剑 1/20 凡铁剑",
        "db_stditems, row 1 (失传的剑): is given by nothing",
        "db_stditems, row 1 (icon/失传的剑): has no sprite",
        "(monster_ring/无形魔): has no sprite",
        "db_stditems, row 2 (凡铁法衣): equip_lv 200 differs from need_lv 1",
        "db_stditems, row 2 (凡铁法衣): synthesis costs 4500 灵气, more than a new small world holds",
        "(1006 击杀无名): names no monster to kill",
        "db_lv, row 1 (hero_lv_exp): ends at level 2",
        "(下品经验丹): is paid in an unknown 无人之币",
        "(轩辕剑): gives the bonus code 999 that nothing reads",
        "db_achieve, row 2 (在线时间): has not one title for each stage",
        "db_achieve, row 3 (击杀怪物): repeats the title 斩百妖 of 在线时间",
        "db_hall, row 1 (命运殿): opens the window that its help calls 命运殿堂",
        "(word_lv_exp): small-world level 1 costs 3100 灵气, more than the 3050 that it holds",
        "(word_lv_exp): small-world level 2 costs 600 灵气, less than an hour of its 11 a minute",
        "(word_lv_exp): small-world level 2 costs 600 灵气, less than the 3100 of the level below",
        "(word_lv_exp): small-world level 3 costs 0 灵气, less than an hour of its 14 a minute",
        "(word_lv_exp): small-world level 4 costs 300000 灵气, more than the 9000 that it holds",
        "(word_lv_exp): small-world level 4 costs 300000 灵气, more than a day of its 17 a minute",
        "(word_lv_max_value): small-world level 1 opens a farm plot of 5000 灵气, more than the 3050 that it "
        "holds"})
    EXPECT_THAT(faults.text(), testing::HasSubstr(fault));
}

// Runs the loading tool on a changed database. Tables of content must return to what is shipped,
// while a player's row and a mail must stay as they were.
TEST_F(Content, LoadingAgainRestoresTheTablesAndKeepsPlayersAndMails) {
  // Two changes must last, the player's row and the text of the mail. Two must be undone, the
  // level of map 1 and the deleted items.
  db.sql(R"(
    INSERT INTO mo_user (uid, value) VALUES ('p1', '5,');
    UPDATE server_mail SET `dec` = '已读' WHERE id = 1;
    UPDATE db_map SET need_lv = 99 WHERE id = 1;
    DELETE FROM db_stditems WHERE id > 10;)");
  const std::string options = db.folder() + "/client.cnf";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the tool reads it. The database is reached through the socket in its own folder.
  std::ofstream(options) << fmt::format("[client]\nsocket={}/socket\nuser=root\ndatabase=onlinestore\n",
                                        db.folder());
  // Both paths are quoted for the shell, so a folder with a blank in its name does not break the
  // command.
  const std::string load =
      shell_quoted(source_folder() + "/tools/load_content") + " " + shell_quoted(options);
  // Mode 644 lets others read the file with the login, and the tool has to refuse it.
  shell("chmod 644 " + shell_quoted(options));
  EXPECT_THAT(shell(load).output, testing::HasSubstr("can be read by others"));
  // The level is still 99, which shows that the refusal came before anything was loaded.
  EXPECT_EQ(db.sql("SELECT need_lv FROM db_map WHERE id = 1"), "99");
  // With mode 600 only the owner can read the file, and the same command is run again.
  shell("chmod 600 " + shell_quoted(options));
  const auto [status, output] = shell(load);
  // The output is attached to the failure, as the status alone would not tell why the load
  // stopped. The lines below mean nothing unless it succeeded.
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(db.sql("SELECT need_lv FROM db_map WHERE id = 1"), "1");
  // The columns come back parted by a tab. As the query has no condition, it also shows that no
  // other player's row has appeared.
  EXPECT_EQ(db.sql("SELECT uid, value FROM mo_user"), "p1\t5,");
  // Asked without a condition as well, so it shows both that the changed text was kept and that no
  // second mail was added.
  EXPECT_EQ(db.sql("SELECT `dec` FROM server_mail"), "已读");
  ASSERT_TRUE(load_content());
  // Rows above id 10 were deleted, so more than ten items after a new read means that the tool
  // brought them back.
  EXPECT_GT(Save::db_stditems.size(), 10u);
}

}  // namespace
}  // namespace yunxu
