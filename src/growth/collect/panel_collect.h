#pragma once

#include "frame/widgets/bag_item.h"

namespace yunxu {

/// The collection book: a page for each kind of equipment and each set, listing its entries. An entry is
/// collected by giving up an unlocked 绝世 item of its name, and adds its bonuses to the hero; a set adds
/// those of its last entry once all of its entries are in.
class panel_collect : public Base_Mono {
 public:
  void Init();
  void ShowCollectItem(const std::string& page);
  void OpenCollectInfo(const db_collect_vo& entry);
  void CloseInfo();
  void PutItem();

 protected:
  void on_create() override;

 private:
  void SuitCollect(const db_collect_vo& entry);
  /// The head of the page: its name, and for a set how far it has come.
  void show_page(const std::string& page);
  static void CollectTasks();
  static void SetCollectionTask();
  /// Shows the book again after an entry came in.
  void redraw(const db_collect_vo& entry);

  Texts typeNames;
  std::string type_Name;
  const db_collect_vo* crt_collect = nullptr;
  Node collect_item;
  Node pos_collect_type;
  Node collect_info;
  Node but;
  Text collect_Title;
  Text collect_info_text;
  Text Put_but_text;
  Ref<bag_item> item_image;
};

}  // namespace yunxu
