#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "data/records/item.h"
#include "data/records/wallet.h"
#include "frame/audio/audio_manager.h"
#include "platform/core/text.h"
#include "platform/scene/resources.h"

namespace yunxu {
namespace {

/// What the player needs of a WAV file: 16-bit PCM in one channel, its data as long as the header says.
struct Wav {
  explicit Wav(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  unsigned number(size_t at, int size) const {
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
  }
  bool playable() const {
    return bytes.size() > 44 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 8) == "WAVEfmt " &&
           number(20, 2) == 1 && number(22, 2) == 1 && number(34, 2) == 16 && bytes.substr(36, 4) == "data" &&
           number(40, 4) == bytes.size() - 44 && number(40, 4) > 0;
  }
  double seconds() const { return (bytes.size() - 44) / 2.0 / number(24, 4); }
  size_t count() const { return (bytes.size() - 44) / 2; }
  double sample(size_t i) const { return static_cast<int16_t>(number(44 + 2 * i, 2)) / 32768.0; }
  /// The mean step from one sample to the next.
  double roughness() const {
    double sum = 0;
    for (size_t i = 1; i < count(); ++i) sum += std::abs(sample(i) - sample(i - 1));
    return sum / static_cast<double>(count() - 1);
  }

  std::string bytes;
};

TEST(Assets, EveryEffectAndTrackIsMadeAndPlayable) {
  for (const ClipEnum effect : enum_values<ClipEnum>()) {
    const Wav wav(Resources::sound_file("AudioClip/" + enum_name(effect)));
    EXPECT_TRUE(wav.playable()) << enum_name(effect);
    EXPECT_LT(wav.seconds(), 3) << enum_name(effect);
    // It starts and ends in silence, so that it does not click.
    if (!wav.playable()) continue;
    EXPECT_LT(std::abs(wav.sample(0)), 0.01) << enum_name(effect);
    EXPECT_LT(std::abs(wav.sample(wav.count() - 1)), 0.01) << enum_name(effect);
  }
  for (const BGMenum track : enum_values<BGMenum>()) {
    const Wav wav(Resources::sound_file("AudioClip/BGM/" + enum_name(track)));
    EXPECT_TRUE(wav.playable()) << enum_name(track);
    EXPECT_GT(wav.seconds(), 15) << enum_name(track);
    // It loops without a seam: its end leads into its start as smoothly as any two samples follow each other.
    if (!wav.playable()) continue;
    EXPECT_LT(std::abs(wav.sample(0) - wav.sample(wav.count() - 1)), 3 * wav.roughness()) << enum_name(track);
  }
}

/// Every sprite that code and templates ask for by a path they build.
Texts sprites_asked_for() {
  Texts paths{
      "ui/check",           "ui/meditation", "ui/item_lock", "ui/item_received",
      "backdrop/mountains", "UI/pet/1",      "UI/pet/2",     "Prefabs/panel_skill/Skill_Effects/HuoQiu"};
  for (int quality = 0; quality <= 9; ++quality) paths.push_back(fmt::format("frame/{}", quality));
  // The eight bands of the world map.
  for (int band = 0; band < 8; ++band) paths.push_back(fmt::format("backdrop/world_map/{}", band));
  for (int quality = 6; quality <= 9; ++quality) paths.push_back(fmt::format("Prefabs/frame/{}", quality));
  for (int quality = 1; quality <= 7; ++quality) paths.push_back(fmt::format("quality/{}", quality));
  for (int element = 1; element <= 5; ++element)
    paths.push_back(fmt::format("Prefabs/halo/halo_{}", element));
  for (const char* element : {"土", "火", "水", "木", "金"}) {
    paths.push_back(fmt::format("element/{}", element));
    paths.push_back(fmt::format("backdrop/{}", element));
  }
  for (const char* hero : {"昭月", "琉璃"}) {
    paths.push_back(fmt::format("Prefabs/Skins/within_{}", hero));
    paths.push_back(fmt::format("Prefabs/Skins/skin_{}", hero));
  }
  for (const auto slot : enum_values<EquipTypeList>())
    paths.push_back("panel_bag/equip_type/" + enum_name(slot));
  for (const auto kind : enum_values<EquipConfigTypeList>()) paths.push_back("kind/" + enum_name(kind));
  for (const auto currency : enum_values<currency_unit>()) paths.push_back("icon/" + enum_name(currency));
  // The characters of floating numbers: digits, signs, the units of large numbers and the kinds of damage.
  for (const auto& character : characters("0123456789+-万亿普通伤害治疗真实暴击命运一击未命中技能回血回蓝"))
    paths.push_back("base_bg/文字/" + character);
  return paths;
}

TEST(Assets, EverySpriteAskedForIsMade) {
  for (const auto& path : sprites_asked_for()) EXPECT_TRUE(Resources::sprite(path)) << path;
}

}  // namespace
}  // namespace yunxu
