#include "data/records/artifact.h"

namespace yunxu {

Columns user_artifact_vo::columns() {
  const auto write = [this] { return join_counts(artifact_list, ",") + (artifact_list.empty() ? "" : ","); };
  return {uid_column(), {"artifact_value", write, [this](const std::string& text) {
                           artifact_list = parse_counts<int>(text, ',');
                         }}};
}

void user_artifact_vo::Get(const NamedCount& data) {
  bool owned = false;
  for (auto& [name, level] : artifact_list) {
    if (name != data.first) continue;
    level = saturating_add(level, 1);
    owned = true;
  }
  if (!owned) artifact_list.push_back(data);
}

}  // namespace yunxu
