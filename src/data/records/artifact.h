#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

struct db_artifact_vo : Base_VO {
  Columns columns() override {
    return {column("Artifact_name", arrifact_name),
            pieces("Artifact_open_need", Artifact_open_needs, '&'),
            pieces("Artifact_need", arrifact_needs, '&'),
            pieces("Artifact_effect", arrifact_effects, '&'),
            column("Artifact_type", arrifact_type),
            YUNXU_COLUMN(Artifact_dec),
            YUNXU_COLUMN(Artifact_MaxLv)};
  }

  std::string arrifact_name;
  int arrifact_type = 0;
  Texts Artifact_open_needs;  ///< "name count": the cost of activating it.
  Texts arrifact_needs;       ///< "name count": the cost of one level.
  Texts arrifact_effects;     ///< "code value-per-level from-level".
  std::string Artifact_dec;
  int Artifact_MaxLv = 0;
};

/// The activated artifacts with their levels.
struct user_artifact_vo : StoredIn<Mysql_Table_Name::mo_user_artifact> {
  Columns columns() override;
  /// Raises an owned artifact by one level, or adds the pair. Queues nothing.
  void Get(const NamedCount& data);

  std::vector<NamedCount> artifact_list;
};

}  // namespace yunxu
