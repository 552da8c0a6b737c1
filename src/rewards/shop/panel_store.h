#pragma once

#include "frame/ui/btn_item.h"
#include "frame/ui/panel_base.h"
#include "rewards/shop/shop_rules.h"

namespace yunxu {

/// The shop: the offers by tab, bought in a chosen quantity, within their daily quotas.
class panel_store : public Panel_Base {
 public:
  void Initialize() override;
  /// Fills the list with the offers of a tab.
  void ShowItem(int index);
  /// Opens the buy dialog for an offer.
  void ShowItemInfo(const db_store_vo& item);
  /// Cleans the quantity once the field is left.
  void OnInputChanged(const std::string& newText);
  void BuyItem();
  /// Given the count bought today, gives what is left of the quota, and lowers the quantity to it.
  int exceedNum(int num);
  void QuotaComplete();
  /// Grants what was bought.
  void SpecialItems();
  void ShopPurchaseTask(const db_store_vo& item);
  void CloseBuyInterface();

  int quantity() const { return buy_num; }

 protected:
  void on_frame() override;

 private:
  void show_quantity(int quantity);

  static inline const std::array<std::string, 5> type_name{"道具", "限购", "离线", "荣耀商店", "试炼商店"};
  static constexpr int glory_tab = 3;

  int buy_num = 1;
  const db_store_vo* buy_item = nullptr;
  /// The field's text as last cleaned.
  std::string typed;
  std::vector<Ref<btn_item>> tabs;
  Node list;
  Node but;
  Node dialog;
  InputField inputField;
  Text title;
  Text quota;
  Text points;
};

/// One offer of the shop: its name, price and currency beside its item cell. The pet panel shows a food
/// with it too.
class store_item : public Base_Mono {
 public:
  void Init(const db_store_vo& store);
  /// The name alone, in the middle, with its cell.
  void PetInit(const NamedCount& item, const std::string& unit);

 protected:
  void on_attach() override;

 private:
  void show_cell(const std::string& name);

  Text baseinfo;
  Node icon;
};

}  // namespace yunxu
