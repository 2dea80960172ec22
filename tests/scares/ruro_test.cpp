// Ruro and Zaze: the flash at the window, the slammed door, the stare that seizes, the
// nursery cut-scene and the smaller moments, on the game's own runtime.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/messages.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/film_grain.h"
#include "player/look_at_target.h"
#include "scares/haunted_doll.h"
#include "scares/ruro_close_door.h"
#include "scares/sl.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

namespace {

using game::FadeInOut;
using hf::testing::Harness;

// False both for an object that is missing and for one whose own switch is off, so a destroyed
// object counts as inactive. Only the object's own switch is read, not whether a parent is off.
bool active(Harness& h, const std::string& path) {
  hf::GameObject* o = h.find(path);
  return o && o->active_self();
}
// True only for the full noise: the effect enabled and both intensity limits at 0.5 and 1. Exact
// comparison works because both numbers are exact in a float. The camera must exist and carry a
// FilmGrain, since neither lookup is checked.
bool noise(Harness& h, const std::string& camera) {
  auto* grain = h.find(camera)->get_component<hf::FilmGrain>();
  return grain->enabled() && grain->grainIntensityMin == 0.5f && grain->grainIntensityMax == 1;
}

// A printf format with two slots: the component type, then extra fields for it. The second slot
// follows "Ruro" directly, so its text is either empty or starts with its own comma, as in ",
// NextLevel: Next".
const char* const kAttack = R"(
objects:
  - name: Eye
    components: [{type: Camera}, {type: FilmGrain, enabled: false}]
  - {name: Ruro, active: false}
  - {name: Next, active: false}
  - name: Attack
    components: [{type: %s, PlayerCamera: Eye, RuroOBJ: Ruro%s}]
)";

TEST(AttackRuro, FlashesRuroThroughFilmNoiseAndClearsOrMovesOnAtThreeAndAHalfSeconds) {
  for (bool seven : {false, true}) {
    SCOPED_TRACE(seven ? "AttackRuro7" : "AttackRuro");
    Harness h;
    char scene[1024];
    std::snprintf(scene, sizeof scene, kAttack, seven ? "AttackRuro7" : "AttackRuro", seven ? ", NextLevel: Next" : "");
    h.start_text(scene);
    // fadeDir is static and outlives each Harness, so it is set to -1 here; the 1 expected later
    // can then only come from this run.
    FadeInOut::fadeDir = -1;
    h.frames(1);
    EXPECT_TRUE(noise(h, "Eye"));
    EXPECT_TRUE(active(h, "Ruro"));
    h.run(2.05);
    EXPECT_EQ(FadeInOut::fadeDir, 1);  // darkening at 2 s
    EXPECT_TRUE(active(h, "Ruro"));
    h.run(1);
    EXPECT_FALSE(active(h, "Ruro"));  // gone at 3 s
    EXPECT_TRUE(noise(h, "Eye"));
    h.run(0.4);
    EXPECT_TRUE(noise(h, "Eye"));
    EXPECT_EQ(FadeInOut::fadeDir, 1);
    // The runs add up to 2.05, 3.05, 3.45 and now 3.55 s, so the last two checks stand on either
    // side of the 3.5 s mark.
    h.run(0.1);  // 3.5 s
    EXPECT_FALSE(h.find("Eye")->get_component<hf::FilmGrain>()->enabled());
    // The two variants part here: AttackRuro turns the fade back to -1, while AttackRuro7 leaves
    // it at 1 and switches on Next.
    EXPECT_EQ(FadeInOut::fadeDir, seven ? 1 : -1);
    EXPECT_EQ(active(h, "Next"), seven);
  }
}

const char* const kCellar = R"(
objects:
  - name: Door
    components:
      - {type: AudioSource, play_on_awake: false}
      - {type: Animation, play_automatically: false}
    children: [{name: Leaf}]
  - name: Use
    components: [{type: BoxCollider}]
  - {name: Ruro1}
  - {name: Ruro2, active: false}
  - name: Cellar
    components:
      - type: RuroCloseDoor
        Door: Door
        DoorO: Use
        DoorOpen: clips/scares/cellar_door_open.clip
        DoorClose: clips/scares/cellar_door_close.clip
        DoorCloseRuro: clips/scares/cellar_door_slam.clip
        openSound: sounds/door_creak.wav
        closeSound: sounds/door_slam.wav
        closeSoundRuro: sounds/door_slam_ruro.wav
        Ruro1: Ruro1
        Ruro2: Ruro2
)";

// A new scene for each use, run for one frame so that the door's component is live before a test
// calls it. The helpers look their objects up on every call and hold no pointers.
struct Cellar {
  Harness h;
  Cellar() {
    h.start_text(kCellar);
    h.frames(1);
  }
  game::RuroCloseDoor& door() { return *h.find("Cellar")->get_component<game::RuroCloseDoor>(); }
  bool usable() { return h.find("Use")->get_component<hf::Collider>()->enabled(); }
};

TEST(RuroCloseDoor, OpensAndShutsWithItsUseAreaOffWhileItMoves) {
  Cellar c;
  c.door().opendoor();
  EXPECT_FALSE(c.usable());
  c.h.run(1.1);
  EXPECT_FALSE(c.usable());
  // dclosed changes when the movement ends, not when it begins: 1.1 s into the 1.2 s opening it
  // still says shut, and at 1.25 s it says open.
  EXPECT_TRUE(c.door().dclosed);
  c.h.run(0.15);  // the 1.2 s opening is over
  EXPECT_TRUE(c.usable());
  EXPECT_FALSE(c.door().dclosed);
  c.door().opendoor();
  c.h.run(1.25);
  EXPECT_TRUE(c.door().dclosed);
  EXPECT_TRUE(c.usable());
}

TEST(RuroCloseDoor, TheSlamLeavesItShutAndLockedForTwentySecondsFromOpenAndFromShut) {
  for (bool open_first : {true, false}) {
    SCOPED_TRACE(open_first ? "from open" : "from shut");
    Cellar c;
    if (open_first) {
      c.door().opendoor();
      c.h.run(1.25);
      ASSERT_FALSE(c.door().dclosed);
    }
    // The slam is triggered by a message sent by name, so the handler's name has to stay "Ruro"
    // for this to reach it.
    hf::send_message(*c.h.find("Cellar"), "Ruro");
    EXPECT_FALSE(c.usable());
    c.h.run(0.65);  // the 0.6 s slam is over
    EXPECT_TRUE(c.door().dclosed);
    EXPECT_FALSE(active(c.h, "Ruro1"));
    EXPECT_TRUE(active(c.h, "Ruro2"));
    // The twenty seconds count from the end of the slam: 0.65 + 19.9 = 20.55 s is still locked,
    // and 20.65 s is past 0.6 + 20 = 20.6 s.
    c.h.run(19.9);
    EXPECT_FALSE(c.usable());
    c.h.run(0.1);
    EXPECT_TRUE(c.usable());
    // Opened again afterwards, the Ruro behind it is gone.
    c.door().opendoor();
    c.h.run(1.25);
    EXPECT_FALSE(c.door().dclosed);
    EXPECT_FALSE(active(c.h, "Ruro2"));
  }
}

// A printf format whose one slot is the player's z. Ruro stands at the origin, so that number is
// also the distance between them. The View 1.6 m up does not lengthen it: measured to the View,
// 4.99 would come to about 5.24 and nothing would be seized.
const char* const kRoof = R"(
objects:
  - name: Body
    position: [0, 0, %s]
    children: [{name: View, position: [0, 1.6, 0]}]
  - name: MainEye
    components: [{type: Camera}, {type: FilmGrain, enabled: false}]
  - name: Close
    active: false
    components: [{type: Camera}, {type: FilmGrain, enabled: false}]
  - {name: Freeze, active: false}
  - {name: Unfreeze, active: false}
  - {name: Save, active: false}
  - {name: Hud}
  - {name: Jump, position: [0, 0, 1]}
  - name: Ruro
    components:
      - {type: AudioSource, play_on_awake: false}
      - type: SL
        player: Body
        playerTarget: Body/View
        deadSound: sounds/screamer_shriek.wav
        audioEnter: "Ruro#AudioSource"
        target: Jump
        PlayerCamera: Close
        PlayerCamera2: MainEye
        Camera1: "MainEye#Camera"
        HorrorCamera: Close
        Freez: Freeze
        UnFreez: Unfreeze
        RuroRender: Ruro/Look
        RuroRender1: Ruro/Shadow
        Player: Body
        Hud: Hud
        Save: Save
    children: [{name: Look}, {name: Shadow}]
)";

TEST(SL, StaresFromFiveMetresAndSeizesTheFirstFrameThePlayerIsNearer) {
  struct Case {
    const char* distance;
    bool seizes;
  };
  for (Case c : {Case{"5.0", false}, Case{"4.99", true}, Case{"12", false}}) {
    SCOPED_TRACE(c.distance);
    Harness h;
    char scene[4096];
    std::snprintf(scene, sizeof scene, kRoof, c.distance);
    h.start_text(scene);
    h.frames(2);
    auto& sl = *h.find("Ruro")->get_component<game::SL>();
    // dclosed is true while Ruro only stares and turns false with the seizure.
    EXPECT_EQ(sl.dclosed, !c.seizes);
    EXPECT_EQ(active(h, "Ruro/Look") && active(h, "Ruro/Shadow"), c.seizes);
    EXPECT_EQ(active(h, "Freeze") && active(h, "Close"), c.seizes);
    EXPECT_EQ(h.find("MainEye")->get_component<hf::Camera>()->enabled(), !c.seizes);
    // The distant noise runs only beyond 5 m; at exactly 5 nothing switches it.
    EXPECT_EQ(h.find("MainEye")->get_component<hf::FilmGrain>()->enabled(), std::string(c.distance) == "12");
    EXPECT_EQ(noise(h, "Close"), c.seizes);
    // Everything below follows from a seizure, so only the 4.99 case goes on.
    if (!c.seizes) continue;
    EXPECT_NEAR(h.find("Ruro")->transform().position().z, 1, 1e-5);  // jumped to its target
    h.run(4.05);
    EXPECT_EQ(FadeInOut::fadeDir, 1);
    // At about 6 s Ruro's body is hidden again and Save and Unfreeze come on; the next scene is
    // then due within another 1.2 s.
    h.run(2);
    EXPECT_FALSE(active(h, "Ruro/Look"));
    EXPECT_TRUE(active(h, "Save") && active(h, "Unfreeze"));
    EXPECT_TRUE(h.run_until_scene("Load5", 1.2));
  }
}

// The player gone some other way (a death, the level's end) leaves nothing to stare at: Ruro
// stops looking rather than reading what is gone.
TEST(SL, StopsLookingOnceThePlayerIsGone) {
  Harness h;
  char scene[4096];
  // At 12 m the distant noise is being switched on, which makes it a sign of whether Ruro is still
  // looking.
  std::snprintf(scene, sizeof scene, kRoof, "12");
  h.start_text(scene);
  h.frames(1);
  hf::destroy(*h.find("Body"));
  h.frames(1);
  // The noise is switched off by hand. If SL still measured the distance, one of the next five
  // frames would switch it on again.
  h.find("MainEye")->get_component<hf::FilmGrain>()->set_enabled(false);
  h.frames(5);
  EXPECT_FALSE(h.find("MainEye")->get_component<hf::FilmGrain>()->enabled());
  EXPECT_TRUE(h.find("Ruro")->get_component<game::SL>()->dclosed);
}

TEST(AnimatorL3, TheNurseryCutSceneKeepsItsTimings) {
  Harness h;
  h.start_text(R"(
objects:
  - name: Eyes
    components: [{type: Camera}]
  - name: Hands
    components: [{type: Camera}]
  - {name: FilmCam, active: false}
  - {prefab: prefabs/dolls/baby_doll.prefab, name: Kukla,
     overrides: {"#Animator": {enabled: false}, "#HauntedBabyDoll": {enabled: false}}}
  - {name: Kukla2, active: false}
  - {name: Kukla3, active: false}
  - {name: Sound, active: false}
  - {name: AntiFriz, active: false}
  - {name: Pause}
  - name: Film
    components:
      - {type: AnimatorL3, CAM1: "Eyes#Camera", CAM2: "Hands#Camera", CameraAnim: FilmCam, Kukla: Kukla,
         Kukla2: Kukla2, SaundLevel: Sound, AntiFriz: AntiFriz, Pause: Pause, Kukla3: Kukla3}
)");
  auto camera_on = [&](const char* p) { return h.find(p)->get_component<hf::Camera>()->enabled(); };
  const double start = h.now();  // the cut-scene starts in the first frame
  // Takes a time since the start and runs only what is left of it, so frame rounding in one step
  // does not add to the next. Calls must go forward in time.
  auto until = [&](double t) { h.run(start + t - h.now()); };
  h.frames(1);
  EXPECT_TRUE(active(h, "Sound") && active(h, "FilmCam"));
  // Joined with "or" inside EXPECT_FALSE, so all three have to be off.
  EXPECT_FALSE(active(h, "Pause") || camera_on("Eyes") || camera_on("Hands"));
  // The scene's overrides switch off the doll's animator and script, so finding them on shows that
  // the cut-scene did it.
  EXPECT_TRUE(h.find("Kukla")->get_component<hf::Animator>()->enabled());
  EXPECT_TRUE(h.find("Kukla")->get_component<game::HauntedDoll>()->enabled());
  until(9.5);
  EXPECT_TRUE(active(h, "Kukla"));
  until(9.6);
  EXPECT_FALSE(active(h, "Kukla"));
  EXPECT_TRUE(active(h, "Kukla2"));
  // Set to -1 so that the change to 1 between 10.8 and 10.9 s can be seen; at 11.9 s the cut-scene
  // has set it back itself.
  FadeInOut::fadeDir = -1;
  until(10.8);
  EXPECT_EQ(FadeInOut::fadeDir, -1);
  EXPECT_FALSE(active(h, "AntiFriz"));
  until(10.9);
  EXPECT_EQ(FadeInOut::fadeDir, 1);
  EXPECT_TRUE(active(h, "AntiFriz"));
  until(11.8);
  EXPECT_TRUE(active(h, "FilmCam"));
  until(11.9);
  EXPECT_FALSE(active(h, "FilmCam"));
  EXPECT_TRUE(active(h, "Pause") && camera_on("Eyes") && camera_on("Hands") && active(h, "Kukla3"));
  EXPECT_EQ(FadeInOut::fadeDir, -1);
}

// Three unrelated components share one scene and one clock, so the checks are in order of time,
// not grouped by component.
TEST(SmallerMoments, RuroAtTheStartZazeTurningAndTheRavenReleased) {
  Harness h;
  h.start_text(R"(
objects:
  - name: Ruro
    components: [{type: Animator, controller: animators/figure.animator, enabled: false}]
  - name: RuroStart
    components: [{type: AnimatorRuroStartL3, Ruro: Ruro}]
  - name: Zaze
    components: [{type: LookAtTarget, enabled: false}]
  - name: Watch
    components: [{type: ZazeLook, Zaze: Zaze}]
  - {name: Glowstick, position: [3, 0.2, 4]}
  - name: Raven
    active: false
    components: [{type: BL_DeadTime, deadTime: 10}]
  - name: Alise
  - name: Release
    components: [{type: Instante, glowstickPlace: Glowstick, woron: Raven, Alise: Alise}]
)");
  const double start = h.now();
  auto until = [&](double t) { h.run(start + t - h.now()); };
  h.frames(1);
  EXPECT_TRUE(h.find("Ruro")->get_component<hf::Animator>()->enabled());
  hf::GameObject* copy = nullptr;
  // The copy is a root object with "(Clone)" added to its name, which tells it from the inactive
  // Raven it was made from.
  for (auto& root : h.engine().scene().roots())
    if (root->name() == "Raven(Clone)") copy = root.get();
  // An assertion that ends the test, because the next line reads through the pointer.
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), hf::Vec3(3, 0.2f, 4));
  until(0.45);
  EXPECT_TRUE(active(h, "Alise"));
  until(0.55);
  EXPECT_FALSE(active(h, "Alise"));
  until(1.95);
  EXPECT_NE(h.find("Ruro"), nullptr);
  // At 2 s both the figure and the RuroStart object that woke it are destroyed, not merely
  // switched off, so find returns null.
  until(2.05);
  EXPECT_EQ(h.find("Ruro"), nullptr);
  EXPECT_EQ(h.find("RuroStart"), nullptr);
  until(9.95);
  EXPECT_FALSE(h.find("Zaze")->get_component<game::LookAtTarget>()->enabled());
  until(10.05);
  EXPECT_TRUE(h.find("Zaze")->get_component<game::LookAtTarget>()->enabled());
}

}  // namespace
