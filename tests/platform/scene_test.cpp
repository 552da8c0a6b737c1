/*
 * Drives the scene engine through a sample screen and checks what happens and in which order. The
 * Witness component writes lines into a shared list from its lifecycle hooks, its routine and its
 * receiver; a test steps frames or sends commands, then takes the list and compares it. Time moves
 * with step(), at 60 frames a second, so the frame counts in the tests stand for exact waits,
 * tweens and distances. Failures are read from the log instead, since the engine catches them and
 * goes on.
 */
#include <fstream>

#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/motion/rigid_body.h"
#include "platform/motion/tween.h"
#include "platform/widgets/widgets.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One list serves the whole file, so the Scene constructor empties it before each test.
// take_events() empties it too, so each check sees only what came after the last one.
Texts events;
Texts take_events() { return std::exchange(events, {}); }

class Witness : public Component {
 public:
  // The callback is taken by value so that the coroutine keeps its own copy; a reference to a
  // caller's temporary would dangle after the first wait. The number is pushed before the callback
  // runs, so a routine that throws or stops itself there still leaves its 0.
  Routine count(std::function<void()> each = {}) {
    for (int i = 0;; ++i) {
      events.push_back(to_text(i));
      if (each) each();
      co_await wait_seconds(0.1f);
    }
  }
  bool fails = false;
  bool reports_frames = false;

 private:
  void on_attach() override {
    expose<int>("Hear", [](int value) { events.push_back(fmt::format("heard {}", value)); });
  }
  void on_create() override { events.push_back("create " + node().name()); }
  void on_start() override { events.push_back("start"); }
  void on_frame() override {
    if (fails) throw std::runtime_error("frame failed");
    if (reports_frames) events.push_back("frame");
  }
  void on_destroy() override { events.push_back("destroy"); }
  void on_trigger_enter(const Node& other) override { events.push_back("touched " + other.tag()); }
};
YUNXU_COMPONENT(Witness);

class Scene : public SceneTest {
 protected:
  // The members below are built before this body runs, so one step lets the sample's components
  // start, and clearing then leaves each test with its own events only.
  Scene() {
    step();
    events.clear();
  }

  // Must stay declared above witness, whose initialiser uses it.
  Node sample = make("test/Controls");
  Ref<Witness> witness = sample.component<Witness>();
};

TEST_F(Scene, ComponentIsCreatedOnFirstActivationAndDestroyedAtTheEndOfTheFrame) {
  const Node sleeper = sample.find("sleeper");
  const auto component = sleeper.component<Witness>();
  component->reports_frames = true;
  step();
  EXPECT_THAT(take_events(), IsEmpty());

  sleeper.set_active(true);
  EXPECT_THAT(take_events(), ElementsAre("create sleeper"));
  // The first step gives start and a frame, the second another frame. The step with the parent
  // switched off adds nothing. The last one gives the third frame and then destroy, and being
  // switched on again brings no second start.
  step(2);
  sample.set_active(false);
  step();
  sample.set_active(true);
  sleeper.destroy();
  EXPECT_EQ(sample.find("sleeper"), sleeper);
  step();
  EXPECT_THAT(take_events(), ElementsAre("start", "frame", "frame", "frame", "destroy"));
  EXPECT_FALSE(sleeper);
  EXPECT_FALSE(component);
  EXPECT_THROW(component->fails = true, std::logic_error);
  sleeper.set_active(true);
  EXPECT_EQ(sleeper.name(), "");

  make("test/Controls");
  EXPECT_THAT(take_events(), ElementsAre("create arrow", "create Controls"));  // Children first.
}

TEST_F(Scene, RoutineEndsWhenItsNodeIsDeactivatedOrDestroyedWhileItWaits) {
  witness->start_routine(witness->count());
  step(12);
  EXPECT_THAT(take_events(), ElementsAre("0", "1", "2"));
  sample.set_active(false);
  // A routine started on a switched-off node does not run later either, so the next 30 frames
  // count nothing.
  witness->start_routine(witness->count());
  sample.set_active(true);
  step(30);
  EXPECT_THAT(take_events(), IsEmpty());

  // Repeating calls go on while the node is switched off.
  witness->repeat(0.5f, 0.5f, [] { events.push_back("tick"); });
  sample.set_active(false);
  step(60);
  sample.set_active(true);
  EXPECT_THAT(take_events(), ElementsAre("tick", "tick"));

  // The first routine calls stop_routines() while it is itself running. Neither routine gets past
  // 0 and the one-second repeat does not tick, because the node is gone at the end of the first
  // frame. The two destroy events belong to the sample and its arrow; the sleeper was never
  // activated and has none.
  witness->start_routine(witness->count([this] { witness->stop_routines(); }));
  witness->start_routine(witness->count());
  witness->repeat(1, 1, [] { events.push_back("tick"); });
  sample.destroy();
  step(90);
  EXPECT_THAT(take_events(), ElementsAre("0", "0", "destroy", "destroy"));
  EXPECT_EQ(Engine::census().routines, 0);
}

TEST_F(Scene, ListIsRebuiltFromInsideItsOwnButtonsTap) {
  const Node content = sample.find("Scroll View/Viewport/Content");
  int builds = 0;
  std::function<void()> rebuild = [&] {
    ++builds;
    // The button being tapped is among these children. Destruction waits for the end of the frame,
    // so the handler can finish while its own node still exists.
    for (const Node& old : content.children()) old.destroy();
    for (int i = 0; i < 40; ++i)
      Button(Prefab("Prefabs/prefab/btn_item").instantiate(content)).on_click(witness.get(), rebuild);
  };
  rebuild();
  const int nodes = Engine::census().nodes;
  send("tap Controls/Scroll View/Viewport/Content/#39");
  send("tap Controls/Scroll View/Viewport/Content/#0");
  EXPECT_EQ(builds, 3);
  EXPECT_EQ(Engine::census().nodes, nodes);

  const ScrollList list(sample.find("Scroll View"));
  list.set_scroll_position({0.5f, 2});
  EXPECT_EQ(list.scroll_position(), (Vec2{0, 1}));  // Nothing to scroll sideways; down, to the end.
  list.scroll_to_top();
  EXPECT_EQ(list.scroll_position(), Vec2());
}

TEST_F(Scene, FailuresAreLoggedAndTheGameGoesOn) {
  const auto owner = sample.find("sleeper").component<Witness>();
  Button(sample.find("button")).on_click(owner.get(), [] { throw std::runtime_error("tap failed"); });
  EXPECT_THAT(attempt("press 按钮").log, ElementsAre("tap failed"));
  owner->node().destroy();
  step();
  send("press 按钮");  // The listener died with its owner.

  witness->start_routine(witness->count([] { throw std::runtime_error("routine failed"); }));
  witness->fails = true;
  step();
  witness->fails = false;
  EXPECT_FALSE(make("no/such/template"));
  EXPECT_FALSE(Resources::sprite("../../assets/art/drawings/backdrop/mountains"));
  Text(sample.find("no/such/child")).set_text("云");
  // One level up is the sample, whose Witness exposes Hear for an int; two levels up nothing
  // receives it. The argument's type must match too, so the string is refused and not converted.
  sample.find("button").call_ancestor(1, "Hear", 7);
  sample.find("button").call_ancestor(2, "Hear", 7);
  sample.find("button").call_ancestor(1, "Hear", std::string("7"));
  EXPECT_THAT(news().log,
              ElementsAre("routine failed", "frame failed", HasSubstr("missing"), HasSubstr("no receiver"),
                          "Witness.Hear takes another kind of argument"));
  EXPECT_THAT(take_events(), ElementsAre("0", "heard 7"));
}

TEST_F(Scene, ControlsAnswerRealPointerAndKeyEvents) {
  const Dropdown dropdown(sample.find("dropdown"));
  const Slider slider(sample.find("slider"));
  const InputField field(sample.find("field"));
  dropdown.set_options({"甲", "乙", "丙"});
  dropdown.on_change(witness.get(), [](int index) { events.push_back(fmt::format("option {}", index)); });
  dropdown.set_value(1);
  slider.set_maximum(50);
  slider.on_change(witness.get(), [](double value) { events.push_back(fmt::format("slid {}", value)); });
  field.set_text("旧");
  field.on_submit(witness.get(), [](const std::string& text) { events.push_back(text); });
  Toggle(sample.find("toggle")).on_change(witness.get(), [](bool on) { events.push_back(to_text(on)); });

  // Switching the toggle on a second time changes nothing and raises no event. Nor did
  // set_value(1) above, since values set from code do not call the listeners.
  for (const char* command :
       {"set dropdown 丙", "set slider 37", "set field 云墟a1", "set toggle on", "set toggle on"})
    send(command);
  EXPECT_THAT(take_events(), ElementsAre("option 2", "slid 37", "云墟a1", "true"));
  EXPECT_EQ(text("dropdown"), "丙\n▼");
  // Code can set a control back to what it held before the player changed it.
  field.set_text("旧");
  dropdown.set_value(1);
  EXPECT_EQ(text("field") + text("dropdown"), "旧乙\n▼");
}

TEST_F(Scene, CoveredPanelIsNeitherDrawnNorTappedAndCatchesUpWhenUncovered) {
  const Node front = make("test/Controls");
  // With its own button hidden, the front panel has none to offer, so the tap can only mean the
  // covered one and has to fail.
  front.find("button").set_active(false);
  Text(sample.find("button")).set_text("<color=red>新</color><b>");
  EXPECT_FALSE(attempt("tap button").ok);
  front.move_to_back();
  EXPECT_EQ(text("button"), "新<b>");
}

TEST_F(Scene, APictureThatWasHiddenOrCoveredIsDrawnAgainWhenItIsShown) {
  // The same screen gives the same picture file.
  const std::string file = home.path() + "/screen.png";
  const auto screen = [&] {
    send("shot " + file);
    std::ifstream shot(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(shot), {});
  };
  const std::string shown = screen();
  const Node picture = sample.find("picture");
  picture.set_active(false);
  // Proves that the picture shows in the file at all; otherwise the equal files below would mean
  // nothing.
  ASSERT_NE(screen(), shown);
  picture.set_active(true);
  EXPECT_EQ(screen(), shown);

  const Node front = make("test/Controls");
  front.find("picture").set_active(false);
  EXPECT_NE(screen(), shown);
  front.destroy();
  step();
  EXPECT_EQ(screen(), shown);
}

TEST_F(Scene, BodiesMoveTouchAndTweensEase) {
  const Node arrow = sample.find("field_of_play/arrow");
  arrow.set_position({-200, 0});
  // 240 / 2 gives 120 units a second, so after 60 frames the arrow is at -200 + 120 = -80. The
  // touch comes during the second after that.
  arrow.component<RigidBody>()->add_impulse({240, 0});  // Its mass is 2.
  step(60);
  EXPECT_NEAR(arrow.position().x, -80, 0.5);
  EXPECT_THAT(take_events(), IsEmpty());
  step(60);
  EXPECT_THAT(take_events(), ElementsAre("touched Moster"));

  // The body's own motion would otherwise add to the tween's.
  arrow.component<RigidBody>()->set_velocity({});
  tween::move(arrow, {0, 100}, 0.5f, [] { events.push_back("moved"); });
  tween::fade(sample, 0, 0.2f, [] { events.push_back("faded"); });
  // Cancelling drops the fade together with its completion call. The tween of the arrow, which
  // lies below the sample, goes on.
  tween::cancel(sample);
  step(30);
  EXPECT_NEAR(arrow.position().y, 100, 0.01);
  EXPECT_THAT(take_events(), ElementsAre("moved"));
}

TEST_F(Scene, AnimationStatesHaveALengthAndRainFalls) {
  const auto animator = sample.find("animated").component<Animator>();
  animator->play("slow");
  EXPECT_EQ(animator->state_length(), 2);
  const Node rain = sample.find("rain");
  rain.set_active(true);
  // One second into a two-second state is a phase of 0.5.
  step(60);
  EXPECT_EQ(animator->node().number("phase"), 0.5);
  EXPECT_THAT(rain.component_below<ParticleSystem>()->particles(), testing::Not(IsEmpty()));
  send("texts");
}

}  // namespace

}  // namespace yunxu
