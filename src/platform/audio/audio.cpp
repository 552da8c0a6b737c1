#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include "platform/audio/internal/mixer.h"
#include "platform/scene/resources.h"

namespace yunxu {

AudioClip AudioClip::load(const std::string& path) { return {Resources::sound_file(path)}; }

Mixer& Mixer::get() {
  static Mixer mixer;
  return mixer;
}

Mixer::~Mixer() = default;

void Mixer::open(bool audible) { audible_ = audible; }

void Mixer::close() {
  voices_.clear();
  track_ = {};
  track_started_ = muted_ = paused_ = false;
}

QSoundEffect* Mixer::voice(const AudioClip& clip) {
  if (audible_ && !std::exchange(device_checked_, true))
    audible_ = !QMediaDevices::defaultAudioOutput().isNull();
  if (!audible_ || !clip) return nullptr;
  auto& voice = voices_[clip.file];
  if (!voice) {
    voice = std::make_unique<QSoundEffect>();
    voice->setSource(QUrl::fromLocalFile(QString::fromStdString(clip.file)));
  }
  return voice.get();
}

void Mixer::update_track() {
  QSoundEffect* track = track_ ? voice(track_) : nullptr;
  if (!track) return;
  track->setLoopCount(QSoundEffect::Infinite);
  track->setMuted(muted_);
  if (!Audio::track_playing()) return track->stop();
  if (!track->isPlaying()) track->play();
}

void Audio::play_effect(const AudioClip& clip) {
  Mixer& mixer = Mixer::get();
  if (!clip || mixer.paused_ || mixer.muted_) return;
  mixer.effects_played_ = saturating_add(mixer.effects_played_, 1);
  if (QSoundEffect* voice = mixer.voice(clip)) voice->play();
}

void Audio::set_track(const AudioClip& clip) {
  set_track_playing(false);
  Mixer::get().track_ = clip;
}

void Audio::set_track_playing(bool playing) {
  Mixer::get().track_started_ = playing;
  Mixer::get().update_track();
}

void Audio::set_muted(bool muted) {
  Mixer::get().muted_ = muted;
  Mixer::get().update_track();
}

void Audio::set_paused(bool paused) {
  Mixer::get().paused_ = paused;
  Mixer::get().update_track();
}

const AudioClip& Audio::track() { return Mixer::get().track_; }
bool Audio::track_playing() { return track() && Mixer::get().track_started_ && !Mixer::get().paused_; }
bool Audio::muted() { return Mixer::get().muted_; }
int Audio::effects_played() { return Mixer::get().effects_played_; }

}  // namespace yunxu
