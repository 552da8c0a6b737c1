#include "platform/scene/engine.h"

#include <malloc.h>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/audio/internal/mixer.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/motion/internal/physics.h"
#include "platform/motion/internal/tweener.h"
#include "platform/scene/internal/frame_pacer.h"
#include "platform/scene/internal/lifecycle.h"
#include "platform/scene/internal/presenter.h"
#include "platform/scene/internal/qml_types.h"
#include "platform/scene/internal/scheduler.h"
#include "platform/scene/internal/stage.h"
#include "platform/storage/credentials.h"
#include "platform/storage/preferences.h"

namespace yunxu {
namespace {

constexpr int visible_tick_ms = 16;
constexpr int hidden_tick_ms = 250;
/// The share of the screen's height that a new window takes at most.
constexpr qreal screen_share = 0.9;

volatile std::sig_atomic_t asked_to_end = 0;
/// Set while Qt opens its connection to the display, which it gives up on with a fatal message.
bool opening_display = false;

void on_qt_message(QtMsgType type, const QMessageLogContext&, const QString& line) {
  if (type == QtFatalMsg && opening_display) {
    // Qt would abort with several lines about plugins; the player needs one.
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", qEnvironmentVariable("DISPLAY"));
    std::fprintf(stderr, "yunxu: cannot open a window on the display %s\n", qPrintable(display));
    std::_Exit(1);
  }
  if (opening_display) return;
  type == QtFatalMsg ? log_error(line.toStdString()) : log_info(line.toStdString());
}

bool has_gpu() { return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System | QDir::Writable).isEmpty(); }

/// Qt allows one application object in a process, so it outlives the engines that tests make.
void start_qt(const Engine::Options& options) {
  if (QGuiApplication::instance()) return;
  if (options.headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
  }
  // Without a GPU, Qt's software renderer costs a small fraction of emulated OpenGL.
  const bool software = options.renderer == Engine::Renderer::automatic
                            ? !has_gpu()
                            : options.renderer == Engine::Renderer::software;
  if (software || options.headless) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  // One thread draws and steps, so the sprite cache needs no lock.
  qputenv("QSG_RENDER_LOOP", "basic");
  qInstallMessageHandler(on_qt_message);

  static char name[] = "yunxu";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  opening_display = true;
  new QGuiApplication(count, arguments);
  opening_display = false;
  register_qml_types();
}

}  // namespace

struct Engine::Parts {
  explicit Parts(const Options& options) : stage(to_qt(options.title)) {}
  Stage stage;
};

Engine::Engine(const Options& options) {
  start_qt(options);
  Preferences::open(options.data_folder);
  Credentials::use_keyring(!options.headless);
  Mixer::get().open(!options.headless);
  parts_ = std::make_unique<Parts>(options);
  Lifecycle::get().open(parts_->stage.canvas());

  QQuickWindow& window = parts_->stage.window();
  const qreal fit =
      options.headless ? 1 : window.screen()->availableSize().height() * screen_share / canvas_size.y;
  window.resize((QSizeF(canvas_size.x, canvas_size.y) * std::min<qreal>(1, fit)).toSize());
  window.show();
  window.requestActivate();
}

Engine::~Engine() {
  Lifecycle::get().close();
  Scheduler::get().clear();
  Tweener::get().clear();
  Presenter::get().prune();
  Mixer::get().close();
}

bool Engine::has_display() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void Engine::post(std::function<void()> action) { Scheduler::get().post(std::move(action)); }

Engine::Census Engine::census() {
  return {Lifecycle::get().node_count(), Scheduler::get().routine_count(), Tweener::get().count()};
}

namespace {

/// The memory that destroyed nodes leave free goes back to the system at most this often.
constexpr int64_t give_back_frames = frames_per_second;
bool freed_since_given_back = false;
int64_t given_back_at = 0;

}  // namespace

void Engine::step() {
  Clock::advance();
  Scheduler::get().run_calls();
  Physics::get().step();
  Lifecycle::get().step_components();
  Scheduler::get().resume_routines();
  Tweener::get().step();
  if (Lifecycle::get().destroy_doomed()) freed_since_given_back = true;
  if (Clock::frame() % frames_per_second == 0) Presenter::get().prune();
  // Windows and lists that were put away leave free memory in the allocator's pools, which it keeps from the
  // system until it is asked to give it back.
  if (freed_since_given_back && Clock::frame() - given_back_at >= give_back_frames) {
    malloc_trim(0);
    freed_since_given_back = false;
    given_back_at = Clock::frame();
  }
}

void Engine::present() { Presenter::get().present(); }

void Engine::run(const std::function<void()>& on_background) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { asked_to_end = 1; });

  QQuickWindow& window = parts_->stage.window();
  QTimer timer;
  QElapsedTimer clock;
  FramePacer pacer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (asked_to_end) return QGuiApplication::exit();
    for (int64_t frames = pacer.frames_due(clock.elapsed()); frames > 0; --frames) step();

    const bool seen = window.isExposed() && window.visibility() != QWindow::Minimized;
    if (seen) present();
    const int interval = seen ? visible_tick_ms : hidden_tick_ms;
    if (timer.interval() != interval) timer.setInterval(interval);
  });
  QObject::connect(&window, &QWindow::visibilityChanged, &timer, [&](QWindow::Visibility visibility) {
    if (visibility == QWindow::Minimized) run_guarded(on_background);
  });
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &timer,
                   [&](Qt::ApplicationState state) {
                     if (state != Qt::ApplicationActive) run_guarded(on_background);
                   });

  step();
  present();
  timer.setTimerType(Qt::PreciseTimer);
  timer.start(visible_tick_ms);
  clock.start();
  QGuiApplication::exec();
}

}  // namespace yunxu
