/*
 * Loads the effect clips into a shared map, and checks the player's settings before an effect or a
 * track starts.
 */
#include "frame/audio/audio_manager.h"

#include "data/records/sum_save.h"

namespace yunxu {
namespace {

bool is_set(Setting setting) { return SumSave::crt_setting[setting] == 1; }

}  // namespace

YUNXU_COMPONENT(AudioManager);

void AudioManager::on_create() {
  // Clipdic is static, so a later AudioManager finds it filled and loads nothing.
  if (Clipdic.empty()) GetClip();
}

void AudioManager::GetClip() {
  for (const std::string& name : ClipList) Clipdic[name] = AudioClip::load("AudioClip/" + name);
}

void AudioManager::playAudio(ClipEnum effect) {
  if (is_set(Setting::effects_off)) return;
  // An effect absent from the map is silent this time; the reload below serves the next call.
  if (const AudioClip* clip = Clipdic.find(enum_name(effect))) return Audio::play_effect(*clip);
  GetClip();
}

void AudioManager::ChangeBGM(BGMenum track) {
  const AudioClip clip = AudioClip::load("AudioClip/BGM/" + enum_name(track));
  if (!clip || is_set(Setting::effects_off)) return;
  if (clip != Audio::track()) Audio::set_track(clip);
  Audio::set_track_playing(true);
  // Applied last, so that a track started under all_sound_off is paused.
  apply_sound_rule();
}

void AudioManager::apply_sound_rule() { Audio::set_paused(is_set(Setting::all_sound_off)); }

}  // namespace yunxu
