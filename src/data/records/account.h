// The zones, the server's version, and a character's base row.
#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

/// A zone of the server list.
struct db_base_par : Base_VO {
  Columns columns() override {
    return {column("par", index), column("time", opentime), YUNXU_COLUMN(openstate), YUNXU_COLUMN(device),
            column("show_name", par_name)};
  }

  int index = 0;
  DateTime opentime;
  int openstate = 0;
  int device = 0;  ///< Only zones with 1 are listed.
  std::string par_name;
};

struct user_versions : Base_VO {
  Columns columns() override {
    return {YUNXU_COLUMN(Version), YUNXU_COLUMN(Weather), YUNXU_COLUMN(WeatherTime), YUNXU_COLUMN(Activity)};
  }

  std::string Version;
  std::string Weather;
  std::string WeatherTime;
  int Activity = 0;
};

struct user_base_vo : StoredIn<Mysql_Table_Name::mo_user_base> {
  Columns columns() override {
    return {YUNXU_COLUMN(par).fixed(), YUNXU_COLUMN(uid).fixed(), YUNXU_COLUMN(RegisterDate).fixed(),
            YUNXU_COLUMN(Nowdate)};
  }

  int par = 0;
  std::string uid;
  DateTime RegisterDate;
  DateTime Nowdate;  ///< The last login.
};

}  // namespace yunxu
