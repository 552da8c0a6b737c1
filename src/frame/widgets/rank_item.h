#pragma once

#include "data/records/rankings.h"
#include "frame/ui/base_mono.h"

namespace yunxu {

/// One row of a ranking: of the power ranking, or of a ranking of (uid, name, value) entries such as the
/// trial tower's and the world boss's.
class rank_item : public Base_Mono {
 public:
  /// A power-ranking entry: name with level, combat power and class.
  void Data(const base_rank_vo& entry);
  void Show_index(int place);
  /// An entry of the other rankings: name and value; an entry without a uid shows nothing.
  void Data2(const mo_world_boss_rank::Entry& entry);
  /// The place of such an entry.
  void Show_index2(int place);

  std::optional<base_rank_vo> data;
  std::optional<mo_world_boss_rank::Entry> data2;

 protected:
  void on_attach() override;

 private:
  Text rank_name, rank_value, rank_type, rank_index;
};

}  // namespace yunxu
