#pragma once

#include <string>

namespace yunxu {

/// A sound, or none.
struct AudioClip {
  /// The clip at a resource path; none when it is missing.
  static AudioClip load(const std::string& path);

  explicit operator bool() const { return !file.empty(); }
  bool operator==(const AudioClip&) const = default;

  std::string file;
};

/// The game's loudspeaker: one looping track with effects over it. Silent, but otherwise the same, without a
/// device.
class Audio {
 public:
  static void play_effect(const AudioClip& clip);

  /// Replaces the track, stopped.
  static void set_track(const AudioClip& clip);
  static const AudioClip& track();
  static void set_track_playing(bool playing);
  /// Whether the track runs: started, and not held by the global pause.
  static bool track_playing();

  static void set_muted(bool muted);
  static bool muted();
  /// The global pause: holds the track and drops effects.
  static void set_paused(bool paused);

  /// How many effects were played so far.
  static int effects_played();
};

}  // namespace yunxu
