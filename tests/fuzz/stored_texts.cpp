/*
 * Holds one reader for each kind of stored text and the table that names them. A reader takes any
 * input: a text that the game's parser refuses is fine, but one that it accepts must be written
 * out and read again with the same meaning, or a Fault is thrown. Record types share one template
 * that works through their columns, while numbers, dates, packed lists, items and skills have
 * readers of their own. prepare fills the game's tables and must run before feed, which picks a
 * reader by the input's first byte or by name.
 */
#include "fuzz/stored_texts.h"

#include <cmath>
#include <memory>
#include <typeinfo>

#include "data/records/sum_save.h"
#include "platform/core/random.h"
#include "rules/rules/drop_line.h"
#include "rules/rules/owned_texts.h"
#include "rules/rules/reward_string.h"

namespace yunxu::fuzz {
namespace {

// Quotes a text for a message and writes control bytes as hex, so a newline becomes \x0a. Bytes
// from 0x80 up are kept, which leaves Chinese text legible.
std::string shown(std::string_view text) {
  std::string result;
  for (const char c : text) {
    // Where char is signed, the bytes of a Chinese character are negative and would pass for
    // control bytes without this cast.
    const auto byte = static_cast<unsigned char>(c);
    result += byte < 0x20 || byte == 0x7f ? fmt::format("\\x{:02x}", byte) : std::string(1, c);
  }
  return '"' + result + '"';
}

[[noreturn]] void fault(std::string_view what, std::string_view input) {
  throw Fault(fmt::format("{}, from {}", what, shown(input)));
}

void expect_same(const std::string& first, const std::string& again, std::string_view what,
                 std::string_view input) {
  // Here first and again are two writings of the same thing; input is only quoted, to show where
  // they came from.
  if (first != again) fault(fmt::format("{} wrote {}, then {}", what, shown(first), shown(again)), input);
}

// A record: every column reads its text; when the whole row was read, the written row must read again and
// write the same texts.

/// The text of every column that is written, or none for a column that is only read.
std::vector<std::optional<std::string>> written(const Columns& columns) {
  std::vector<std::optional<std::string>> texts;
  for (const Column& column : columns) {
    // Keeps one entry for each column, so that indexes match the columns. A column that cannot be
    // read is left out too, as its text could not be tried again.
    texts.push_back(column.write && column.read ? std::optional(column.write()) : std::nullopt);
  }
  return texts;
}

/// Reads a row of column texts into the record; a column that is written reads `written` in place of its text
/// of `row`. Throws what the columns throw.
template <class Record, auto columns_of>
void read_row(Record& record, const Texts& row, const std::vector<std::optional<std::string>>& written = {}) {
  const Columns columns = (record.*columns_of)();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (!columns[i].read) continue;
    const bool rewritten = i < written.size() && written[i];
    // A row shorter than the columns is filled up with empty texts: two texts for four columns
    // leave the last two empty. Surplus texts are ignored.
    columns[i].read(rewritten ? *written[i] : i < row.size() ? row[i] : std::string());
  }
}

/// Reads the record's own written row into a new record, which must write the same texts. Gives the new one.
template <class Record, auto columns_of>
std::unique_ptr<Record> read_back(Record& record, const Texts& row, std::string_view input) {
  const Columns columns = (record.*columns_of)();
  const auto texts = written(columns);
  auto again = std::make_unique<Record>();
  try {
    // Columns that are only read have no written text, so they take the input's text again and the
    // new record starts from the same data.
    read_row<Record, columns_of>(*again, row, texts);
  } catch (const ParseError& error) {
    // The first reading accepted the row, so a refusal here means that the record writes something
    // it cannot read.
    fault(fmt::format("{} cannot read its own row: {}", typeid(Record).name(), error.what()), input);
  }
  const auto texts_again = written((*again.*columns_of)());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Relies on every instance of a record giving the same columns in the same order, each with or
    // without a writer alike.
    if (texts[i]) expect_same(*texts[i], *texts_again[i], columns[i].name, input);
  }
  return again;
}

// What the game does with a record once it is read, for those whose use depends on the stored values. Used, a
// record still reads back.
void use(user_world_vo& world) {
  world.AddValue_lists(1, false);
  world.VerifyMaximum();
  (void)world.income();
}
void use(user_pass_vo& pass) {
  for (int task = 0; task < PassTask::count; ++task) pass.progress(task);
  pass.Get(0);
}
void use(db_pet_vo& pet) {
  // Starts at -1, so a code that stands for no attribute must be answered as well.
  for (int code = -1; code < 64; ++code) (void)pet.attribute(code);
}
void use(Hero_VO& hero) { hero.Merge_hero_value(); }
void use(user_needlist_vo& counters) { counters.DailyClear(); }
void use(user_signin_vo& signin) { signin.Init(); }
void use(user_base_Resources_vo& possessions) {
  (void)possessions.bag_capacity();
  (void)possessions.warehouse_capacity();
  possessions.SetPage(user_base_Resources_vo::bag_page);
}

// Reads the row, reads back what the record writes and, for types with a use overload, changes the
// copy as the game would and reads that back too.
template <class Record, auto columns_of = &Record::columns>
void read_record(std::string_view input) {
  const Texts row = split(input, column_separator);
  Record first;
  try {
    read_row<Record, columns_of>(first, row);
  } catch (const ParseError&) {
    // Refusing a text is a proper answer. Any other exception leaves the reader and counts as a
    // fault.
    return;
  }
  const auto again = read_back<Record, columns_of>(first, row, input);
  // An overload of use has to stand above this template. The records are declared outside this
  // namespace, so one added further down would not be found, and the step would drop out without
  // an error.
  if constexpr (requires { use(*again); }) {
    use(*again);
    read_back<Record, columns_of>(*again, row, input);
  }
}

/// The world boss's ranking; the trial tower's has the same columns.
struct boss_rank : mo_world_boss_rank {
  // read_record makes its records without arguments, so the table is fixed here.
  boss_rank() : mo_world_boss_rank(Mysql_Table_Name::user_world_boss_rank) {}
};

// The columns are part of the type, so the result is a plain function. Naming another member lets
// one record be listed twice, as user_pass_vo is for its own row and for its template.
template <class Record, auto columns_of = &Record::columns>
Reader record(std::string_view name) {
  return {name, read_record<Record, columns_of>};
}

// Numbers and dates: what is read, written in the ordinary form, reads as the same value.

template <class T>
void read_value(std::string_view input) {
  const std::optional<T> value = try_parse<T>(input);
  if (!value) return;
  const std::string text = to_text(*value);
  const std::optional<T> again = try_parse<T>(text);
  // Only the values are compared, as the text may be spelled differently. A NaN equals nothing,
  // not even itself, so it would be reported here if the parser let it through.
  if (!again || *again != *value) fault(fmt::format("the value written as {} reads otherwise", text), input);
  if constexpr (std::is_floating_point_v<T>) {
    // Negative zero equals zero, so the comparison above cannot see a lost sign.
    if (std::signbit(*again) != std::signbit(*value)) fault("the sign of zero is lost", input);
  }
}

void read_date(std::string_view input) {
  const std::optional<DateTime> time = try_parse<DateTime>(input);
  if (!time) return;
  const std::optional<DateTime> again = try_parse<DateTime>(time->text());
  if (!again || *again != *time)
    fault(fmt::format("the date written as {} reads otherwise", time->text()), input);
  // The day written alone must read as the date without its time. A day that does not read at all
  // is unequal too and is reported.
  if (try_parse<DateTime>(time->date_text()) != time->date()) fault("the day reads otherwise", input);
}

// Packed texts: splitting and joining give back the text; characters cover it.

void read_pieces(std::string_view input) {
  for (const char separator : {',', ';', ' ', '|', '&', '*'}) {
    const Texts pieces = split(input, separator);
    // Even an empty input has to give one piece, an empty one.
    if (pieces.empty()) fault("no piece", input);
    // Empty pieces must be kept for this to hold: "a,,b" splits into "a", "" and "b".
    expect_same(std::string(input), join(pieces, std::string(1, separator)), "split and join", input);
    for (const auto& piece : split_nonempty(input, separator)) {
      if (piece.empty() || contains(piece, std::string_view(&separator, 1))) fault("a piece is wrong", input);
    }
  }
  // Each byte must belong to exactly one character, also where the input is not valid UTF-8.
  const Texts letters = characters(input);
  expect_same(std::string(input), join(letters, ""), "the characters", input);
  // UTF-16 never needs more units than UTF-8 needs bytes: 灵 takes three bytes and one unit, a
  // character of four bytes takes two units.
  if (utf16_length(input) < 0 || utf16_length(input) > count_of(input)) fault("the length is wrong", input);
  const std::string_view body = trim(input);
  // Trimming twice must change nothing more, and what remains must be a stretch of the input.
  if (!body.empty() && (trim(body) != body || !contains(input, body))) fault("trimming is wrong", input);
}

void read_counts(std::string_view input) {
  for (const char separator : {',', '|', ';'}) {
    std::vector<NamedCount> counts;
    try {
      counts = parse_counts<int>(input, separator);
    } catch (const ParseError&) {
      // A text refused with one separator may still be read with the next.
      continue;
    }
    const std::string text = join_counts(counts, std::string(1, separator));
    try {
      // Compares the counts and not the texts, since the input may spell the same numbers in
      // another way.
      if (parse_counts<int>(text, separator) != counts)
        fault(fmt::format("{} reads otherwise", shown(text)), input);
    } catch (const ParseError&) {
      fault(fmt::format("{} cannot be read", shown(text)), input);
    }
  }
}

// The rules' texts.

void read_reward(std::string_view input) {
  const std::optional<RewardString> reward = RewardString::read(input);
  if (!reward) return;
  const std::optional<RewardString> again = RewardString::read(reward->text());
  if (!again || again->name != reward->name || again->count != reward->count || again->type != reward->type)
    fault(fmt::format("the reward written as {} reads otherwise", shown(reward->text())), input);
}

void read_drop_line(std::string_view input) {
  const std::optional<DropLine> line = DropLine::read(input);
  if (!line) return;
  // The line is put together here from its fields, in the order name, chance, out_of and also.
  const std::string text = fmt::format("{} {}/{} {}", line->name, line->chance, line->out_of, line->also);
  const std::optional<DropLine> again = DropLine::read(text);
  if (!again || again->name != line->name || again->chance != line->chance || again->out_of != line->out_of ||
      again->also != line->also)
    fault(fmt::format("the drop line written as {} reads otherwise", shown(text)), input);
}

// What the game reads out of an item's packed text. Two items with different texts may still mean
// the same.
struct ItemMeaning {
  std::string name;
  int strengthen_level, quality;
  std::vector<std::pair<int, int>> affixes;
  bool lockable, locked;
  bool operator==(const ItemMeaning&) const = default;
};

ItemMeaning meaning_of(const Bag_Base_VO& item) {
  std::vector<std::pair<int, int>> affixes;
  for (const auto& affix : item.affixes()) affixes.emplace_back(affix.id, affix.value);
  return {item.Name, item.strengthen_level(), item.quality(), affixes, item.lockable(), item.locked()};
}

void read_item(std::string_view input) {
  const ItemPtr item = tool_Categoryt::Read_Bag(std::string(input));
  // An empty User_value marks a text that gave no item.
  if (item->User_value.empty()) return;
  if (item->User_value != input) fault("the item does not keep its text", input);
  // Taken before the setter below rewrites the text, so it holds what the input meant.
  const ItemMeaning meaning = meaning_of(*item);
  // Writing a field with the value it reads as keeps every field's meaning.
  item->set_strengthen_level(meaning.strengthen_level);
  // Only an item with a lock field gets it written; the others go without this step.
  if (meaning.lockable) item->set_locked(meaning.locked);
  const ItemPtr again = tool_Categoryt::Read_Bag(item->User_value);
  if (again->User_value.empty() || meaning_of(*again) != meaning)
    fault(fmt::format("the item written as {} reads otherwise", shown(item->User_value)), input);
}

struct SkillMeaning {
  std::string name;
  int level, slot, internal_force;
  bool operator==(const SkillMeaning&) const = default;
};

SkillMeaning meaning_of(const base_skill_vo& skill) {
  return {skill.skillname, skill.level(), skill.slot(), skill.internal_force()};
}

void read_skill(std::string_view input) {
  const SkillPtr skill = tool_Categoryt::Read_skill(std::string(input));
  // As with items, an empty list of values means that the text was refused.
  if (skill->user_values.empty()) return;
  const SkillMeaning meaning = meaning_of(*skill);
  if (skill->User_value() != input) fault("the skill does not keep its text", input);
  // Each setter gets the value just read, so the text may change its form but not its meaning.
  skill->set_level(meaning.level);
  skill->set_slot(meaning.slot);
  skill->set_internal_force(meaning.internal_force);
  const SkillPtr again = tool_Categoryt::Read_skill(skill->User_value());
  if (again->user_values.empty() || meaning_of(*again) != meaning)
    fault(fmt::format("the skill written as {} reads otherwise", shown(skill->User_value())), input);
}

void read_expedition(std::string_view input) {
  Expedition expedition;
  try {
    expedition = Expedition::read(std::string(input));
  } catch (const ParseError&) {
    return;
  }
  const std::string text = expedition.text();
  try {
    const Expedition again = Expedition::read(text);
    // The start, the settled mark and the gains must all survive; the text itself is not compared
    // with the input.
    if (again.start != expedition.start || again.settled != expedition.settled ||
        again.gains != expedition.gains)
      fault(fmt::format("the expedition written as {} reads otherwise", shown(text)), input);
  } catch (const ParseError&) {
    fault(fmt::format("the expedition written as {} cannot be read", shown(text)), input);
  }
}

void read_numbers(std::string_view input) {
  std::vector<int> numbers;
  try {
    numbers = Base_VO::Data_Decrypt(input);
  } catch (const ParseError&) {
    // A list with a part that is no number is refused, which is allowed; only lists that were read
    // are written again.
    return;
  }
  const std::string text = Base_VO::data_combination(numbers);
  try {
    if (Base_VO::Data_Decrypt(text) != numbers) fault(fmt::format("{} reads otherwise", shown(text)), input);
  } catch (const ParseError&) {
    fault(fmt::format("{} cannot be read", shown(text)), input);
  }
}

/// The possessions row, unpacked into the game's lists and packed again: a second round gives the same texts.
void read_possessions(std::string_view input) {
  using List = Emun_Resources_List;
  constexpr List lists[] = {List::skill_value, List::house_value, List::bag_value, List::material_value,
                            List::equip_value};
  user_base_Resources_vo possessions;
  const Texts texts = split(input, column_separator);
  // Missing texts count as empty, as in a record's row.
  const auto text_at = [&](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
  possessions.skill_value = text_at(0);
  possessions.house_value = text_at(1);
  possessions.bag_value = text_at(2);
  possessions.material_value = text_at(3);
  possessions.equip_value = text_at(4);
  // Unpacks the five texts into lists and saves each list back over its text, so that a second
  // call starts from what the first one wrote. Gives false if a text is refused.
  const auto round = [&] {
    try {
      possessions.unpack();
    } catch (const ParseError&) {
      return false;
    }
    for (const List list : lists) possessions.save(list);
    return true;
  };
  const auto packed = [&] {
    return Texts{possessions.skill_value, possessions.house_value, possessions.bag_value,
                 possessions.material_value, possessions.equip_value};
  };
  if (!round()) return;
  const Texts first = packed();
  // The input may be refused in the first round, but what the game packed itself must unpack.
  if (!round()) fault("the packed lists cannot be unpacked", input);
  const Texts again = packed();
  // The two packings are compared with each other and not with the input, which may spell the same
  // lists differently.
  for (std::size_t i = 0; i < first.size(); ++i)
    expect_same(first[i], again[i], fmt::format("list {}", i), input);
}

// The order matters: an input's first byte picks the entry, so a byte of 9 leads to owned_item.
// Adding or moving entries gives saved inputs another reader, whereas seeds fed by name are not
// affected. Beyond 256 entries the rest could not be picked by a byte.
const std::vector<Reader> all_readers = {
    {"pieces", read_pieces},
    {"counts", read_counts},
    {"int", read_value<int>},
    {"int64", read_value<int64_t>},
    {"float", read_value<float>},
    {"double", read_value<double>},
    {"date", read_date},
    {"reward", read_reward},
    {"drop_line", read_drop_line},
    {"owned_item", read_item},
    {"owned_skill", read_skill},
    {"possessions", read_possessions},
    {"expedition", read_expedition},
    {"numbers", read_numbers},
    record<db_base_par>("db_base_par"),
    record<user_versions>("user_versions"),
    record<user_base_vo>("user_base_vo"),
    record<db_achievement_VO>("db_achievement_VO"),
    record<user_achievement_vo>("user_achievement_vo"),
    record<db_seed_vo>("db_seed_vo"),
    record<db_formula_vo>("db_formula_vo"),
    record<bag_seed_vo>("bag_seed_vo"),
    record<db_artifact_vo>("db_artifact_vo"),
    record<user_artifact_vo>("user_artifact_vo"),
    record<user_pass_vo>("user_pass_vo"),
    record<user_pass_vo, &user_pass_vo::template_columns>("db_pass"),
    record<db_weather>("db_weather"),
    record<user_player_Buff>("user_player_Buff"),
    record<user_needlist_vo>("user_needlist_vo"),
    record<user_plant_vo>("user_plant_vo"),
    record<user_plant_vo, &user_plant_vo::template_columns>("db_plant"),
    record<crtMaxHeroVO>("crtMaxHeroVO"),
    record<db_vip>("db_vip"),
    record<db_Accumulatedrewards_vo>("db_Accumulatedrewards_vo"),
    record<user_Accumulatedrewards_vo>("user_Accumulatedrewards_vo"),
    record<GreenhandGuide_TotalTaskVO>("GreenhandGuide_TotalTaskVO"),
    record<user_greenhand_vo>("user_greenhand_vo"),
    record<db_hero_vo>("db_hero_vo"),
    record<Hero_VO>("Hero_VO"),
    record<Bag_Base_VO>("Bag_Base_VO"),
    record<db_suit_vo>("db_suit_vo"),
    record<db_collect_vo>("db_collect_vo"),
    record<user_collect_vo>("user_collect_vo"),
    record<db_lv_vo>("db_lv_vo"),
    record<db_mail_vo>("db_mail_vo"),
    record<user_mail_vo>("user_mail_vo"),
    record<BroadcastMessage>("BroadcastMessage"),
    record<user_map_vo>("user_map_vo"),
    record<db_store_vo>("db_store_vo"),
    record<db_fate_vo>("db_fate_vo"),
    record<db_pet_vo>("db_pet_vo"),
    record<user_pet_vo>("user_pet_vo"),
    record<user_pet_explore_vo>("user_pet_explore_vo"),
    record<user_explore_vo>("user_explore_vo"),
    record<user_base_Resources_vo>("user_base_Resources_vo"),
    record<rank_vo>("rank_vo"),
    record<boss_rank, &mo_world_boss_rank::columns>("mo_world_boss_rank"),
    record<db_hall_vo>("db_hall_vo"),
    record<db_dec>("db_dec"),
    record<user_setting_type_vo>("user_setting_type_vo"),
    record<user_base_setting_vo>("user_base_setting_vo"),
    record<db_signin_vo>("db_signin_vo"),
    record<user_signin_vo>("user_signin_vo"),
    record<base_skill_vo>("base_skill_vo"),
    record<user_world_vo>("user_world_vo"),
    record<user_vo>("user_vo"),
    record<db_world_boos>("db_world_boos"),
    record<user_world_boss>("user_world_boss"),
};

}  // namespace

const std::vector<Reader>& readers() { return all_readers; }

// Fills the tables with a weapon, a material, a skill and a pet for the inputs to name. It assigns
// and does not append, so a second call leaves the same content.
void prepare() {
  Bag_Base_VO sword, herb;
  sword.Name = "木剑";
  sword.StdMode = "武器";
  herb.Name = "灵草";
  herb.StdMode = "材料";
  SumSave::db_stditems = {sword, herb};
  base_skill_vo pearl;
  pearl.skillname = "灵珠";
  pearl.skill_max_lv = 9;
  SumSave::db_skills = {pearl};
  db_pet_vo fox;
  fox.petName = "灵狐";
  fox.pet_explore = "灵草 1 1/2";
  SumSave::db_pet = {fox};
  // Points into db_pet, so it has to be set after that list is filled and again whenever the list
  // is replaced.
  SumSave::db_pet_dic = {{fox.petName, &SumSave::db_pet.front()}};
}

void feed(std::string_view input) {
  // There is no first byte to pick a reader with, and front must not be called on an empty view.
  if (input.empty()) return;
  // A new destiny platform is drawn; the same input draws the same.
  Random::seed(0);
  // The cast keeps bytes from 0x80 up positive, so that the remainder is the byte's own value
  // modulo the table's size.
  const Reader& reader = all_readers[static_cast<unsigned char>(input.front()) % all_readers.size()];
  // The first byte is spent on the choice; the reader sees only the rest, which may be empty.
  reader.feed(input.substr(1));
}

void feed(std::string_view name, std::string_view input) {
  for (const Reader& reader : all_readers) {
    if (reader.name == name) {
      // Seeds the generator as the other feed does, so that a text behaves the same whichever way
      // it comes in.
      Random::seed(0);
      return reader.feed(input);
    }
  }
  // An unknown name is the caller's mistake and not a fault of the text, hence another exception
  // type.
  throw std::invalid_argument(fmt::format("no reader {}", name));
}

}  // namespace yunxu::fuzz
