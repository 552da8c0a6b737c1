/*
 * Draws one category of artifacts as tiles and passes the tapped tile to the detail card.
 * Initialize builds the category buttons, so it must run before Show_List can mark one; a button
 * tap stores its index and redraws, and Show redraws the stored category. Levels are read through
 * artifact_level at each drawing, while the two derived windows add a guide count after the common
 * Show.
 */
#include "growth/artifacts/artifact_window.h"

#include "data/records/sum_save.h"
#include "frame/audio/audio_manager.h"
#include "frame/widgets/halo_ring.h"
#include "growth/artifacts/artifact_rules.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"

namespace yunxu {
namespace {

constexpr int activate_task = 1063;

}  // namespace

YUNXU_COMPONENT(offect_Artifact);
YUNXU_COMPONENT(panel_Artifact);

void artifact_window::Initialize() {
  pos_artifact = Find("bg_main/Scroll View/Viewport/Content");
  offect = Find<artifact_offect>("bg_main/artifact_offect");
  const Node buttons = Find("bg_main/btn_list");
  const Prefab& button = Battle_Tool::Find_Prefabs("btn_item");
  for (int i = 0; i < count_of(btn_list); ++i) {
    const auto cell = button.instantiate<btn_item>(buttons);
    if (!cell) continue;
    // Categories count from 1 to match arrifact_type and the starting index: 神器 is 1 and 灵物 is 4.
    cell->Show(i + 1, btn_list[i]);
    on_click(cell->node(), [this, cell] { OnBtnClick(cell); });
    crt_btn.push_back(cell);
  }
}

void artifact_window::Show() {
  Base_Mono::Show();
  Show_List();
}

void artifact_window::OnBtnClick(const Ref<btn_item>& button) {
  AudioManager::playAudio(ClipEnum::使用物品);
  index = button->index;
  Show_List();
}

void artifact_window::Show_List() {
  for (const auto& button : crt_btn) button->Selected(button->index == index);
  pos_artifact.destroy_children();
  const Prefab& tile_template = Battle_Tool::Find_Prefabs("artifact_item");
  for (const db_artifact_vo& artifact : SumSave::db_Artifacts) {
    if (artifact.arrifact_type != index) continue;
    const auto tile = tile_template.instantiate<artifact_item>(pos_artifact);
    if (!tile) continue;
    tile->Data(&artifact);
    // An artifact at level 0 is not activated, so its tile stays as Data left it.
    if (const int level = artifact_level(artifact.arrifact_name); level > 0) tile->Set(level);
    on_click(tile->node(), [this, tile] { Select_artifact(tile); });
  }
}

void artifact_window::Select_artifact(const Ref<artifact_item>& tile) {
  crt_artifact = tile;
  if (!offect) return;
  offect->node().set_active(true);
  offect->set_artifact(tile);
}

void panel_Artifact::Show() {
  artifact_window::Show();
  ActivateArtifactTask();
}

void offect_Artifact::Show() {
  artifact_window::Show();
  panel_Artifact::ActivateArtifactTask();
}

void panel_Artifact::ActivateArtifactTask() {
  for (const auto& [name, level] : SumSave::crt_artifact.artifact_list) {
    // Levels 1, 3 and 1 count the task twice; an artifact raised past level 1 no longer counts.
    if (level == 1) tool_Categoryt::Base_Task(activate_task);
  }
}

}  // namespace yunxu
