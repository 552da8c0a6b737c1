/*
 * Draws the collection book page by page and moves items from the bag into it. A tab tap rebuilds
 * the page's tiles, a tile tap opens the info box and remembers its entry in crt_collect, and the
 * box's button runs PutItem on that entry. PutItem changes the bag, then the book, then reports
 * sets, tasks and attributes, and redraws last so that the page and the box are read from the new
 * state.
 */
#include "growth/collect/panel_collect.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/hub/game_omphalos.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/btn_item.h"
#include "growth/collect/collection.h"
#include "rules/rules/attribute_units.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"

namespace yunxu {
namespace {

// Reported for each entry collected, while set_task is reported when a set becomes complete.
constexpr std::array collect_tasks{1023, 1043};
constexpr int set_task = 1068;

std::string code_name(int code) { return enum_name(static_cast<enum_skill_attribute_list>(code)); }

/// A record that shows the entry's picture alone.
ItemPtr picture_of(const db_collect_vo& entry) {
  // A throwaway record that never enters the bag: only Name and StdMode are set.
  auto item = std::make_shared<Bag_Base_VO>();
  item->Name = entry.Name;
  item->StdMode = entry.StdMode;
  return item;
}

}  // namespace

YUNXU_COMPONENT(panel_collect);

void panel_collect::on_create() {
  // Kinds first, then sets. A tab's index is its place in this list, and ShowCollectItem finds the
  // tab's name by it.
  for (const EquipTypeList kind : enum_values<EquipTypeList>()) typeNames.push_back(enum_name(kind));
  for (const suit_Type set : enum_values<suit_Type>()) typeNames.push_back(enum_name(set));
  collect_item = Find("collect_Scroll/Viewport/collect_items");
  pos_collect_type = Find("Type_but/Viewport/Type");
  but = Find("but");
  collect_info = Find("collect_info");
  collect_Title = Find<Text>("collect_info/collect_Title/Title");
  item_image = Battle_Tool::Find_Prefabs("bag_item").instantiate<bag_item>(Find("collect_info/item_image"));
  if (item_image) item_image->node().set_size(Find("collect_info/item_image").size());
  collect_info_text = Find<Text>("collect_info/collect_info_text/info_text");
  Put_but_text = Find<Text>("collect_info/Put_but/Item_state");
  on_click(but, [this] { CloseInfo(); });
  on_click(Find("collect_info/close_button"), [this] { CloseInfo(); });
  on_click(Find("collect_info/Put_but"), [this] { PutItem(); });
  // The box starts closed. Init comes last because it needs the nodes above and a filled
  // typeNames, whose front is the first page shown.
  CloseInfo();
  Init();
}

void panel_collect::Init() {
  for (int i = 0; i < count_of(typeNames); ++i) {
    const auto button = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(pos_collect_type);
    // A tab that cannot be made is skipped, and the others keep their indexes.
    if (!button) continue;
    button->Show(i, typeNames[i]);
    on_click(button->node(), [this, page = typeNames[i]] { ShowCollectItem(page); });
  }
  ShowCollectItem(typeNames.front());
}

void panel_collect::ShowCollectItem(const std::string& page) {
  ClearObject(collect_item);
  // redraw passes type_Name itself, so `page` may be this very string; emptying type_Name
  // beforehand would lose the page.
  type_Name = page;
  for (const Node& button : pos_collect_type.children()) {
    if (const auto tab = button.component<btn_item>()) tab->Selected(typeNames.at(tab->index) == page);
  }
  show_page(page);
  for (const db_collect_vo& entry : SumSave::db_collect_vo) {
    if (entry.StdMode != page) continue;
    const Node cell = Battle_Tool::Find_Prefabs("collect_cell").instantiate(collect_item);
    const auto tile = Battle_Tool::Find_Prefabs("bag_item").instantiate<bag_item>(cell.find("slot"));
    if (!tile) continue;
    tile->Data(picture_of(entry));
    const bool held = collected(entry.Name);
    held ? tile->showReceive() : tile->Transparent();
    cell.set("collected", held);
    // The tap and crt_collect refer to the row inside the table without copying it, so the table
    // must not be reloaded or resized while the panel uses it.
    on_click(tile->node(), [this, &entry] { OpenCollectInfo(entry); });
  }
}

void panel_collect::show_page(const std::string& page) {
  const Node head = Find("page");
  Find<Text>("page/name").set_text(page);
  const bool set = is_set_page(page);
  head.set("isSet", set);
  if (!set) return;
  // The same count as the info box's set line.
  const SetProgress progress = set_progress(page);
  head.set("complete", progress.complete());
  // 3 of 4 gives 0.75; without the cast the integer division would give 0. A set without entries
  // is caught to avoid dividing by zero.
  head.set("fraction",
           progress.entries > 0 ? static_cast<double>(progress.collected) / progress.entries : 0.0);
  Find<Text>("page/count").set_text(fmt::format("收集 {}/{}", progress.collected, progress.entries));
}

void panel_collect::OpenCollectInfo(const db_collect_vo& entry) {
  but.set_active(true);
  collect_info.set_active(true);
  crt_collect = &entry;
  collect_Title.set_text(entry.Name);
  if (item_image) item_image->Data(picture_of(entry));
  std::string text;
  if (is_set_page(entry.StdMode)) {
    const SetProgress progress = set_progress(entry.StdMode);
    const std::string line = fmt::format("{}({}/{})", entry.StdMode, progress.collected, progress.entries);
    text += (progress.complete() ? Show_Color::Green(line) : Show_Color::Grey(line)) + "\n";
  }
  // Types and values are paired by position; with 3 types and 2 values only the first 2 pairs are
  // shown.
  const int bonuses = std::min(count_of(entry.bonuses_types), count_of(entry.bonuses_values));
  for (int k = 0; k < bonuses; ++k) {
    text += fmt::format("{}+{}{}\n", code_name(entry.bonuses_types[k]), entry.bonuses_values[k],
                        tool_Categoryt::Obtain_unit(entry.bonuses_types[k]));
  }
  collect_info_text.set_text(text);
  Put_but_text.set_text(collected(entry.Name) ? "已收集" : "放入");
}

void panel_collect::CloseInfo() {
  but.set_active(false);
  collect_info.set_active(false);
}

void panel_collect::PutItem() {
  if (!crt_collect) return;
  const db_collect_vo& entry = *crt_collect;
  if (SumSave::crt_collect.user_collect_dic.contains(entry.Name)) return Alert_Dec::Show("该物品已收集");
  // Looked up before anything changes, so when no item fits, bag and book stay as they were.
  const ItemPtr offering = collection_offering(SumSave::crt_bag, entry.Name);
  if (!offering) return Alert::Show("收集失败", "该装备被锁定，或背包没有该绝世品阶装备：" + entry.Name);
  std::erase(SumSave::crt_bag, offering);
  Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::bag_value);
  // Must come before SuitCollect, whose count would otherwise miss this entry: the last of five
  // would be seen as 4/5 and the set not reported.
  SumSave::crt_collect.collect_complete(entry.Name, 1);
  Alert_Dec::Show(entry.Name + " 收集成功");
  SuitCollect(entry);
  CollectTasks();
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
  redraw(entry);
}

// Announces a completed set and reports its task; the bonuses named are those of the entry just
// collected.
void panel_collect::SuitCollect(const db_collect_vo& entry) {
  if (!is_set_page(entry.StdMode) || !set_progress(entry.StdMode).complete()) return;
  SetCollectionTask();
  std::string text = "该套装已收集,增加的属性为：";
  const int bonuses = std::min(count_of(entry.bonuses_types), count_of(entry.bonuses_values));
  for (int k = 0; k < bonuses; ++k) {
    text += fmt::format("{}{}+{},", code_name(entry.bonuses_types[k]),
                        tool_Categoryt::Obtain_unit(entry.bonuses_types[k]), entry.bonuses_values[k]);
  }
  Alert_Dec::Show(text);
}

void panel_collect::redraw(const db_collect_vo& entry) {
  // The tiles are rebuilt first to mark the entry as held, then the box is filled again so its
  // button reads 已收集.
  ShowCollectItem(type_Name);
  OpenCollectInfo(entry);
}

void panel_collect::CollectTasks() {
  for (const int task : collect_tasks) tool_Categoryt::Base_Task(task);
}

void panel_collect::SetCollectionTask() { tool_Categoryt::Base_Task(set_task); }

}  // namespace yunxu
