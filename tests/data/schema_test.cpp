/*
 * Compares the live database schema with what the records and the game's queries expect of it. The
 * fixture reads the column list from information_schema before each test, and the tests hold it
 * against the column names that the records report. The first test is about inserted rows, where
 * order counts, and the second about configuration, where a name merely has to exist. The third
 * looks at tables as a whole: engine, collation, indexes, kinds and the client's grants.
 */
#include <map>

#include "data/records/sum_save.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using Table = Mysql_Table_Name;

// Joins the record's column names in the order in which it lists them. That order is part of the
// result, because the insert test compares the joined text as a whole.
template <class Record>
std::string names_of(Record record) {
  Texts names;
  for (const Column& column : record.columns()) names.emplace_back(column.name);
  return join(names, ",");
}

// Does the same for template_columns(), used for the two records that have a player's table and
// also read a configuration table: user_pass_vo and user_plant_vo.
template <class Record>
std::string template_names_of(Record record) {
  Texts names;
  for (const Column& column : record.template_columns()) names.emplace_back(column.name);
  return join(names, ",");
}

// Holds the columns of the tables in the current database, grouped by table name. GoogleTest
// builds a new fixture for each test, so the query runs again every time and reflects the schema
// at that moment.
class Schema : public testing::Test, public WithDatabase {
 protected:
  struct StoredColumn {
    std::string name;
    // True when the column is part of the primary key and also auto-incremented; either property
    // alone is not enough.
    bool automatic_key;
    // Empty for columns without a collation, such as numbers and dates.
    std::string collation;
  };

  Schema() {
    // ORDINAL_POSITION puts the columns in table order, which row_of relies on. IFNULL turns a
    // missing collation into an empty field, so that it is not reported as a NULL value.
    for (const auto& line : split_nonempty(
             db.sql(
                 "SELECT TABLE_NAME, COLUMN_NAME, COLUMN_KEY = 'PRI' AND EXTRA LIKE '%auto_increment%', "
                 "IFNULL(COLLATION_NAME, '') FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                 "ORDER BY TABLE_NAME, ORDINAL_POSITION"),
             '\n')) {
      // The fields are separated by tabs, and at() makes a short line fail with an exception
      // instead of reading past its end. MySQL prints the truth value as 1 or 0.
      const Texts fields = split(line, '\t');
      columns_[fields.at(0)].push_back({fields.at(1), fields.at(2) == "1", fields.at(3)});
    }
  }

  // Looking up an absent table adds an empty list to the map instead of failing, so callers have
  // to cope with a table that has no columns.
  const std::vector<StoredColumn>& columns_of(Table table) { return columns_[enum_name(table)]; }
  /// The names of a table's columns after the automatic key, in their order, joined by ','.
  std::string row_of(Table table) {
    const auto& columns = columns_of(table);
    // This check comes before begin() + 1, which would be invalid on an empty list. The text
    // returned matches no list of names, so the comparison fails with a readable reason.
    if (columns.empty() || !columns.front().automatic_key) return "(no automatic key first)";
    return join(std::vector(columns.begin() + 1, columns.end()), ",",
                [](const StoredColumn& column) { return column.name; });
  }
  // Ignores case because MySQL does so for column names; a record may therefore spell a name with
  // other capitals than the table.
  bool has(Table table, const std::string& name) {
    return std::ranges::any_of(columns_of(table), [&](const StoredColumn& column) {
      return strcasecmp(column.name.c_str(), name.c_str()) == 0;
    });
  }

 private:
  std::map<std::string, std::vector<StoredColumn>> columns_;
};

// Rows are inserted without a column list, so a record's new row must follow its table's columns exactly.
TEST_F(Schema, EveryNewRowFitsItsTableColumnByColumn) {
  // Pairs a table with the columns of the row inserted into it. A record type may serve two
  // tables, as user_world_boss does for the current hits and their history, and both must then
  // have the same layout. The last four tables are given by their plain column names.
  const std::pair<Table, std::string> rows[] = {
      {Table::mo_user_base, names_of(user_base_vo())},
      {Table::mo_user_value, names_of(user_base_Resources_vo())},
      {Table::mo_user_hero, names_of(Hero_VO())},
      {Table::mo_user_setting, names_of(user_base_setting_vo())},
      {Table::mo_user_artifact, names_of(user_artifact_vo())},
      {Table::mo_user, names_of(user_vo())},
      {Table::mo_user_pass, names_of(user_pass_vo())},
      {Table::mo_user_plant, names_of(user_plant_vo())},
      {Table::mo_user_pet_explore, names_of(user_explore_vo())},
      {Table::mo_user_pet, names_of(user_pet_vo())},
      {Table::mo_user_world, names_of(user_world_vo())},
      {Table::mo_user_achieve, names_of(user_achievement_vo())},
      {Table::mo_user_seed, names_of(bag_seed_vo())},
      {Table::mo_user_needlist, names_of(user_needlist_vo())},
      {Table::mo_user_collect, names_of(user_collect_vo())},
      {Table::mo_user_signin, names_of(user_signin_vo())},
      {Table::mo_user_greenhandguide, names_of(user_greenhand_vo())},
      {Table::user_player_buff, names_of(user_player_Buff())},
      {Table::user_emial, names_of(user_mail_vo())},
      {Table::mo_user_rewards_state, names_of(user_Accumulatedrewards_vo())},
      {Table::user_world_boss_copy1, names_of(user_world_boss())},
      {Table::history_world_boss, names_of(user_world_boss())},
      {Table::history_server_mail, names_of(db_mail_vo())},
      {Table::user_rank, names_of(rank_vo())},
      {Table::user_world_boss_rank, names_of(mo_world_boss_rank(Table::user_world_boss_rank))},
      {Table::user_trial_towers, names_of(mo_world_boss_rank(Table::user_trial_towers))},
      {Table::db_world_boss, names_of(db_world_boos())},
      {Table::user_message_window, names_of(BroadcastMessage())},
      {Table::loglist, "line"},
      {Table::user_login, "uid,login"},
      {Table::mo_user_tap, "par,Tapid,name,uid"},
      {Table::mo_user_iphone, "par,account,password,uid,verify"},
  };
  // The first column takes the automatic key that a new row's leading 0 asks for.
  // Column names are case-blind.
  const auto lower = [](std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  // Comparing whole lists catches a missing, surplus or swapped column. With swapped columns an
  // insert without names could still succeed and put values in the wrong place.
  for (const auto& [table, names] : rows) EXPECT_EQ(lower(row_of(table)), lower(names)) << enum_name(table);
}

// Configuration rows are read by column name, in any order; every name must be there.
TEST_F(Schema, EveryConfigurationColumnThatIsReadExists) {
  // Here a table may have more columns than the record reads, and in any order. The copies of the
  // skill and collection tables must offer the same names as the originals, and server_mail needs
  // its id besides the mail's own columns.
  const std::pair<Table, std::string> reads[] = {
      {Table::db_monster, names_of(crtMaxHeroVO())},
      {Table::db_stditems, names_of(Bag_Base_VO())},
      {Table::db_magic, names_of(base_skill_vo())},
      {Table::db_map, names_of(user_map_vo())},
      {Table::db_heros, names_of(db_hero_vo())},
      {Table::db_setting, names_of(user_setting_type_vo())},
      {Table::db_artifact, names_of(db_artifact_vo())},
      {Table::db_pass, template_names_of(user_pass_vo())},
      {Table::db_plant, template_names_of(user_plant_vo())},
      {Table::db_pet, names_of(db_pet_vo())},
      {Table::db_pet_explore, names_of(user_pet_explore_vo())},
      {Table::db_lv, names_of(db_lv_vo())},
      {Table::db_hall, names_of(db_hall_vo())},
      {Table::db_achieve, names_of(db_achievement_VO())},
      {Table::db_store, names_of(db_store_vo())},
      {Table::db_seed, names_of(db_seed_vo())},
      {Table::db_collect, names_of(db_collect_vo())},
      {Table::db_signin, names_of(db_signin_vo())},
      {Table::db_pars, names_of(db_base_par())},
      {Table::db_basetask, names_of(GreenhandGuide_TotalTaskVO())},
      {Table::db_accumulatedrewards, names_of(db_Accumulatedrewards_vo())},
      {Table::db_fate, names_of(db_fate_vo())},
      {Table::db_vip, names_of(db_vip())},
      {Table::db_formula, names_of(db_formula_vo())},
      {Table::db_weather, names_of(db_weather())},
      {Table::db_suit, names_of(db_suit_vo())},
      {Table::db_dec, names_of(db_dec())},
      {Table::versions, names_of(user_versions())},
      {Table::server_mail, "id," + names_of(db_mail_vo())},
      {Table::db_magic_copy1, names_of(base_skill_vo())},
      {Table::db_collect_copy1, names_of(db_collect_vo())},
  };
  // The names are checked one by one, so a failure tells which column is absent.
  for (const auto& [table, names] : reads) {
    for (const auto& name : split(names, ','))
      EXPECT_TRUE(has(table, name)) << enum_name(table) << "." << name;
  }
}

TEST_F(Schema, EveryTableIsKeyedCaseSensitiveAndIndexedForItsLookUps) {
  const std::string tables_text = db.sql(
      "SELECT TABLE_NAME, ENGINE, TABLE_COLLATION FROM information_schema.TABLES WHERE TABLE_SCHEMA = "
      "DATABASE()");
  // SEQ_IN_INDEX = 1 keeps just the leading column of an index. MySQL can search an index by its
  // leading columns, so a column that comes second would not serve a search by itself.
  const std::string first_index_columns = db.sql(
      "SELECT CONCAT(TABLE_NAME, '.', COLUMN_NAME) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
      "DATABASE() AND SEQ_IN_INDEX = 1");
  const Texts indexed = split(first_index_columns, '\n');
  const auto tables = enum_values<Table>();
  // The total equals the sum of the kinds below, 27 + 21 + 4 + 3 + 3 + 3 + 4 = 65, so adding a
  // table means changing both places.
  ASSERT_EQ(tables.size(), 65u);
  for (const Table table : tables) {
    // The line breaks around the text and the pattern force a match of a complete line. A table
    // name that is the tail of a longer one cannot match by accident, and the first and last lines
    // are found like the others.
    EXPECT_TRUE(contains("\n" + tables_text + "\n", fmt::format("\n{}\tInnoDB\tutf8mb4_bin\n", table)))
        << enum_name(table);
    for (const auto& column : columns_of(table)) {
      // A single column can have a collation other than its table's, so the table check above is
      // not sufficient.
      EXPECT_THAT(column.collation, testing::AnyOf("", "utf8mb4_bin"))
          << enum_name(table) << "." << column.name;
    }
    // The rows that the game selects by uid or zone, and the accounts that it looks up.
    for (const char* column : {"uid", "par"}) {
      // Configuration tables are exempt from the index rule, as are tables that lack the column.
      if (kind_of(table) == TableKind::configuration || !has(table, column)) continue;
      EXPECT_NE(std::ranges::find(indexed, fmt::format("{}.{}", table, column)), indexed.end())
          << enum_name(table) << "." << column;
    }
  }
  std::map<TableKind, int> kinds;
  for (const Table table : tables) ++kinds[kind_of(table)];
  using enum TableKind;
  EXPECT_EQ(kinds, (std::map<TableKind, int>{{configuration, 27},
                                             {player, 21},
                                             {zone, 4},
                                             {account, 3},
                                             {global, 3},
                                             {written_only, 3},
                                             {unused, 4}}));
  // The client may read the configuration and add to the logs, and nothing more.
  std::map<std::string, std::string> grants;
  // GROUP_CONCAT sorts the privileges, so that a pair has the single spelling "INSERT,SELECT".
  // TABLE_PRIVILEGES lists rights granted on individual tables, not those given for a whole
  // database.
  for (const auto& line : split_nonempty(
           db.sql("SELECT TABLE_NAME, GROUP_CONCAT(PRIVILEGE_TYPE ORDER BY PRIVILEGE_TYPE) FROM "
                  "information_schema.TABLE_PRIVILEGES WHERE GRANTEE LIKE '%yunxu%' AND TABLE_SCHEMA = "
                  "DATABASE() GROUP BY TABLE_NAME"),
           '\n')) {
    const Texts fields = split(line, '\t');
    grants[fields.at(0)] = fields.at(1);
  }
  for (const Table table : tables) {
    // A table without grants yields an empty string here, which is what the unused kind requires.
    const std::string& granted = grants[enum_name(table)];
    // Player, zone, account and global tables pass with whatever they have been granted; the three
    // other kinds are judged by their exact list.
    const bool fits = kind_of(table) == configuration  ? granted == "SELECT"
                      : kind_of(table) == written_only ? granted == "INSERT" || granted == "INSERT,SELECT"
                      : kind_of(table) == unused       ? granted.empty()
                                                       : true;
    EXPECT_TRUE(fits) << enum_name(table) << ": " << granted;
  }

  // Account names and store ids tell capitals apart.
  db.sql(
      "INSERT INTO mo_user_tap VALUES (0, 1, 'Ab', '', 'u1'); INSERT INTO mo_user_tap VALUES (0, 1, 'aB', "
      "'', "
      "'u2'); INSERT INTO mo_user_iphone VALUES (0, 1, 'Ab', 'x', 'u3', ''), (0, 1, 'aB', 'x', 'u4', '')");
  // Under a collation that ignores case, 'aB' would also find the row of 'Ab' and the answer would
  // hold both uids.
  EXPECT_EQ(db.sql("SELECT uid FROM mo_user_tap WHERE Tapid = 'aB'"), "u2");
  EXPECT_EQ(db.sql("SELECT uid FROM mo_user_iphone WHERE account = 'Ab'"), "u3");
}

}  // namespace
}  // namespace yunxu
