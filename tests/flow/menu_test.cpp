// Boot, the main menu's New Game and Continue, the continue dispatcher, the start-over
// answers, the small waiting scenes and the back key.
#include <fmt/format.h>

#include "engine/prefs/pref_store.h"
#include "stub_game.h"

using game::FadeInOut;

namespace {

using flow_test::frame;
using flow_test::StubFlowTest;
using flow_test::StubGame;

// Runs the boot, menu, waiting and back-key members in tiny scenes and checks which scene comes
// next and in which frame. Stored numbers such as LengSett, CON and Level pick the branch, so the
// tests write them before the scene starts. Members that act on waking sit on a hidden object
// which the test wakes, and others are clicked or sent keys. Expected times add one frame for the
// start and another when the load is asynchronous, and the tolerance of a quarter frame tells the
// two apart.
TEST(Boot, WaitsFourSecondsThenGoesToTheGateUntilALanguageIsChosen) {
  // Only 1 leads to the main menu here; both 0 and 2 lead to the gate.
  for (auto [chosen, next] : {std::pair{0, "Leng"}, std::pair{1, "MainMenu"}, std::pair{2, "Leng"}}) {
    StubGame g;
    g.game.prefs().set_int("LengSett", chosen);
    g.game.start_text("objects: [{name: Boot, components: [{type: StartLoad}]}]");
    g.game.run(4);
    EXPECT_EQ(g.game.scene(), "test");
    ASSERT_TRUE(g.game.run_until_scene(next, 0.1)) << "LengSett " << chosen;
    // One frame to start, four seconds of waiting and one frame for the asynchronous load: about
    // 4.033 seconds.
    EXPECT_NEAR(g.last_change(), frame + 4 + frame, 0.25 * frame);
  }
}

TEST(MainMenu, ContinueIsOfferedOnlyOnceAGameWasStarted) {
  struct Case {
    int started;
    bool on, off;
  };
  // A value nobody writes leaves both as the scene made them (both shown here).
  for (auto c : {Case{0, false, true}, Case{1, true, false}, Case{3, true, true}}) {
    StubGame g;
    // The flag has to be stored before the first frame, because the buttons are already settled
    // when that frame ends.
    g.game.prefs().set_int("CON", c.started);
    g.game.start_text(R"(
objects:
  - {name: Menu, components: [{type: Continue, ContinueON: On, ContinueOFF: Off}]}
  - {name: On}
  - {name: Off}
)");
    g.game.frames(1);
    EXPECT_EQ(g.obj("On").active_self(), c.on) << "CON " << c.started;
    EXPECT_EQ(g.obj("Off").active_self(), c.off) << "CON " << c.started;
  }
}

// Go starts hidden so that its member starts only when a test wakes it, after the menu has had a
// frame on screen. Braces are doubled because the text passes through fmt, which fills in the
// member's type.
constexpr const char* menu_with = R"(
objects:
  - {{name: Menu}}
  - {{name: Logo}}
  - name: Go
    active: false
    components: [{{type: {}, Menu: Menu, Logo: Logo}}]
)";

TEST(MainMenu, NewGameGoesToTheIntroOrAsksFirstWhenAGameExists) {
  for (auto [started, next] : {std::pair{0, "Intro"}, std::pair{1, "ContinueStop"}}) {
    StubGame g;
    g.game.prefs().set_int("CON", started);
    g.game.start_text(fmt::format(menu_with, "StartLevel"));
    g.game.frames(1);
    g.obj("Go").set_active(true);
    // Taken between frames: the member starts in the next one, which is the extra frame in the
    // expected time below.
    double woke = g.game.now();
    g.game.frames(1);
    EXPECT_FALSE(g.obj("Menu").active_self());
    EXPECT_FALSE(g.obj("Logo").active_self());
    EXPECT_EQ(FadeInOut::fadeDir, 1);
    EXPECT_FLOAT_EQ(FadeInOut::fadeSpeed, 0.5f);
    ASSERT_TRUE(g.game.run_until_scene(next, 1.1)) << "CON " << started;
    // No second extra frame here: this load is synchronous and lands at the end of the frame that
    // asks for it, about 1.017 seconds after waking.
    EXPECT_NEAR(g.last_change() - woke, frame + 1, 0.25 * frame);
  }
}

TEST_F(StubFlowTest, NewGameWithAnUnknownStartedFlagDoesNothing) {
  game.prefs().set_int("CON", 2);
  game.start_text(fmt::format(menu_with, "StartLevel"));
  game.frames(1);
  obj("Go").set_active(true);
  // Three seconds is well past the one second a known flag needs, so a late load would show up
  // too.
  game.run(3);
  EXPECT_EQ(game.scene(), "test");
  EXPECT_TRUE(obj("Menu").active_self());
}

TEST_F(StubFlowTest, ContinueDarkensHidesTheMenuAndOpensTheDispatcher) {
  game.start_text(fmt::format(menu_with, "ContinueLevel"));
  game.frames(1);
  obj("Go").set_active(true);
  double woke = game.now();
  game.frames(1);
  EXPECT_FALSE(obj("Menu").active_self());
  EXPECT_FALSE(obj("Logo").active_self());
  EXPECT_EQ(FadeInOut::fadeDir, 1);
  ASSERT_TRUE(game.run_until_scene("Continue", 1.1));
  EXPECT_NEAR(last_change() - woke, frame + 1, 0.25 * frame);
}

TEST_F(StubFlowTest, TheDispatcherWaitsASecondAndDarkensAsItStartsTheLoad) {
  game.prefs().set_int("Level", 5);
  game.start_text("objects: [{name: Go, components: [{type: ContinueLoad}]}]");
  // The wait begins within the first frame, so after these 60 frames it still has one to go.
  game.run(1);
  EXPECT_EQ(FadeInOut::fadeDir, -1);
  game.frames(1);  // the second is up: the load starts and the screen starts to darken
  EXPECT_EQ(FadeInOut::fadeDir, 1);
  EXPECT_FLOAT_EQ(FadeInOut::fadeSpeed, 0.5f);
  EXPECT_EQ(game.scene(), "test");
  game.frames(1);
  // The stored level 5 has become the scene name Load5, one frame after the load was asked for.
  EXPECT_EQ(game.scene(), "Load5");
}

// The scenes between the menus: how each starts, how long it takes and where it leads.
TEST(TimedLoads, EachDarkensAndLoadsItsSceneOnTime) {
  // The two times are kept apart because some members darken a second or more before they load,
  // while others do both in the same frame.
  struct Case {
    const char* member;
    bool clicked;
    double darkens_at;
    double loads_at;  // the load call, from the start or the click
    bool async;
    const char* next;
  };
  const Case cases[] = {
      {"ExitGame1", false, 0, 1.5, false, "LoadMenu"},
      {"LoadMainMenu", false, 1, 1, true, "MainMenu"},
      {"LiteLoad", false, 8, 9, true, "MainMenu"},
      {"UpdateGame", false, 1, 2, false, "Up"},
      {"Up", false, 15, 15, true, "MainMenu"},
      {"ContinueYes", true, 0, 1, false, "Intro"},
      {"ContinueNot", true, 0, 1, false, "MainMenu"},
  };
  for (const Case& c : cases) {
    StubGame g;
    g.game.start_text(fmt::format("objects: [{{name: Go, components: [{{type: {}}}]}}]", c.member));
    // Zero suits the members that act by themselves, as they start in the first frame of the run.
    double begun = 0;  // the frame before the start or the click
    if (c.clicked) {
      // Two idle seconds show that a clicked member doesn't act by itself; both of them would have
      // loaded within one.
      g.game.run(2);
      EXPECT_EQ(FadeInOut::fadeDir, -1) << c.member << " acted before its click";
      begun = g.game.now();
      g.game.click("Go");
    }
    // For members that darken at once this is a run of zero seconds, so the next check sees the
    // fade before they act.
    g.game.run(c.darkens_at);
    EXPECT_EQ(FadeInOut::fadeDir, -1) << c.member << " darkened early";
    g.game.frames(1);
    EXPECT_EQ(FadeInOut::fadeDir, 1) << c.member;
    EXPECT_FLOAT_EQ(FadeInOut::fadeSpeed, 0.5f) << c.member;
    // The limit counts from the darkening: LiteLoad darkens at 8 and loads at 9, which leaves it
    // 1.1 seconds.
    ASSERT_TRUE(g.game.run_until_scene(c.next, c.loads_at - c.darkens_at + 0.1)) << c.member;
    // LiteLoad, asynchronous, lands at 9 seconds and two frames; UpdateGame, synchronous, at 2
    // seconds and one frame.
    EXPECT_NEAR(g.last_change() - begun, frame + c.loads_at + (c.async ? frame : 0), 0.25 * frame)
        << c.member;
  }
}

TEST_F(StubFlowTest, TheTestRoomIsEnteredInRussianAfterThreeSeconds) {
  // Starts from a different value, so the 1 read back after a frame must have been written by the
  // member.
  game.prefs().set_int("NewLeng", 2);
  game.start_text("objects: [{name: Go, components: [{type: LoadTest}]}]");
  game.frames(1);
  EXPECT_EQ(game.prefs().get_int("NewLeng"), 1);
  ASSERT_TRUE(game.run_until_scene("Level1-Test2", 3.1));
  EXPECT_NEAR(last_change(), frame + 3 + frame, 0.25 * frame);
}

TEST_F(StubFlowTest, YesOnTheQuitQuestionEndsTheGame) {
  game.start_text("objects: [{name: Yes, components: [{type: ExitGame}]}]");
  game.frames(1);
  game.click("Yes");
  game.frames(1);
  // Only the request is checked; the test process itself goes on running.
  EXPECT_TRUE(game.engine().quit_requested());
}

TEST_F(StubFlowTest, AHeldMenuKeyReturnsToTheMenuOnce) {
  game.start_text("objects: [{name: Back, components: [{type: ReturnMenu}]}]");
  game.frames(1);
  // The key stays down for about 30 frames, so a member that loaded on each of them would log the
  // menu more than once.
  game.script("0 key_down menu\n0.5 key_up menu");
  game.run(1);
  EXPECT_EQ(game.scene_names(), (std::vector<std::string>{"test", "MainMenu"}));
}

// Counts the back messages it receives, in order, by receiver.
struct BackListener : hf::Component {
  // Static, so both receivers write to one list and their order can be compared. It outlives a
  // scene, so each test clears it first.
  static inline std::vector<std::string> heard;
  void opendoor() { heard.push_back(name() + ".opendoor"); }
  void pause() { heard.push_back(name() + ".pause"); }
  // Gives the methods the names under which the scene text's TargetMessage fields reach them.
  static void describe(hf::Describe<BackListener>& d) {
    d.op("opendoor", &BackListener::opendoor);
    d.op("pause", &BackListener::pause);
  }
};
HF_COMPONENT(BackListener, "MenuTestBackListener")

TEST_F(StubFlowTest, TheBackKeyInALevelSendsBothMessagesAndAHeldMenuKeyEveryFrame) {
  BackListener::heard.clear();
  game.start_text(R"(
objects:
  - name: Back
    components:
      - {type: BackHardAndroid, Target: Notebook, TargetMessage: opendoor, Target1: Pause, TargetMessage1: pause}
  - {name: Notebook, components: [{type: MenuTestBackListener}]}
  - {name: Pause, components: [{type: MenuTestBackListener}]}
)");
  game.frames(1);
  game.key_tap("escape");
  // Frames beyond the tap show that one press sends a single pair of messages.
  game.frames(3);
  EXPECT_EQ(BackListener::heard, (std::vector<std::string>{"Notebook.opendoor", "Pause.pause"}));
  BackListener::heard.clear();
  game.script("0 key_down menu");
  game.frames(3);
  // No key_up is scripted, so the key is down in all three frames: three frames times two
  // receivers is six.
  EXPECT_EQ(BackListener::heard.size(), 6u);
}

TEST_F(StubFlowTest, TheBackKeyWithNoSecondReceiverSendsOnlyTheFirst) {
  BackListener::heard.clear();
  game.start_text(R"(
objects:
  - {name: Back, components: [{type: BackHardAndroid, Target: Notebook, TargetMessage: opendoor}]}
  - {name: Notebook, components: [{type: MenuTestBackListener}]}
)");
  game.frames(1);
  game.key_tap("escape");
  game.frames(2);
  EXPECT_EQ(BackListener::heard, (std::vector<std::string>{"Notebook.opendoor"}));
}

}  // namespace
