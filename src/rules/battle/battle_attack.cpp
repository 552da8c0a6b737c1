/*
 * Drives one fighter in battle: finds an enemy, strikes it with a basic attack or a skill, and
 * shows the fighter's life and title. Data installs a record and drops the enemy; the next frame
 * then searches the shared SumSave lists and hands the choice to the clock and the role. OnAuto
 * makes one attack, whose damage comes from the Damage functions and lands through the enemy's
 * TakeDamage. An empty list of opponents is reported to the screen, which may install a new record
 * during that call, so report tells its caller whether to go on.
 */
#include "rules/battle/battle_attack.h"

#include <algorithm>
#include <cmath>

#include "data/records/sum_save.h"
#include "frame/audio/audio_manager.h"
#include "frame/common/show_color.h"
#include "frame/ui/ui_manager.h"
#include "rules/battle/attack_state_machine.h"
#include "rules/battle/monster_halos.h"
#include "rules/battle/roles_manage.h"
#include "rules/rules/guide_counter.h"

namespace yunxu {

YUNXU_COMPONENT(player_battle_attck);
YUNXU_COMPONENT(monster_battle_attck);

namespace {

/// The guide task of the first full-energy skill.
constexpr int energy_task = 1007;

bool is_dungeon_boss(const crtMaxHeroVO& record) { return record.Monster_Lv == MapKind::daily_dungeon; }

}  // namespace

void BattleAttack::on_attach() {
  target = node().component<BattleHealth>();
  attack_clock = node().component<AttackStateMachine>();
  role = node().component<StateMachine::RolesManage>();
  frame = Find<Image>("frame");
  show_hp = Find<Slider>("Slider");
  name_text = Find<Text>("base_info/info");
  hp_text = Find<Text>("Slider/Hp_text");
  if (node().component<StateMachine::Monster>()) icon = Find<Image>("Appearance/profilePicture");
  expose("skill_damage",
         std::function<void(SkillPtr)>([this](const SkillPtr& skill) { skill_damage(skill); }));
}

void BattleAttack::Data(const crtMaxHeroVO& record) {
  data = record;
  has_data_ = true;
  // Counted on each install, so that a report still running further up the call chain can tell
  // that this fighter was set up anew.
  ++installed_;
  frame.set_active(false);
  target->maxHP = target->HP = data.MaxHP;
  target->internalforcemaxMP = target->internalforceMP = data.internalforceMP;
  target->EnergymaxMp = data.EnergyMp;
  target->maxMP = target->MP = data.MaxMp;
  show_hp.set_maximum(static_cast<double>(target->maxHP));
  show_life();
  // With no enemy, the next on_frame calls Find_Terget, which also passes the new enemy to the
  // clock and the role.
  Terget = {};
  show_title();
}

// Current values are cut to lower maxima but not raised with higher ones: 900 life becomes 800
// under a maximum of 800 and stays 900 under 1500. Before the first record there is nothing to
// keep, so the call becomes a full install.
void BattleAttack::Refresh(const crtMaxHeroVO& record) {
  if (!has_data_) return Data(record);
  // The timed defences of skills belong to the fight, not to the totals.
  std::vector<crtMaxHeroVO::SkillState> states = std::move(data.skill_state);
  data = record;
  data.skill_state = std::move(states);
  target->maxHP = data.MaxHP;
  target->HP = std::min(target->HP, target->maxHP);
  target->maxMP = data.MaxMp;
  target->MP = std::min(target->MP, target->maxMP);
  target->internalforcemaxMP = data.internalforceMP;
  // std::clamp needs an upper bound no lower than its lower one, so a negative maximum counts as 0
  // here.
  target->internalforceMP = std::clamp(target->internalforceMP, 0, std::max(0, target->internalforcemaxMP));
  target->EnergymaxMp = data.EnergyMp;
  show_hp.set_maximum(static_cast<double>(target->maxHP));
  show_life();
  show_title();
}

void BattleAttack::show_life() {
  // The blow that kills takes life below nothing; the bar shows none left.
  const int64_t life = std::max<int64_t>(0, target->HP);
  show_hp.set_value(static_cast<double>(life));
  hp_text.set_text(fmt::format("{}/{}", life > 0 ? FormatNumberToChineseUnit(life) : "0",
                               FormatNumberToChineseUnit(target->maxHP)));
}

void BattleAttack::show_title() {
  std::string title;
  if (data.Monster_Lv > 0) {
    icon.set_sprite(Resources::sprite("Prefabs/monsters/" + data.show_name));
    for (int j = 0; j < element_count; ++j) {
      if (data.life[j] == 0) continue;
      // The index counts from 土, so j = 0 names 土 itself; the entries of life must keep the order
      // of the enum.
      const auto element = static_cast<enum_skill_attribute_list>(to_int(enum_skill_attribute_list::土) + j);
      title += " " + Show_Color::Yellow(fmt::format("{}({})", enum_name(element), data.life[j]));
    }
    if (!data.monster_attrList.empty())
      title += " " + enum_name(static_cast<enum_monster_state>(data.monster_attrList.front()));
    if (data.Monster_Lv == 3) title += " " + Show_Color::Red("【Boss级】");
    if (data.Monster_Lv == 2) title += " " + Show_Color::Red("[精英级]");
  }
  name_text.set_text(title + " " + data.show_name);
  if (node().component<StateMachine::Monster>()) show_monster_halos(node().find("Appearance"), data);
}

void BattleAttack::on_frame() {
  if (!has_data_) return;
  // A dead enemy keeps its node on the field for a moment before it is pooled, so death and an
  // inactive node are both checked.
  if (!Terget || Terget->Dead() || !Terget->node().active()) Find_Terget();
  show_life();
}

// The count is compared rather than the record, so even an equal record installed again is
// noticed. A handler that deactivates this node also yields false.
bool BattleAttack::report(std::string_view method, const std::any& argument) {
  const int64_t before = installed_;
  node().call_ancestor(levels_to_screen, method, argument);
  return installed_ == before && node().active();
}

// The hero searches the monsters' list and a monster the heroes' list; a node that is neither does
// nothing. Null entries are skipped, and if nothing else is left the present enemy stays.
void BattleAttack::Find_Terget() {
  const bool hero = static_cast<bool>(node().component<StateMachine::Player>());
  if (!hero && !node().component<StateMachine::Monster>()) return;
  const auto& candidates = hero ? SumSave::battleMonsterHealths : SumSave::battleHeroHealths;
  if (candidates.empty()) {
    if (hero) {
      // A hero that has had no enemy yet does not report a win, so a field still empty at the
      // start does not move the map on.
      if (!Terget) return;
      if (const auto enemy = Terget->node().component<BattleAttack>();
          enemy && is_dungeon_boss(enemy->Data()))
        if (!report("DailyCopies", Terget)) return;
      report("Game_Next_Map");
    } else {
      // The boss's own health is the argument on both sides: the hero sends its enemy's, the boss
      // its own. Game_Over follows only if that report left this fighter as it was.
      if (is_dungeon_boss(data) && !report("DailyCopies", target)) return;
      report("Game_Over");
    }
    return;
  }
  const Vec2 own = node().position();
  Ref<BattleHealth> nearest;
  float best = 0;
  for (const auto& candidate : candidates) {
    if (!candidate) continue;
    const Vec2 offset = candidate->node().position() - own;
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // The first candidate is taken whatever its distance, so the starting value of best does not
    // matter. On a tie the earlier entry stays: distances 5, 3, 3 choose the second.
    if (!nearest || distance < best) {
      nearest = candidate;
      best = distance;
    }
  }
  if (!nearest) return;
  Terget = nearest;
  // Init takes the enemy as an argument, so Terget is set first and all three hold the same one.
  attack_clock->Init(this, Terget);
  role->Init(this, Terget);
}

// The subclasses call this before they strike, so the boss's first blow already has the growth.
void BattleAttack::OnAuto() {
  if (is_dungeon_boss(data)) Damage::grow_dungeon_boss(data);
}

void BattleAttack::BaseAttack() {
  AudioManager::playAudio(ClipEnum::攻击敌人);
  if (!Terget) return;
  const auto defender = Terget->node().component<BattleAttack>();
  if (!defender || Terget->Dead()) return;
  // The defender's record is passed as modifiable because reading a timed defence clears it once
  // it has run out.
  const Damage::BasicAttack attack = Damage::basic_attack(data, defender->record());
  Terget->TakeDamage(attack.blow.damage, attack.blow.kind);
  // True damage lands as a second blow. If the first one killed, TakeDamage ignores it.
  if (attack.true_damage > 0) Terget->TakeDamage(attack.true_damage, DamageEnum::真实伤害);
}

// Guards, healing and mana act on the caster and need no enemy, so they return before the enemy is
// checked.
void BattleAttack::skill_damage(const SkillPtr& skill) {
  if (!skill) return;
  const int F = Damage::skill_strength(*skill);
  switch (skill->skill_damage_type) {
    case SkillKind::physical_guard:
      // The state's index is the kind of blow it guards against: Base_Damage looks up 1 for
      // physical and 2 for magic.
      return Damage::set_state(data, 1, Damage::guard_value(*skill, data), skill->skill_cd);
    case SkillKind::magic_guard:
      return Damage::set_state(data, 2, Damage::guard_value(*skill, data), skill->skill_cd);
    case SkillKind::third_guard:
      return Damage::set_state(data, 3, Damage::guard_value(*skill, data), skill->skill_cd);
    case SkillKind::heal:
      // Heals F percent of the highest magic damage: 500 at a strength of 120 gives 600, cut at
      // the maximum life. The product is taken in 64 bits so that it cannot overflow an int.
      target->HP =
          std::min(target->maxHP, target->HP + saturate<int>(int64_t{data.MagicdamageMax} * F / 100));
      return;
    case SkillKind::mana:
      target->MP = std::min(target->maxMP, saturating_add(target->MP, scale(target->maxMP, F, 100)));
      return;
    default:
      break;
  }
  if (!Terget) return;
  const auto defender = Terget->node().component<BattleAttack>();
  if (!defender || Terget->Dead()) return;
  // skill_blow works on this copy of the pools, so what it spends must be written back below. It
  // spends before the miss is drawn, so a miss costs the same.
  Damage::CasterPools pools{target->internalforceMP, target->EnergyMp, target->EnergymaxMp, target->maxMP};
  bool energy_spent = false;
  const Damage::Blow blow = Damage::skill_blow(*skill, data, pools, defender->record(), &energy_spent);
  target->internalforceMP = pools.internalforceMP;
  target->EnergyMp = pools.EnergyMp;
  if (energy_spent) tool_Categoryt::Base_Task(energy_task);
  Terget->TakeDamage(blow.damage, blow.kind);
}

void player_battle_attck::Refresh_Skill(const std::vector<Ref<skill_offect_item>>& skills) {
  battle_skills = skills;
  for (const auto& skill : battle_skills) {
    if (skill) skill->Battle();
  }
}

void player_battle_attck::OnAuto() {
  BattleAttack::OnAuto();
  // Drops entries that are null or have lost their skill, so the loop below can use each one
  // without checking.
  std::erase_if(battle_skills, [](const Ref<skill_offect_item>& item) { return !item || !item->Data(); });
  for (auto item = battle_skills.begin(); item != battle_skills.end(); ++item) {
    if (!(*item)->IsState()) continue;
    const SkillPtr skill = (*item)->Data();
    const int cost = Damage::mana_cost(*skill, target->maxMP);
    // A skill that costs too much is passed over, not waited for; a cheaper one behind it may
    // still be cast.
    if (target->MP < cost) continue;
    target->MP -= cost;
    BaseAttack(skill);
    // The erase below invalidates the iterator, so the reference is copied first. Moving the cast
    // skill to the back gives the others their turn: A, B, C becomes A, C, B after B.
    const Ref<skill_offect_item> cast = *item;
    cast->Battle();
    battle_skills.erase(item);
    battle_skills.push_back(cast);
    return;
  }
  // Reached only when no skill was cast; a cast takes the place of the basic attack.
  BaseAttack();
}

void player_battle_attck::BaseAttack(const SkillPtr& skill) {
  if (SumSave::crt_setting[Setting::skill_animations_off] != 0) return skill_damage(skill);
  attack_clock->Skill(skill);
}

void monster_battle_attck::OnAuto() {
  BattleAttack::OnAuto();
  BaseAttack();
}

}  // namespace yunxu
