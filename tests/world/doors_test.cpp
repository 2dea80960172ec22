// Doors: the toggle doors and their kinds as one table, a monster's way through, a locked
// door, the scripted slams and the doors that change by swapping objects.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "support/harness.h"
#include "world/toggle_door.h"

using hf::testing::Harness;

namespace {

// The object and its collider must both exist, since neither lookup is checked for null.
bool collider_on(Harness& h, const std::string& path) {
  return h.find(path)->get_component<hf::Collider>()->enabled();
}

// A missing object counts as not shown, so a false result can't tell a hidden object from a
// destroyed or misspelled one.
bool shown(Harness& h, const std::string& path) {
  hf::GameObject* o = h.find(path);
  return o && o->active_self();
}

// Degrees about the hinge, -180..180 (the leaf opens to -100).
float leaf_turn(Harness& h, const std::string& door) {
  // Angles above 180 are brought to the negative side: 260 becomes -100, and a half-open leaf at
  // 310 becomes -50.
  float y = h.find(door + "/Leaf")->transform().local_euler_angles().y;
  return y > 180 ? y - 360 : y;
}

// A 0.9 m door whose toggle component is `kind`, wired as the prefabs wire theirs.
std::string toggle_door_scene(const std::string& kind, bool closed = true) {
  // Fields that only some kinds are given: DoorOpenM gets a second opening clip and sound,
  // DoorOpLevel nothing, and the rest their volumes.
  std::string own = kind == "DoorOpenM" ? ", DoorOpenM: clips/door_0_9_open.clip, openSoundM: sounds/door_unlock.wav"
                    : kind == "DoorOpLevel" ? ""
                                            : ", openvolum: 0.8, closevolum: 0.8";
  // The component is added to the prefab's root through the "." key, while DoorO points at the
  // Leaf child that turns.
  return R"(
objects:
  - prefab: prefabs/door_0_9_body.prefab
    name: Door
    add:
      ".":
        components:
          - {type: )" + kind + R"(, Door: Door, DoorO: Door/Leaf, DoorOpen: clips/door_0_9_open.clip,
             DoorClose: clips/door_0_9_close.clip, openSound: sounds/door_creak.wav,
             closeSound: sounds/door_shut.wav, dclosed: )" + (closed ? "true" : "false") + own + R"(}
)";
}

// What sets the kinds apart in this test is whether the leaf can be touched again once a movement
// has ended.
struct ToggleKind {
  const char* kind;
  bool collider_after_open;  // back on once open
  bool collider_after_close;
};

class ToggleDoors : public ::testing::TestWithParam<ToggleKind> {};

// The clip lasts one second, so the state is sampled halfway at 0.5 s and just past the end at
// 1.05 s, once for opening and once for shutting.
TEST_P(ToggleDoors, OpenAndShutOverTheClipWithTheColliderOffWhileMoving) {
  const ToggleKind& k = GetParam();
  Harness h;
  h.start_text(toggle_door_scene(k.kind));
  h.frames(1);
  // Asking for the base type ToggleDoor finds whichever kind the scene holds, so one test body
  // serves the whole table.
  auto& door = *h.find("Door")->get_component<game::ToggleDoor>();
  door.opendoor();
  // Read before any frame is stepped: the sound is chosen inside the call itself.
  EXPECT_EQ(h.find("Door")->get_component<hf::AudioSource>()->clip.path, "sounds/door_creak.wav");
  h.run(0.5);
  EXPECT_FALSE(collider_on(h, "Door/Leaf"));
  EXPECT_TRUE(door.dclosed);  // the state flips only when the movement ends
  EXPECT_NEAR(leaf_turn(h, "Door"), -50, 3);
  h.run(0.55);
  EXPECT_FALSE(door.dclosed);
  EXPECT_EQ(collider_on(h, "Door/Leaf"), k.collider_after_open);
  EXPECT_NEAR(leaf_turn(h, "Door"), -100, 1);

  // The same call now shuts the door, because dclosed is false. It is made directly rather than by
  // a tap, since some kinds have left the leaf's collider off by now.
  door.opendoor();
  EXPECT_EQ(h.find("Door")->get_component<hf::AudioSource>()->clip.path, "sounds/door_shut.wav");
  h.run(0.5);
  EXPECT_FALSE(collider_on(h, "Door/Leaf"));
  h.run(0.55);
  EXPECT_TRUE(door.dclosed);
  EXPECT_EQ(collider_on(h, "Door/Leaf"), k.collider_after_close);
  EXPECT_NEAR(leaf_turn(h, "Door"), 0, 1);
}

// The last argument names each case after its kind instead of its index, so a failure shows which
// component broke.
INSTANTIATE_TEST_SUITE_P(Kinds, ToggleDoors,
                         ::testing::Values(ToggleKind{"DoorOpen", true, true}, ToggleKind{"DoorMonstrOpen", true, true},
                                           ToggleKind{"DoorOpenM", false, false},
                                           ToggleKind{"DoorOpLevel", false, false}),
                         [](const auto& info) { return std::string(info.param.kind); });

// Taps go through the camera and the leaf's collider here, unlike the direct calls in the table
// test, so the collider's state decides whether they count.
TEST(Doors, ATapOnTheLeafWhileItMovesPassesThroughAndTheNextReversesIt) {
  Harness h;
  h.start_text(R"(
objects:
  - {name: Eye, position: [0, 1.2, -3], components: [{type: Camera}, {type: AudioListener}]}
  - {prefab: prefabs/door_0_9.prefab, name: Door, position: [0, 0, 0]}
)");
  h.frames(2);
  auto& door = *h.find("Door")->get_component<game::ToggleDoor>();
  h.click("Door/Leaf");
  // About a third of the one-second movement.
  h.run(0.3);
  ASSERT_FALSE(collider_on(h, "Door/Leaf"));
  h.click("Door/Leaf");  // lands on nothing: the leaf's collider is off
  // Brings the total to 1.3 s, past the end of the opening. The door being fully open then shows
  // that the second tap neither reversed nor restarted it.
  h.run(1);
  EXPECT_FALSE(door.dclosed);
  EXPECT_NEAR(leaf_turn(h, "Door"), -100, 1);
  h.find("Door/Leaf")->transform().set_local_euler_angles({0, 0, 0});  // stand it where the camera sees it
  // Only the leaf's pose was reset; dclosed is still false, so this tap shuts the door.
  h.click("Door/Leaf");
  // The second of the clip, with a little room for the click to be handled.
  h.run(1.1);
  EXPECT_TRUE(door.dclosed);
}

// The collider is due back at 21 s, one for the clip and twenty after it. The checks stand on
// either side, at 1.05 + 19.9 = 20.95 s and at 21.05 s.
TEST(Doors, AfterCloseMTheLeafStaysUntappableForTheClipAndTwentySecondsMore) {
  Harness h;
  // Starts open, so that CloseM has something to shut.
  h.start_text(toggle_door_scene("DoorOpenM", false));
  h.frames(1);
  auto& door = *h.find("Door")->get_component<game::ToggleDoor>();
  door.CloseM();
  h.run(1.05);
  EXPECT_TRUE(door.dclosed);
  h.run(19.9);
  EXPECT_FALSE(collider_on(h, "Door/Leaf"));
  h.run(0.1);
  EXPECT_TRUE(collider_on(h, "Door/Leaf"));
  door.OpenM();  // the monster's own opening, with its own sound, leaves the collider off
  EXPECT_EQ(h.find("Door")->get_component<hf::AudioSource>()->clip.path, "sounds/door_unlock.wav");
  h.run(1.05);
  EXPECT_FALSE(door.dclosed);
  // The movement is over by now, so the collider is off for good reason other than the clip still
  // playing.
  EXPECT_FALSE(collider_on(h, "Door/Leaf"));
}

// The monster door of the prefab, and two monsters waiting 10 m off.
const char* monster_door = R"(
objects:
  - {prefab: prefabs/monster_door_0_9.prefab, name: Door}
  - name: Beast
    tag: Monstr
    position: [0, 1, -10]
    components: [{type: BoxCollider, size: [0.4, 0.4, 0.4]}, {type: Rigidbody, isKinematic: true}]
  - name: Beast2
    tag: Monstr
    position: [3, 1, -10]
    components: [{type: BoxCollider, size: [0.4, 0.4, 0.4]}, {type: Rigidbody, isKinematic: true}]
)";

// Moves the object in one jump, then steps three frames (0.05 s) so the door can notice the
// arrival or departure before the test goes on. Those frames count towards the timings below.
void walk(Harness& h, const std::string& who, hf::Vec3 to) {
  h.find(who)->transform().set_position(to);
  h.run(0.05);
}

TEST(MonsterDoors, AMonsterLeavingWhileTheDoorStillOpensLeavesItOpen) {
  Harness h;
  h.start_text(monster_door);
  h.frames(1);
  // In this prefab the toggle component sits on the MonsterVolume child, not on the door's root.
  auto& door = *h.find("Door/MonsterVolume")->get_component<game::ToggleDoor>();
  walk(h, "Beast", {0, 1, -0.8});
  EXPECT_FALSE(collider_on(h, "Door/Leaf"));
  walk(h, "Beast", {0, 1, -10});  // gone at 0.1 s, while the door is still opening
  // Opening, a second's wait and shutting would take about 3 s, so a shutting set off by the early
  // departure would have finished within these 4 s.
  h.run(4);
  EXPECT_FALSE(door.dclosed);
}

// Beast2 stays inside to the end, which shows that the shutting follows the first departure and
// isn't held off by a monster still in the doorway.
TEST(MonsterDoors, OneLeavingAfterTheOpeningShutsItASecondLaterEvenIfAnotherCameIn) {
  Harness h;
  h.start_text(monster_door);
  h.frames(1);
  auto& door = *h.find("Door/MonsterVolume")->get_component<game::ToggleDoor>();
  walk(h, "Beast", {0, 1, -0.8});
  // With the walk's 0.05 s this makes 1.15 s, so the opening is complete before Beast leaves.
  h.run(1.1);
  ASSERT_FALSE(door.dclosed);
  walk(h, "Beast", {0, 1, 10});     // through and gone
  walk(h, "Beast2", {0.2, 1, -0.8});  // the next one comes in meanwhile
  h.run(0.85);
  EXPECT_NEAR(leaf_turn(h, "Door"), -100, 1);  // still open 0.9 s after
  // Now 2.15 s since Beast was moved away: the one-second wait and the one-second clip have both
  // passed.
  h.run(1.2);
  EXPECT_TRUE(door.dclosed);
  EXPECT_NEAR(leaf_turn(h, "Door"), 0, 1);
}

TEST(MonsterDoors, ThePlayerWalkingInLeavesItShut) {
  Harness h;
  // The added text continues the objects list that monster_door ends with, so its indentation has
  // to match.
  h.start_text(std::string(monster_door) + R"(
  - name: Walker
    tag: Player
    position: [0, 0, -10]
    components: [{type: CharacterController, radius: 0.3, height: 1.2}]
)");
  h.frames(1);
  walk(h, "Walker", {0, 0.5, -0.8});
  // Because dclosed flips only when a movement ends, the wait has to outlast the one-second clip;
  // checked sooner, an opening door would still read as shut.
  h.run(1.5);
  EXPECT_TRUE(h.find("Door/MonsterVolume")->get_component<game::ToggleDoor>()->dclosed);
}

TEST(Doors, ALockedExitRattlesShowsItsMessageAndLetsTapsThroughForFourSeconds) {
  Harness h;
  // One tap on the leaf makes two calls, in order: play on the door's audio source, then picap on
  // the lock component.
  h.start_text(R"(
objects:
  - prefab: prefabs/door_0_9_body.prefab
    name: Door
    add:
      Leaf:
        components:
          - type: PointerClick
            onPointerClick: [{target: "Door#AudioSource", call: play}, {target: "Door#DoorExitCloseL10", call: picap}]
      ".":
        components: [{type: DoorExitCloseL10, SMS: Locked, DoorO: Door/Leaf}]
  - {name: Locked, active: false}
  - {name: Eye, position: [0, 1.2, -3], components: [{type: Camera}]}
)");
  h.frames(2);
  h.click("Door/Leaf");
  h.run(0.1);
  auto* source = h.find("Door")->get_component<hf::AudioSource>();
  EXPECT_TRUE(source->is_playing());
  EXPECT_EQ(source->clip.path, "sounds/door_locked.wav");
  EXPECT_TRUE(shown(h, "Locked"));
  EXPECT_FALSE(collider_on(h, "Door/Leaf"));
  // 3.9 s after the tap, just short of the four seconds; the next wait takes it to 4.05 s.
  h.run(3.8);
  EXPECT_TRUE(shown(h, "Locked"));
  h.run(0.15);
  EXPECT_FALSE(shown(h, "Locked"));
  EXPECT_TRUE(collider_on(h, "Door/Leaf"));
}

// ---------------------------------------------------------------- one-shot door actions

struct OneShot {
  const char* component;  // on the object Door, a 0.9 m door body
  const char* entry;      // "" for those that act on their first frame
  const char* clip;       // the clip then playing
  const char* sound;      // the door's sound then, "" for none
};

class OneShotDoors : public ::testing::TestWithParam<OneShot> {};

TEST_P(OneShotDoors, PlayTheirClipAndSound) {
  const OneShot& s = GetParam();
  Harness h;
  // Touch is present in every row, though only the VorotaOpen one refers to it, so the last check
  // can run for all of them.
  h.start_text(R"(
objects:
  - prefab: prefabs/door_0_9_body.prefab
    name: Door
    add: {".": {components: [)" + std::string(s.component) + R"(]}}
  - {name: Touch}
)");
  h.frames(1);
  // An empty entry sends nothing: those components have already acted during the frame above.
  if (*s.entry) hf::send_message(*h.find("Door"), s.entry);
  h.frames(1);
  auto* anim = h.find("Door")->get_component<hf::Animation>();
  // Clips are asked for by bare name, so clips/door_0_9_open.clip is "door_0_9_open".
  EXPECT_TRUE(anim->is_playing(s.clip));
  EXPECT_EQ(h.find("Door")->get_component<hf::AudioSource>()->clip.path,
            *s.sound ? s.sound : "sounds/door_locked.wav");  // the body's own clip when silent
  // Only the TouchPl entry hides Touch; the other rows must leave it shown.
  EXPECT_EQ(shown(h, "Touch"), std::string(s.entry) != "TouchPl");
}

// AnimStart and AnimationStartL6 need no message. The second is also given no sound, so its row
// expects the body's own clip to be still in place.
INSTANTIATE_TEST_SUITE_P(
    Actions, OneShotDoors,
    ::testing::Values(
        OneShot{"{type: DoorClose, Door: Door, DoorClose: clips/door_0_9_close.clip, closeSound: sounds/door_slam.wav}",
                "Close", "door_0_9_close", "sounds/door_slam.wav"},
        OneShot{"{type: DoorL9, Door: Door, DoorClose: clips/door_0_9_close.clip, closeSound: sounds/door_slam.wav,"
                " OpenSound: sounds/door_creak.wav, DoorOpen: clips/door_0_9_open.clip}",
                "Open", "door_0_9_open", "sounds/door_creak.wav"},
        OneShot{"{type: AnimStart, Door: Door, DoorOpen: clips/door_0_9_open.clip, openSound: sounds/door_creak.wav, openvolum: 0.5}",
                "", "door_0_9_open", "sounds/door_creak.wav"},
        OneShot{"{type: AnimationStartL6, Door: Door, DoorOpen: clips/door_0_9_open.clip}", "", "door_0_9_open", ""},
        OneShot{"{type: VorotaOpen, TouchOBJ: Touch, Vorota: Door, VorAnim: clips/door_0_9_open.clip, Sound: Door,"
                " SaundOpen: sounds/door_unlock.wav}",
                "TouchPl", "door_0_9_open", "sounds/door_unlock.wav"}));

// ---------------------------------------------------------------- timed door events

TEST(DoorEvents, LevelOnesSlamKnocksShutsAndFourteenSecondsLaterOpensTheWayOnce) {
  // Counted from the message, the knock comes at once, the slam at about 3.5 s, and the way opens
  // at about 18.5 s: 3.5 s, one second for the clip and fourteen more.
  Harness h;
  h.start_text(R"(
objects:
  - {prefab: prefabs/door_0_9_body.prefab, name: Door}
  - name: Slam
    components:
      - {type: DoorCloseL1, Door: Door, DoorO: Door/Leaf, DoorClose: clips/door_0_9_close.clip, Stuk: sounds/knock.wav,
         closeSound: sounds/door_slam.wav, closevolum: 1, TimerDoor: Timer, TimerDoor2: Timer2, DoorOPEN2: Open2, Ruro: Ruro}
  - {name: Timer, active: false}
  - {name: Timer2, active: false}
  - {name: Open2, active: false}
  - {name: Ruro}
)");
  h.frames(1);
  auto* source = h.find("Door")->get_component<hf::AudioSource>();
  // The checks that follow run without a frame in between, so the knock, the switched objects and
  // the disabled collider must all come from the call itself.
  hf::send_message(*h.find("Slam"), "DoorClose1");
  EXPECT_EQ(source->clip.path, "sounds/knock.wav");
  EXPECT_TRUE(shown(h, "Timer2"));
  EXPECT_FALSE(shown(h, "Ruro"));
  EXPECT_FALSE(collider_on(h, "Door/Leaf"));
  // The knock must still be the current clip at 3.45 s and have given way to the slam at 3.55 s.
  h.run(3.45);
  EXPECT_EQ(source->clip.path, "sounds/knock.wav");
  h.run(0.1);
  EXPECT_EQ(source->clip.path, "sounds/door_slam.wav");
  EXPECT_TRUE(h.find("Door")->get_component<hf::Animation>()->is_playing());
  // One second of clip and 13.9 of the fourteen, which stops just before the timer objects are
  // due.
  h.run(1 + 13.9);
  EXPECT_FALSE(shown(h, "Timer"));
  h.run(0.2);
  EXPECT_TRUE(shown(h, "Timer"));
  EXPECT_TRUE(shown(h, "Open2"));
  // The Slam object is gone afterwards, so the event can't be started a second time.
  EXPECT_EQ(h.find("Slam"), nullptr);
}

TEST(DoorEvents, TheExitDoorsSlamShowsTheMessageAndNotebookFourSecondsLater) {
  Harness h;
  h.start_text(R"(
objects:
  - name: Exit
    components:
      - {type: AudioSource, play_on_awake: false}
      - {type: DoorOpenClose, Sound: Exit, SaundOpen: sounds/door_creak.wav, SaundClose: sounds/door_slam.wav,
         SaundClose2: sounds/door_slam.wav, DoorClose: Closed, DoorCloseD: Slammed, LevelWin: Win, Soobshenie: Msg,
         BlocnotRUS: NoteRU, BlocnotENG: NoteENG, TeleporLevel: Teleport}
  - {name: Closed}
  - {name: Slammed, active: false}
  - {name: Win, active: false}
  - {name: Msg, active: false}
  - {name: NoteRU, active: false}
  - {name: NoteENG, active: false}
  - {name: Teleport}
)");
  h.frames(1);
  hf::send_message(*h.find("Exit"), "DoorCloseS");
  h.frames(1);
  EXPECT_FALSE(shown(h, "Closed"));
  EXPECT_TRUE(shown(h, "Slammed"));
  // Looked up directly, because shown() would also give false for an object that is merely hidden.
  EXPECT_EQ(h.find("Teleport"), nullptr);
  // Reaches about 3.92 s after the message; the next wait crosses four seconds.
  h.run(3.9);
  EXPECT_FALSE(shown(h, "Msg"));
  h.run(0.15);
  for (const char* o : {"Msg", "NoteRU", "NoteENG"}) EXPECT_TRUE(shown(h, o)) << o;
  // The slam alone doesn't show Win; it takes the DoorOpen message below.
  EXPECT_FALSE(shown(h, "Win"));
  hf::send_message(*h.find("Exit"), "DoorOpen");
  EXPECT_TRUE(shown(h, "Win"));
}

// ---------------------------------------------------------------- doors that swap objects

struct Swap {
  const char* component;  // with its fields
  const char* entry;
  // Names of objects that must be shown, and of those that must not be.
  std::vector<const char*> on, off;  // afterwards
};

class DoorSwaps : public ::testing::TestWithParam<Swap> {};

TEST_P(DoorSwaps, TheEntrySwitchesItsObjects) {
  const Swap& s = GetParam();
  Harness h;
  // Every object starts in the state opposite to the one the entry leaves it in.
  // The others the member names are there too, and left alone.
  std::string objects;
  // The names already written into the scene, so that the loop over the extras doesn't create an
  // object twice.
  std::set<std::string> named;
  // The comma makes the insert part of the same statement, so it runs for each name although the
  // loop has no braces.
  for (const char* o : s.on) objects += std::string("  - {name: ") + o + ", active: false}\n", named.insert(o);
  // Door is left out because the scene text below creates it with the component; the Statuya row
  // switches Door itself off.
  for (const char* o : s.off)
    if (std::string(o) != "Door") objects += std::string("  - {name: ") + o + "}\n", named.insert(o);
  // For Door1 the row names Msg, B2 and B1, so this adds Way and Win, which the ExiteDoor
  // component refers to as well.
  for (const char* o : {"Way", "Win", "B1", "B2", "Msg"})
    if (!named.count(o)) objects += std::string("  - {name: ") + o + "}\n";
  h.start_text("objects:\n  - {name: Door, components: [" + std::string(s.component) + "]}\n" + objects);
  h.frames(1);
  hf::send_message(*h.find("Door"), s.entry);
  // No frame is stepped after the message, so the swap has to happen within the call.
  for (const char* o : s.on) EXPECT_TRUE(shown(h, o)) << o;
  for (const char* o : s.off) EXPECT_FALSE(shown(h, o)) << o;
}

// ExiteDoor has two rows because its entries do different things: Door1 swaps B1 for B2 and shows
// the message, while Door3 swaps Way for Win.
INSTANTIATE_TEST_SUITE_P(
    Entries, DoorSwaps,
    ::testing::Values(
        Swap{"{type: DoorPitanieL5, DoorClose: Shut, DoorOpen: Open}", "Picap", {"Open"}, {"Shut"}},
        Swap{"{type: DoorWimLevel3, DoorCloseSMSOpen: Ajar, DoorClose: Shut, SMS: Msg}", "CloseSMS", {"Msg", "Ajar"}, {"Shut"}},
        Swap{"{type: ExiteDoor, CubBloc1: B1, CubBloc2: B2, CubOpen: Way, SMSDoorClose: Msg, WinLevel: Win}", "Door1",
             {"Msg", "B2"}, {"B1"}},
        Swap{"{type: ExiteDoor, CubBloc1: B1, CubBloc2: B2, CubOpen: Way, SMSDoorClose: Msg, WinLevel: Win}", "Door3",
             {"Win"}, {"Way"}},
        Swap{"{type: QestDoorOpenL3, TargetM: Target, OpenDoor: Open, CloseDoor: Shut}", "Win", {"Target", "Open"}, {"Shut"}},
        Swap{"{type: Statuya, Statuya: Statue, DoorClose: Shut, thiObject: Door}", "Picap", {"Statue"}, {"Shut", "Door"}}));

TEST(DoorEvents, TheCrowbarHintComesOnTheFirstTapOnlyAndNeverWhileClosed) {
  Harness h;
  // Shut leaves dclosed out and relies on the component starting closed. It has its own message
  // and crowbar objects, so its effects can't be mistaken for those of Stuck.
  h.start_text(R"(
objects:
  - {name: Stuck, components: [{type: DoorCloseFomka, SMS: Msg, ZametkaRU: RU, ZametkaENG: ENG, LOMON: LomOn, LOMOFF: LomOff, dclosed: false}]}
  - {name: Shut, components: [{type: DoorCloseFomka, SMS: Msg2, LOMON: LomOn2}]}
  - {name: Msg, active: false}
  - {name: RU, active: false}
  - {name: ENG, active: false}
  - {name: LomOn, active: false}
  - {name: LomOff}
  - {name: Msg2, active: false}
  - {name: LomOn2, active: false}
)");
  h.frames(1);
  hf::send_message(*h.find("Shut"), "Picap");
  EXPECT_FALSE(shown(h, "Msg2"));
  EXPECT_FALSE(shown(h, "LomOn2"));
  hf::send_message(*h.find("Stuck"), "Picap");
  for (const char* o : {"Msg", "RU", "ENG", "LomOn"}) EXPECT_TRUE(shown(h, o)) << o;
  EXPECT_FALSE(shown(h, "LomOff"));
  // Hidden by hand so that a second showing would be visible; left on, it would pass unnoticed.
  h.find("Msg")->set_active(false);
  hf::send_message(*h.find("Stuck"), "Picap");
  EXPECT_FALSE(shown(h, "Msg"));
}

}  // namespace
