// What stands between a level's goal and its end: links that wake an object, some after a
// delay or with a darkening, and the checkpoint writers.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/messages.h"
#include "engine/core/scene_builder.h"
#include "stub_game.h"

using game::FadeInOut;

namespace {

using flow_test::StubFlowTest;
using flow_test::StubGame;

// Checks the small components between a goal and the next level in scenes of a few objects.
// Checkpoint writers are compared with the full set of stored numbers; links are driven by
// messages or by time, and the object they point to is checked for waking. Loops over members
// build a new StubGame for each, so saved keys and scenes do not carry over from one member to the
// next.
TEST(Checkpoints, EachWriterRecordsExactlyItsKeys) {
  using Keys = std::map<std::string, int>;
  // Each row lists just the keys its writer sets; the rest must keep the values stored beforehand.
  const std::pair<const char*, Keys> cases[] = {
      {"PreffNast", {{"CON", 1}, {"Level", 1}, {"Camera", 0}}},
      {"AllPrefLevel",
       {{"ZapR1", 0}, {"ZapR2", 0}, {"ZapR3", 0}, {"ZapR4", 0}, {"ZapR5", 0}, {"ZapR6", 0}, {"Level", 1}}},
      {"PrefLevel", {{"Level", 2}, {"ZapR1", 0}, {"ZapR2", 0}}},
      {"Level3Pref", {{"Level", 3}, {"ZapR1", 0}, {"ZapR2", 0}, {"RUN", 0}, {"Camera", 0}}},
      {"PrefLevel3", {{"Level", 3}}},   {"PrefLevel4", {{"Level", 4}}},
      {"Level4Pref", {{"Level", 4}}},   {"PrefLevel5", {{"Level", 5}}},
      {"LevelPref5", {{"Level", 5}}},   {"UPLevel5", {{"Level", 5}}},
      {"PrefLevel6", {{"Level", 6}}},   {"LevelPref6", {{"Level", 6}}},
      {"UpLevel6", {{"Level", 6}}},     {"PrefLevel7", {{"Level", 7}}},
      {"PrefLevel7H", {{"Level", 7}}},  {"UpLevel7", {{"Level", 7}}},
      {"PrefLevel8", {{"Level", 8}}},   {"PrefLevel9", {{"Level", 9}}},
      {"LevelPref8", {{"Level", 9}}},   {"PrefLevel10", {{"Level", 10}}},
      {"PrefLevel11", {{"Level", 11}}}, {"PrefLevel12", {{"Level", 12}}},
  };
  for (auto& [writer, expected] : cases) {
    StubGame g;
    // Notes found and pick-ups made so far, and a later checkpoint: writers overwrite.
    for (const char* k : {"ZapR1", "ZapR2", "ZapR3", "ZapR4", "ZapR5", "ZapR6", "RUN", "Camera"})
      g.game.prefs().set_int(k, 1);
    // A later checkpoint than most rows write, so going back, as from 11 to 3, shows that the
    // writer does not keep the higher level.
    g.game.prefs().set_int("Level", 11);
    g.game.start_text(fmt::format("objects: [{{name: Save, components: [{{type: {}}}]}}]", writer));
    g.game.frames(1);
    // The whole integer store is read back, so a key written by mistake fails the comparison just
    // as a missing one does.
    Keys stored = nlohmann::json::parse(g.game.prefs().to_json())["int"].get<Keys>();
    Keys want = {{"ZapR1", 1}, {"ZapR2", 1}, {"ZapR3", 1}, {"ZapR4", 1}, {"ZapR5", 1},
                 {"ZapR6", 1}, {"RUN", 1},   {"Camera", 1}, {"Level", 11}};
    // The row is laid over the starting values. For PrefLevel, Level goes from 11 to 2 and ZapR1
    // and ZapR2 to 0, while the other six stay at 1. PreffNast also adds CON, which was not stored
    // before.
    for (auto& [k, v] : expected) want[k] = v;
    EXPECT_EQ(stored, want) << writer;
  }
}

// The scene text names the field under test, so one scene serves members whose fields differ.
TEST(Links, EachWakesItsObjectWhenItsGoalIsReached) {
  struct Case {
    const char* member;
    const char* field;
    const char* op;     // nullptr: the link acts as soon as it wakes
    bool darkens;
  };
  const Case cases[] = {
      {"DoorWinLevel2", "LevelWin", nullptr, false},
      {"PitanieON", "Win", "Picap", false},
      {"WinLevel6", "Win", "Picap", false},
      {"LevelL10OK", "NextLevel", "Picap", true},
  };
  for (const Case& c : cases) {
    StubGame g;
    g.game.start_text(fmt::format(R"(
objects:
  - {{name: Goal, components: [{{type: {}, {}: Next}}]}}
  - {{name: Next, active: false}}
)",
                                  c.member, c.field));
    g.game.frames(2);
    // After two frames a link without an operation must have acted already, and one with an
    // operation must still be waiting for it.
    EXPECT_EQ(g.obj("Next").active_self(), c.op == nullptr) << c.member;
    if (c.op) hf::send_message(g.obj("Goal"), c.op);
    // No frame is run after the message, so the link has to wake its object while handling it.
    EXPECT_TRUE(g.obj("Next").active_self()) << c.member;
    // A link that does not darken must leave the direction at -1.
    EXPECT_EQ(FadeInOut::fadeDir, c.darkens ? 1 : -1) << c.member;
  }
}

TEST_F(StubFlowTest, ThePickUpThatEndsALevelDarkensWakesTheEndAndTakesTheDoorAway) {
  game.start_text(R"(
objects:
  - {name: Goal, components: [{type: PicapLewelWin, LevelWin: End, DoorObject: Door}]}
  - {name: End, active: false}
  - {name: Door}
)");
  game.frames(1);
  // The effects are checked straight after sending, so waking the end, hiding the door and
  // darkening all belong to the handling of the message.
  hf::send_message(obj("Goal"), "Picap");
  EXPECT_TRUE(obj("End").active_self());
  EXPECT_FALSE(obj("Door").active_self());
  EXPECT_EQ(FadeInOut::fadeDir, 1);
  EXPECT_FLOAT_EQ(FadeInOut::fadeSpeed, 0.5f);
}

TEST_F(StubFlowTest, TheAcceptedDoorCodeOpensTheDoorThenEndsTheLevel) {
  game.start_text(R"(
objects:
  - {name: Code, components: [{type: Level4WinCode, DoorOpen: Door, LevelWin: End}]}
  - {name: Door, active: false}
  - name: End
    active: false
    components: [{type: LevelWin3-1}]
)");
  game.frames(1);
  hf::send_message(obj("Code"), "Win");
  hf::send_message(obj("Code"), "Win");  // again: nothing more happens
  EXPECT_TRUE(obj("Door").active_self());
  EXPECT_TRUE(obj("End").active_self());
  // End is woken by the code and its own component then loads Load4, so this covers the chain from
  // the code to the next scene.
  EXPECT_TRUE(game.run_until_scene("Load4", 2.1));
  // Two scenes in all, the starting one and Load4: the repeated code did not cause a second load.
  EXPECT_EQ(game.scene_names().size(), 2u);
}

TEST(DelayedActivations, WakeTheirObjectAfterTheirDelay) {
  // The field name is part of the row because the two members call their object differently, Win
  // and Batt.
  for (auto [member, field, delay] : {std::tuple{"LW2-1", "Win", 3.5}, std::tuple{"ClearDataL1", "Batt", 2.0}}) {
    StubGame g;
    g.game.start_text(fmt::format(R"(
objects:
  - {{name: Link, components: [{{type: {}, {}: Next}}]}}
  - {{name: Next, active: false}}
)",
                                  member, field));
    g.game.run(delay);
    // The object must still sleep after exactly the delay and wake on the next frame, which pins
    // the timing to one frame: for LW2-1, asleep after 3.5 seconds and awake a frame later.
    EXPECT_FALSE(g.obj("Next").active_self()) << member;
    g.game.frames(1);
    EXPECT_TRUE(g.obj("Next").active_self()) << member;
  }
}

// Batt is the field of ClearDataL1, so giving it to LW2-1 must produce exactly one scene error,
// and that error must name the field.
TEST(DelayedActivations, AMemberTakesOnlyItsOwnFieldName) {
  std::vector<hf::SceneError> errors;
  hf::build_scene_text("objects: [{name: Link, components: [{type: LW2-1, Batt: Link}]}]", "t", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("Batt"), std::string::npos) << errors[0].text();
}

TEST_F(StubFlowTest, AGoalThatOnlyDarkens) {
  game.start_text("objects: [{name: Goal, components: [{type: LW1}]}]");
  game.frames(1);
  EXPECT_EQ(FadeInOut::fadeDir, 1);
  EXPECT_FLOAT_EQ(FadeInOut::fadeSpeed, 0.5f);
  // Five seconds give a delayed load time to show itself; staying in "test" proves that the member
  // does no more than darken within that time.
  game.run(5);
  EXPECT_EQ(game.scene(), "test");
}

}  // namespace
