#include "data/records/farm.h"

#include "data/records/sum_save.h"
#include "platform/core/random.h"

namespace yunxu {

Columns user_plant_vo::columns() {
  const auto write = [this] {
    return join(user_plants, "&", [](const Plot& plot) { return plot.name + "|" + plot.time.text(); });
  };
  const auto read = [this](const std::string& text) {
    for (const auto& plot : split(text, '&')) {
      const Texts fields = split(plot, '|');
      if (fields.size() == 2)
        user_plants.push_back(
            {fields[0], fields[0] == Plot::nothing ? SumSave::nowtime : parse<DateTime>(fields[1])});
    }
  };
  return {uid_column(), YUNXU_COLUMN(plantLeve), {"user_value", write, read}};
}

int user_plant_vo::DoubleTheAcquisition() const {
  const int roll = Random::range(1, 100);
  return saturating_mul(net_yield(), roll < 10 ? 3 : roll < 30 ? 2 : 1);
}

void user_plant_vo::Set_data(std::vector<Plot> crt_plants) {
  user_plants = std::move(crt_plants);
  MysqlData();
}

}  // namespace yunxu
