// Every window of the hero's growth opens, empty and full, with nothing logged; the pictures are kept in the
// folder that SHOTS_FOLDER names, for a look.
#include <cstdlib>

#include "growth_hero/growth_fixture.h"
#include "rules/rules/owned_texts.h"

namespace yunxu {
namespace {

// Walks through the windows of the hero's growth, first with the starting character and then with
// one far along, and can take a picture at each stop. It compares no values itself, so a failure
// has to come from the commands and helpers it calls. The far character is written straight into
// SumSave and is not taken back, which is why the empty round runs first and the inner windows are
// shown with full data.
class Looks : public GrowthTest {
 protected:
  void shot(const std::string& name) {
    // Without the variable no picture is taken, but the windows are still opened.
    if (const char* folder = std::getenv("SHOTS_FOLDER")) send(fmt::format("shot {}/{}.png", folder, name));
  }
  void close(const std::string& panel) { UI_Manager::I().TogglePanel(panel, false); }
  /// A character far along: many skills, artifacts at all stages, buffs and long names.
  static void fill() {
    for (const base_skill_vo& skill : SumSave::db_skills) {
      SkillPtr owned = tool_Categoryt::crate_skill(skill.skillname, true);
      // Level 7, or the skill's highest if that is lower: a skill that ends at 5 gets 5.
      owned->set_level(std::min(skill.skill_max_lv, 7));
      SumSave::crt_skills.push_back(owned);
    }
    SumSave::crt_skills[0]->set_slot(1);
    // Stays within the hero's force of 500 set below.
    SumSave::crt_skills[0]->set_internal_force(250);
    for (const db_artifact_vo& artifact : SumSave::db_Artifacts) {
      // Artifacts of other types are left unowned, so the full round shows both states.
      if (artifact.arrifact_type == 1)
        SumSave::crt_artifact.artifact_list.emplace_back(artifact.arrifact_name, 7);
    }
    SumSave::crt_hero.hero_name = "慕容长歌";
    SumSave::crt_hero.tianming_Platform = {1, 1, 1, 4, 0};
    const DateTime now = SumSave::latest_time();
    auto& buffs = SumSave::crt_player_buff.player_Buffs;
    // Ten of its 180 minutes are gone, so a countdown has to show 170.
    buffs["上品经验丹"] = {now - 600, 180, 3, State_List::经验丹};
    buffs["月卡"] = {now, 60 * 24 * 30, 1.5f, State_List::月卡};
    buffs["紫气东来"] = {now, 360, 1, State_List::天气};
    crtMaxHeroVO& hero = SumSave::crt_MaxHero;
    hero.MaxHP = 123456789;
    hero.damageMin = 12345;
    hero.damageMax = 234567;
    hero.attack_speed = 95;
    hero.internalforceMP = 500;
    hero.life = {120, 85, 3000, 0, 45};
    // Replaces the whole list with 407 entries, so indexes 0 to 406 are valid and none is zero.
    hero.bufflist.assign(407, 15);
  }
};

TEST_F(Looks, EveryWindowOpensEmptyAndFull) {
  for (const bool full : {false, true}) {
    if (full) fill();
    const std::string state = full ? "_full" : "_empty";
    for (const char* panel : {"panel_hero", "panel_Buff", "panel_skill", "panel_Artifact"}) {
      open_panel(panel);
      shot(panel + state);
      close(panel);
    }
    for (const char* window : {"panel_destinyTower", "panel_AstrologyPlatform", "offect_Artifact"}) {
      open_window(window).destroy();
      shot(window + state);
    }
  }
  // The inner windows.
  open_panel("panel_hero");
  send("tap panel_hero/bg_main/bag_equips/hero_icon/open_activation");
  shot("panel_hero_picker");
  send("tap select_hero/Scroll View/Viewport/Content/#3");
  shot("panel_hero_class");
  close("panel_hero");
  open_panel("panel_skill");
  send("press 上阵");
  shot("panel_skill_loadout");
  send("tap offect_up_skill/close_button");
  send("press 分配");
  // Moves the slider only for the picture; the window is closed without confirming.
  send("set allocation_skill_damage/Slider 120");
  shot("panel_skill_force");
  send("tap allocation_skill_damage/close_button");
  close("panel_skill");
  open_panel("panel_Artifact");
  send("tap panel_Artifact/bg_main/Scroll View/Viewport/Content/#0");
  shot("panel_Artifact_card");
}

}  // namespace
}  // namespace yunxu
