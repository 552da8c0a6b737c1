// The tables that fill screens rather than rules.
#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

/// The hall's three lists of button captions, each with the windows that they open.
struct db_hall_vo : Base_VO {
  Columns columns() override {
    return {pieces("otainlist", otainlist_btn, ' '), pieces("otainpanel", otainpanel, ' '),
            pieces("maplist", maplist_btn, ' '),     pieces("mappanel", mappanel, ' '),
            pieces("herolist", herolist_btn, ' '),   pieces("heropanel", heropanel, ' ')};
  }

  Texts otainlist_btn, otainpanel, maplist_btn, mappanel, herolist_btn, heropanel;
};

/// The help that a panel shows when it is first opened.
struct db_dec : Base_VO {
  Columns columns() override { return {YUNXU_COLUMN(panel_index), YUNXU_COLUMN(title), YUNXU_COLUMN(dec)}; }

  std::string panel_index;
  std::string title;
  std::string dec;
};

}  // namespace yunxu
