/*
 * Fills three button lists from the hall table and ties buttons to windows by position: caption i
 * belongs to window name i, and the index a button was shown with leads back to that name when it
 * is pressed. Button presses, the close button and Hide act on one shared FeatureWindows. Its
 * container is set in Initialize, which has to run before Show, since Show switches that container
 * off.
 */
#include "frame/hall/panel_hall.h"

#include "data/records/sum_save.h"

namespace yunxu {

YUNXU_COMPONENT(panel_hall);

void panel_hall::Initialize() {
  pos_hero = Find("bg_main/panel_list/herolist/Scroll View/Viewport/Content");
  pos_map = Find("bg_main/panel_list/maplist/Scroll View/Viewport/Content");
  pos_otain = Find("bg_main/panel_list/otainlist/Scroll View/Viewport/Content");
  windows.set_container(Find("bg_main/offect_list"));
  on_click(Find("bg_main/offect_list/close_button"), [this] {
    // The hall is left to Hide only when close_sheet reports that it closed nothing.
    if (!windows.close_sheet()) Hide();
  });
  const db_hall_vo& hall = SumSave::db_halls;
  fill(pos_hero, hall.herolist_btn, hall.heropanel, &panel_hall::OnClickHeroItem);
  fill(pos_map, hall.maplist_btn, hall.mappanel, &panel_hall::OnClickMapItem);
  fill(pos_otain, hall.otainlist_btn, hall.otainpanel, &panel_hall::OnClickOtainItem);
}

void panel_hall::fill(const Node& list, const Texts& captions, const Texts& windows_by_button,
                      void (panel_hall::*pressed)(const btn_item&)) {
  // Emptied first, so that filling a list again does not double its buttons.
  ClearObject(list);
  const Prefab button("Prefabs/prefab/btn_item");
  for (int i = 0; i < count_of(captions); ++i) {
    const auto item = button.instantiate<btn_item>(list);
    if (!item) continue;
    item->Show(i, captions.at(static_cast<std::size_t>(i)));
    // A button shows its window's picture, as the main screen's do, and is a plain button without one.
    const std::string picture = "ui/hall/" + ArrayHelper::SafeGet(windows_by_button, i);
    if (Resources::sprite(picture)) item->node().set("picture", picture);
    // The handler outlives this loop, so it tests item again before it uses the button.
    on_click(item->node(), [this, item, pressed] {
      if (item) (this->*pressed)(*item);
    });
  }
}

void panel_hall::Show() {
  Panel_Base::Show();
  windows.container().set_active(false);
}

void panel_hall::Hide() {
  // With a window open the call ends here, so the hall itself stays up.
  if (windows.is_open()) return windows.close(kept_children);
  Panel_Base::Hide();
}

void panel_hall::open(const Texts& windows_by_button, const btn_item& item) {
  // A caption without a window opens nothing.
  const std::string name = ArrayHelper::SafeGet(windows_by_button, item.index);
  if (!name.empty()) windows.open(name);
}

void panel_hall::OnClickHeroItem(const btn_item& item) { open(SumSave::db_halls.heropanel, item); }
void panel_hall::OnClickMapItem(const btn_item& item) { open(SumSave::db_halls.mappanel, item); }
void panel_hall::OnClickOtainItem(const btn_item& item) { open(SumSave::db_halls.otainpanel, item); }

}  // namespace yunxu
