// Many whole clients in one zone at once, each on a device of its own: they log in together, hit the world
// boss, climb the trial tower and enter the power ranking. The boss must lose exactly the damage that the
// clients were told they dealt, a fallen boss must be followed by exactly one new generation, and no entry
// of the rankings or the tower may be lost.
//
// The short run, a few clients, is part of ./check. The long one, thirty-two clients:
//   build/debug/bin/yunxu_tests --gtest_filter='LongCrowdedZone.*' --gtest_also_run_disabled_tests
#include <barrier>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "support/client.h"

namespace yunxu {
namespace {

using testing::UnorderedElementsAreArray;

/// The second day, when every hero signs in and has its daily challenge of the boss again.
constexpr const char* next_day = "2030-01-02 12:00:00";
constexpr const char* fallen = "世界Boss已被击败";
constexpr const char* damage_told = "造成伤害：";
constexpr const char* floor_told = "通关试练塔";
/// The tower is climbed for that many rounds of twenty seconds.
constexpr int tower_rounds = 3;

/// The number after a prefix in a text, up to the first character that is not a digit.
int64_t number_after(const std::string& text, std::string_view prefix) {
  const std::size_t at = text.find(prefix);
  if (at == std::string::npos) return -1;
  const std::size_t from = at + prefix.size();
  std::size_t to = from;
  while (to < text.size() && std::isdigit(static_cast<unsigned char>(text[to]))) ++to;
  return parse<int64_t>(text.substr(from, to - from));
}

/// What one client did and was told.
struct Played {
  std::string name;
  std::string uid;
  std::vector<int64_t> hits;
  int storey = 0;
};

class CrowdedZone : public PlayTest {
 protected:
  /// Runs `play` for every client at once, each on a thread of its own; a failure on one is reported.
  void together(const std::function<void(int, Client&)>& play) {
    std::vector<std::thread> threads;
    for (int i = 0; i < static_cast<int>(clients.size()); ++i) {
      threads.emplace_back([&, i] {
        try {
          play(i, *clients[static_cast<std::size_t>(i)]);
        } catch (const std::exception& failure) {
          ADD_FAILURE() << "client " << i << ": " << failure.what();
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
  }

  /// Hits the boss once, when `ready` returns. A boss found fallen is raised again when the window opens
  /// again, and the hit goes to the next one.
  static int64_t hit_boss(
      Client& client, const std::function<void()>& ready = [] {}) {
    for (int tries = 0; tries < 2; ++tries) {
      client.send("open world_Boss");
      if (tries == 0) ready();
      const Answer hit = client.send("tap world_Boss/up_map");
      if (std::ranges::count(hit.toasts, fallen) == 1) continue;
      const auto boxes = client.send("confirm").boxes;
      if (boxes.size() != 1) {
        std::string told = join(hit.toasts, " / ");
        for (const Answer::Box& box : boxes) told += " / " + box.title + ": " + box.text;
        throw std::runtime_error("the challenge told no damage: " + told);
      }
      return number_after(boxes[0].text, damage_told);
    }
    throw std::runtime_error("the boss stays fallen");
  }

  void play(int count) {
    for (int i = 0; i < count; ++i) clients.push_back(std::make_unique<Client>(db));
    std::vector<Played> played(static_cast<std::size_t>(count));
    // Every client makes its character; the name tells whose it is.
    together([&](int i, Client& client) {
      client.enter(test_start_time, i + 1);
      played[static_cast<std::size_t>(i)].name = split(client.text("panel_main"), '\n').at(0);
      client.send("wait 6");
      client.quit();
    });
    for (Played& each : played) {
      each.uid = db.sql(fmt::format("SELECT uid FROM mo_user_hero WHERE hero_name = '{}'", each.name));
      ASSERT_EQ(each.uid.size(), 32u) << each.name << " is not the name of exactly one character";
    }
    db.sql(
        "UPDATE mo_user_hero SET hero_lv = '40'; UPDATE mo_user_value SET material_value = '中品噬心魔种 5'");

    // One hit on the first day shows what a hit takes, and the boss is left with life for about half of
    // the crowd's.
    Client& first = *clients.at(0);
    first.enter(test_start_time, 1);
    const int64_t first_hit = hit_boss(first);
    first.quit();
    const int64_t life = first_hit * count / 2;
    db.sql(fmt::format("UPDATE db_world_boss SET maxhp = '{}' WHERE par = 1", life));

    // The logins, with their entries in the power ranking, and the first hits on the boss each come at once.
    std::barrier at_login(count), at_boss(count);
    together([&](int i, Client& client) {
      Played& mine = played[static_cast<std::size_t>(i)];
      std::vector<std::barrier<>*> ahead{&at_login, &at_boss};
      const auto meet = [&] {
        ahead.front()->arrive_and_wait();
        ahead.erase(ahead.begin());
      };
      try {
        client.start(next_day, i + 1);
        client.send("wait 0.1");
        meet();
        client.send("login");
        client.send("confirm");
        // The day's counts start over with the day's sign-in.
        client.send("open signIn");
        client.send("tap signIn/btn_signln");
        client.send("confirm");
        mine.hits.push_back(hit_boss(client, meet));
      } catch (...) {
        // A client that has failed holds up none of the others.
        for (std::barrier<>* meeting : ahead) meeting->arrive_and_drop();
        throw;
      }
      client.send("open Trial_Tower");
      client.send("press 挑战");
      for (int round = 0; round < tower_rounds; ++round) {
        client.send("wait 20");
        for (const Answer::Box& box : client.send("confirm").boxes)
          mine.storey = std::max<int>(mine.storey, static_cast<int>(number_after(box.text, floor_told)));
      }
      client.quit();
    });
    if (HasFailure()) return;

    // The boss: what was dealt is what its rows hold, and what the generation in place has lost.
    int64_t dealt = first_hit, largest = 0;
    for (const Played& each : played) {
      ASSERT_EQ(each.hits.size(), 1u);
      dealt += each.hits[0];
      largest = std::max(largest, each.hits[0]);
    }
    const auto sum = [&](const std::string& table) {
      return parse<int64_t>(
          db.sql(fmt::format("SELECT COALESCE(SUM(damage), 0) FROM {} WHERE par = 1", table)));
    };
    const int64_t archived = sum("history_world_boss"), current = sum("user_world_boss_copy1");
    EXPECT_EQ(archived + current, dealt);
    const Texts boss = split(db.sql("SELECT number, maxhp FROM db_world_boss WHERE par = 1"), '\t');
    ASSERT_EQ(boss.size(), 2u);
    EXPECT_EQ(boss[0], "2") << "a fallen boss is followed by exactly one generation";
    // The first generation fell on its last hit, and took none after it.
    EXPECT_GE(archived - first_hit, life);
    EXPECT_LT(archived - first_hit - largest, life);
    first.enter(next_day, 1);
    first.send("open world_Boss");
    const Texts shown = split(first.text("world_Boss/progress/Hp_Text"), '/');
    first.quit();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], boss[1]);
    EXPECT_EQ(parse<int64_t>(shown[1]) - parse<int64_t>(boss[1]), current);

    // The damage ranking holds everyone who hit the generation in place, best first; a character that only
    // looked has a row without damage.
    Texts damage_rows;
    for (const std::string& row : split_nonempty(
             db.sql("SELECT uid, damage FROM user_world_boss_copy1 WHERE par = 1 AND damage > 0"), '\n'))
      damage_rows.push_back(join(split(row, '\t'), ","));
    Texts ranked;
    std::vector<int64_t> ranked_damage;
    for (const std::string& entry :
         split_nonempty(db.sql("SELECT value FROM user_world_boss_rank WHERE par = 1"), ';')) {
      const Texts fields = split(entry, ',');
      ranked.push_back(fields.at(0) + "," + fields.back());
      ranked_damage.push_back(parse<int64_t>(fields.back()));
    }
    EXPECT_THAT(ranked, UnorderedElementsAreArray(damage_rows));
    EXPECT_TRUE(std::ranges::is_sorted(ranked_damage, std::greater()));

    // The tower and the power ranking hold every character, with what it reached.
    std::map<std::string, std::string> tower, power;
    for (const std::string& entry :
         split_nonempty(db.sql("SELECT value FROM user_trial_towers WHERE par = 1"), ';')) {
      const Texts fields = split(entry, ',');
      tower[fields.at(0)] = fields.back();
    }
    for (const std::string& entry :
         split_nonempty(db.sql("SELECT value FROM user_rank WHERE par = 1"), ';')) {
      const Texts fields = split(entry, ',');
      power[fields.at(0)] = fields.at(3);
    }
    for (const Played& each : played) {
      SCOPED_TRACE(each.name);
      EXPECT_GT(each.storey, 0);
      EXPECT_EQ(tower[each.uid], to_text(each.storey));
      EXPECT_EQ(power[each.uid], "40");
    }
  }

  std::vector<std::unique_ptr<Client>> clients;
};

TEST_F(CrowdedZone, TheBossLosesWhatWasDealtAndNoEntryIsLost) { play(4); }

class LongCrowdedZone : public CrowdedZone {};

TEST_F(LongCrowdedZone, DISABLED_ThirtyTwoClients) { play(32); }

}  // namespace
}  // namespace yunxu
