#pragma once

#include "platform/audio/audio.h"
#include "platform/core/enums.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/component.h"

namespace yunxu {

/// The effects "AudioClip/" + name, and the tracks "AudioClip/BGM/" + name.
YUNXU_ENUM(ClipEnum, 攻击敌人, 被敌人攻击, 敌人攻击, 回复血量, 回城, 使用物品, 购买物品, 男角色死亡,
           女角色死亡, 释放雷电术, 风呼啸声, 获得称号)
YUNXU_ENUM(BGMenum, 暗域, 村子外, 伏妖塔, 古墓, 机关洞, 将军坟, 禁地, 开启, 矿洞, 逆魔古刹, 沙漠城, 蛇洞,
           通天塔, 妖神界, 银杏村, 中州城)

/// Plays effects and the background track, as far as the player's settings allow.
class AudioManager : public Component {
 public:
  static void playAudio(ClipEnum effect);
  /// Starts a track, unless it is the one playing. A missing track changes nothing.
  static void ChangeBGM(BGMenum track);
  /// Pauses all sound and stops the track, or resumes all sound, as the settings say.
  static void apply_sound_rule();

  static void isMuteBGM(bool muted) { Audio::set_muted(muted); }
  static void isMuteBGMOne() { Audio::set_muted(!Audio::muted()); }
  static void isPlayBGM(bool playing) { Audio::set_track_playing(playing); }
  static void isDieBGM(bool playing) { Audio::set_track_playing(playing); }

 protected:
  void on_create() override;

 private:
  /// Loads every effect; one that is missing stays silent.
  static void GetClip();

  /// The effects that are loaded, by name; "敌人被攻击" has no member of ClipEnum yet.
  static inline const Texts ClipList{"攻击敌人",   "被敌人攻击", "敌人攻击", "敌人被攻击", "回复血量",
                                     "回城",       "使用物品",   "购买物品", "男角色死亡", "女角色死亡",
                                     "释放雷电术", "风呼啸声",   "获得称号"};
  /// Loaded once for the whole process.
  static inline OrderedMap<std::string, AudioClip> Clipdic;
};

}  // namespace yunxu
