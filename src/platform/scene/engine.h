#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/geometry.h"

namespace yunxu {

inline constexpr Vec2 canvas_size{720, 1280};

/// The window, the scene in it and the frame loop. There is one at a time.
class Engine {
 public:
  enum class Renderer { automatic, software, gpu };

  struct Options {
    std::string title;
    /// Where the preferences are kept.
    std::string data_folder;
    /// No display, sound or keyring: frames are stepped by hand.
    bool headless = false;
    Renderer renderer = Renderer::automatic;
  };

  /// What is alive, for finding leaks.
  struct Census {
    int nodes;
    int routines;
    int tweens;
  };

  explicit Engine(const Options& options);
  ~Engine();

  /// Whether a window can be opened.
  static bool has_display();
  /// Runs `action` at the start of the next frame.
  static void post(std::function<void()> action);
  static Census census();

  /// Steps one frame: calls, physics, components, routines, tweens, and last the destruction of nodes.
  void step();
  /// Brings the window up to date with the scene.
  void present();
  /// Steps in real time until the window is closed or the process is asked to end (SIGINT, SIGTERM, SIGHUP).
  void run(const std::function<void()>& on_background);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace yunxu
