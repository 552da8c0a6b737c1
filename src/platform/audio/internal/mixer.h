#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"

class QSoundEffect;

namespace yunxu {

/// The state behind Audio, and the voices that make it heard.
class Mixer {
 public:
  static Mixer& get();
  ~Mixer();

  void open(bool audible);
  void close();

 private:
  friend class Audio;

  /// Whether sound can be heard. The sound system is not touched before the first sound.
  bool audible();
  /// A voice for one more play of an effect: a new one while the clip has few, else the one that started
  /// longest ago. Null when nothing can be heard.
  QSoundEffect* effect_voice(const AudioClip& clip);
  void update_track();

  bool audible_ = false;
  bool device_checked_ = false;
  std::map<std::string, std::vector<std::unique_ptr<QSoundEffect>>> effect_voices_;
  std::unique_ptr<QSoundEffect> track_voice_;
  AudioClip track_;
  bool track_started_ = false;
  bool muted_ = false;
  bool paused_ = false;
  int effects_played_ = 0;
};

}  // namespace yunxu
