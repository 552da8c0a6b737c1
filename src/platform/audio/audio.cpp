/*
 * Plays effects and one looping track through QSoundEffect. The static functions of Audio keep
 * their state in the single Mixer; those for playing, mute and pause set a flag and then call
 * update_track, which brings the track's voice in line with the flags. Effects draw on a small
 * pool of voices per file. Without a device the flags and the count still change, but no voice is
 * made.
 */
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <algorithm>

#include "platform/audio/internal/mixer.h"
#include "platform/scene/resources.h"

namespace yunxu {
namespace {

/// An effect played again while it still sounds is heard twice, up to this many at once.
constexpr std::size_t voices_per_clip = 4;

std::unique_ptr<QSoundEffect> voice_for(const AudioClip& clip) {
  auto voice = std::make_unique<QSoundEffect>();
  voice->setSource(QUrl::fromLocalFile(QString::fromStdString(clip.file)));
  return voice;
}

}  // namespace

AudioClip AudioClip::load(const std::string& path) { return {Resources::sound_file(path)}; }

Mixer& Mixer::get() {
  static Mixer mixer;
  return mixer;
}

// Defined here because the unique_ptr members need the complete QSoundEffect, which the header
// only declares.
Mixer::~Mixer() = default;

void Mixer::open(bool audible) { audible_ = audible; }

// The Mixer itself lives until the program ends, so this releases the voices earlier. The count of
// effects played is kept.
void Mixer::close() {
  effect_voices_.clear();
  track_voice_.reset();
  track_ = {};
  track_started_ = muted_ = paused_ = false;
}

bool Mixer::audible() {
  // The exchange lets the device be queried once at most; later calls reuse the answer.
  if (audible_ && !std::exchange(device_checked_, true))
    audible_ = !QMediaDevices::defaultAudioOutput().isNull();
  return audible_;
}

QSoundEffect* Mixer::effect_voice(const AudioClip& clip) {
  if (!audible() || !clip) return nullptr;
  // The voices are kept in the order of their last start, so the first is the one that started longest ago.
  auto& voices = effect_voices_[clip.file];
  auto chosen = std::ranges::find_if(voices, [](const auto& voice) { return !voice->isPlaying(); });
  if (chosen == voices.end() && voices.size() < voices_per_clip) {
    voices.push_back(voice_for(clip));
    chosen = voices.end() - 1;
  }
  if (chosen == voices.end()) chosen = voices.begin();
  // Moves the chosen voice to the back: from a, b, c with b chosen, the list becomes a, c, b. This
  // keeps the order of starts that the fallback to the first voice relies on.
  std::rotate(chosen, chosen + 1, voices.end());
  return voices.back().get();
}

void Mixer::update_track() {
  if (!track_ || !audible()) return;
  if (!track_voice_ || track_voice_->source() != QUrl::fromLocalFile(QString::fromStdString(track_.file))) {
    track_voice_ = voice_for(track_);
    track_voice_->setLoopCount(QSoundEffect::Infinite);
  }
  QSoundEffect* track = track_voice_.get();
  track->setMuted(muted_);
  // QSoundEffect has no pause, so a held track is stopped and begins from its start when released.
  if (!Audio::track_playing()) return track->stop();
  // A running track is left alone, so a change of mute does not start it over.
  if (!track->isPlaying()) track->play();
}

void Audio::play_effect(const AudioClip& clip) {
  Mixer& mixer = Mixer::get();
  if (!clip || mixer.paused_ || mixer.muted_) return;
  // Counted before a voice is sought, so an effect counts even without a device, but not while
  // muted or paused.
  mixer.effects_played_ = saturating_add(mixer.effects_played_, 1);
  if (QSoundEffect* voice = mixer.effect_voice(clip)) voice->play();
}

void Audio::set_track(const AudioClip& clip) {
  // The old track has to stop before track_ changes: with an empty clip in place, update_track
  // would return early and leave the old voice sounding.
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
