#include "data/records/base_vo.h"

#include "data/records/sum_save.h"
#include "frame/common/array_helper.h"

namespace yunxu {

Column uid_column() {
  return Column{"uid", [] { return SumSave::crt_user.uid; }, {}}.fixed();
}
Column zone_column() {
  return Column{"par", [] { return to_text(SumSave::crt_user.par); }, {}}.fixed();
}

Texts Base_VO::Set_Instace_String() {
  if (!table()) return {};
  Texts values{"0"};
  for (const Column& column : columns()) values.push_back(column.write());
  return values;
}

Texts Base_VO::Set_Uptade_String() {
  Texts values;
  for (const Column& column : table() ? columns() : Columns()) {
    if (column.updated) values.push_back(column.write());
  }
  return values;
}

Texts Base_VO::Get_Update_Character() {
  Texts names;
  for (const Column& column : table() ? columns() : Columns()) {
    if (column.updated) names.emplace_back(column.name);
  }
  return names;
}

void Base_VO::MysqlData() {
  if (table()) queue_write(Mysql_Type::UpdateInto, *table(), Set_Uptade_String(), Get_Update_Character());
}

void Base_VO::queue_insert() { queue_write(Mysql_Type::InsertInto, table().value(), Set_Instace_String()); }

std::vector<int> Base_VO::Data_Decrypt(std::string_view base_value) {
  const Texts parts = split(base_value, ' ');
  if (parts.size() < 2) return {0};
  return ArrayHelper::Select(parts, [](const std::string& part) { return parse<int>(part); });
}

void queue_write(Mysql_Type type, Mysql_Table_Name table, Texts values, Texts names) {
  if (SumSave::crt_user.uid.empty()) return;
  SumSave::wirtes.add({SumSave::crt_user.uid, SumSave::crt_user.par}, type, table, std::move(values),
                      std::move(names));
}

}  // namespace yunxu
