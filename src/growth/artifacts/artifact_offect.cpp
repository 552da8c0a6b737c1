/*
 * Shows one artifact's card and handles its button. A tap looks up the owned level and leads to
 * activate at 0 and to upgrade above it. Both take the costs first, then record the new level,
 * save it and redraw the tile and the card.
 */
#include "growth/artifacts/artifact_offect.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/audio/audio_manager.h"
#include "frame/common/show_color.h"
#include "frame/ui/alert_dec.h"
#include "growth/artifacts/artifact_rules.h"

namespace yunxu {

YUNXU_COMPONENT(artifact_offect);

void artifact_offect::Initialize() {
  artifact_name = Find<Text>("show_name/info");
  artifact_info = Find<Text>("Scroll View/Viewport/info");
  info_state = Find<Text>("confirm/info");
  on_click(Find("confirm"), [this] { confirm_artifact(); });
}

void artifact_offect::set_artifact(const Ref<artifact_item>& tile) {
  crt_artifact = tile;
  const db_artifact_vo* artifact = tile ? tile->Data() : nullptr;
  if (!artifact) return;
  // The card trusts the level on the tile, while confirm_artifact asks the saved list, so the two
  // must be kept in step.
  const int level = tile->base_lv;
  info_state.set_text(level > 0 ? "升级" : "激活");
  artifact_name.set_text(artifact->arrifact_name + (level > 0 ? Show_Color::Red(fmt::format("(Lv.{})", level))
                                                              : std::string("(未激活)")));
  artifact_info.set_text(artifact_card_text(*artifact, level));
}

void artifact_offect::confirm_artifact() {
  AudioManager::playAudio(ClipEnum::使用物品);
  const db_artifact_vo* artifact = crt_artifact ? crt_artifact->Data() : nullptr;
  if (!artifact) return;
  const int level = artifact_level(artifact->arrifact_name);
  if (level == 0) return activate(*artifact);
  // Checked before any cost is noted, so a tap at the highest level takes nothing.
  if (level >= artifact->Artifact_MaxLv) return Alert_Dec::Show("已满级");
  upgrade(*artifact, level);
}

void artifact_offect::activate(const db_artifact_vo& artifact) {
  // The order matters: the costs are noted first, and RefreshConsumables runs only if all of them
  // could be read. A failure of either leaves before the artifact's level changes.
  if (!note_costs(*this, artifact.Artifact_open_needs) || !RefreshConsumables())
    return Alert_Dec::Show("激活失败");
  SumSave::crt_artifact.Get({artifact.arrifact_name, 1});
  if (artifact.arrifact_name == small_world_artifact) Open_smallWorld();
  saved();
  // The tile needs the new level before set_artifact, which takes the level and the button's label
  // from it.
  crt_artifact->Set(1);
  set_artifact(crt_artifact);
  Alert_Dec::Show("激活成功");
}

void artifact_offect::upgrade(const db_artifact_vo& artifact, int level) {
  if (!note_costs(*this, artifact.arrifact_needs) || !RefreshConsumables())
    return Alert_Dec::Show("升级失败");
  SumSave::crt_artifact.Get({artifact.arrifact_name, level + 1});
  crt_artifact->Set(level + 1);
  set_artifact(crt_artifact);
  saved();
  Alert_Dec::Show("升级成功");
}

// Call it once crt_artifact holds the new level; it stores that record and then sends the
// notification about the hero's attributes.
void artifact_offect::saved() {
  SumSave::crt_artifact.MysqlData();
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
}

void artifact_offect::Open_smallWorld() {
  // A world that is open already stays as it is.
  if (SumSave::crt_world) return;
  open_small_world();
  Alert_Dec::Show("小世界开启成功");
}

}  // namespace yunxu
