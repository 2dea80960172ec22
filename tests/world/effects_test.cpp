// The atmosphere effects: what switches on and off when (sparks, windows, decals) as one table
// of timed sequences, then the lights, the siren, the screens, the dissolves, the debris and
// the shaking camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/flashing.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "support/harness.h"
#include "world/dissolve.h"
#include "world/dissolve_on_contact.h"
#include "world/effects_particle_system_scaler.h"
#include "world/fade_light.h"

using hf::testing::Harness;

namespace {

// Whether the object is there and switched on; a destroyed one reads as off.
bool on(Harness& h, const std::string& path) {
  hf::GameObject* o = h.find(path);
  return o && o->active_self();
}

// ---------------------------------------------------------------- timed sequences

struct Moment {
  // Seconds since the scene started, not since the previous moment. The test runs the difference
  // between neighbours, so moments have to be listed in rising order.
  double time;
  std::vector<std::string> on, off;  // at that time (gone counts as off)
};

struct Timeline {
  // Also becomes the test's name suffix, so it has to be unique in the table and hold just
  // letters, digits or underscores, as GoogleTest demands.
  const char* name;
  // List items of the scene text, indented by two spaces because the test puts the "objects:" line
  // in front of them.
  const char* objects;  // a scene's objects
  std::vector<Moment> moments;
};

class TimedEffects : public ::testing::TestWithParam<Timeline> {};

// Walks one timeline in a single scene at 0.05 s a frame. Switch times are bracketed, not matched
// exactly: Sparks01 with a LifeTime of 1 is on at 0.95 and gone at 1.1.
TEST_P(TimedEffects, SwitchTheirObjectsOnTime) {
  const Timeline& t = GetParam();
  Harness h({.frame_time = 0.05});
  h.start_text(std::string("objects:\n") + t.objects);
  double now = 0;
  for (const Moment& m : t.moments) {
    h.run(m.time - now);
    now = m.time;
    for (const auto& o : m.on) EXPECT_TRUE(on(h, o)) << o << " at " << m.time;
    for (const auto& o : m.off) EXPECT_FALSE(on(h, o)) << o << " at " << m.time;
  }
}

// All twelve windows start switched off, so one found on later was lit by StekloB. Their names
// have to match both the component's fields and the timeline's rows.
const char* steklo_objects = R"(
  - {name: Windows, components: [{type: StekloB, Okno1: W1, Okno2: W2, Okno3: W3, Okno4: W4, Okno5: W5, Okno6: W6,
                                  Okno7: W7, Okno8: W8, Okno9: W9, Okno10: W10, Okno11: W11, Okno12: W12}]}
  - {name: W1, active: false}
  - {name: W2, active: false}
  - {name: W3, active: false}
  - {name: W4, active: false}
  - {name: W5, active: false}
  - {name: W6, active: false}
  - {name: W7, active: false}
  - {name: W8, active: false}
  - {name: W9, active: false}
  - {name: W10, active: false}
  - {name: W11, active: false}
  - {name: W12, active: false}
)";

// Sparks05 has two switches: Lit comes on after Vrema1 (1 s) and Dark goes after Vrema (2 s), so
// both are on at 1.05. StekloB's steps are uneven: W6 is off at 2.05 and on at 2.55, yet W7 is
// still off at 3.45 and on at 3.55. W11 likewise waits until between 5.95 and 6.05. Okna and
// StekloB have their own object off by the check that finds the last window lit.
INSTANTIATE_TEST_SUITE_P(
    Effects, TimedEffects,
    ::testing::Values(
        Timeline{"Sparks01", "  - {name: Sparks, components: [{type: Sparks01, LifeTime: 1}]}\n",
                 {{0.95, {"Sparks"}, {}}, {1.1, {}, {"Sparks"}}}},
        Timeline{"SparksLifeOff",
                 "  - {name: Sparks, components: [{type: SparksLifeOff, LifeTime: 1, off: Glow}]}\n  - {name: Glow}\n",
                 {{0.95, {"Glow", "Sparks"}, {}}, {1.1, {"Sparks"}, {"Glow"}}}},
        Timeline{"SparksOFF", "  - {name: Sparks, components: [{type: SparksOFF}]}\n",
                 {{2.15, {"Sparks"}, {}}, {2.25, {}, {"Sparks"}}}},
        Timeline{"Sparks04", "  - {name: Sparks, components: [{type: Sparks04, Vrema: 1.5, OBJ: Fire}]}\n"
                             "  - {name: Fire, active: false}\n",
                 {{1.45, {}, {"Fire"}}, {1.55, {"Fire"}, {}}}},
        Timeline{"Sparks05", "  - {name: Sparks, components: [{type: Sparks05, Vrema: 2, Vrema1: 1, OBJTrue: Lit, OBJFalse: Dark}]}\n"
                             "  - {name: Lit, active: false}\n  - {name: Dark}\n",
                 {{0.95, {"Dark"}, {"Lit"}}, {1.05, {"Lit", "Dark"}, {}}, {2.05, {"Lit"}, {"Dark"}}}},
        Timeline{"Okna", "  - {name: Windows, components: [{type: Okna, Okno1: W1, Okno2: W2, Okno3: W3}]}\n"
                         "  - {name: W1, active: false}\n  - {name: W2, active: false}\n  - {name: W3, active: false}\n",
                 {{0.05, {"W1", "Windows"}, {"W2"}}, {0.55, {"W2"}, {"W3"}}, {1.05, {"W3"}, {"Windows"}}}},
        Timeline{"StekloB", steklo_objects,
                 {{0.05, {"W1"}, {"W2"}},
                  {2.05, {"W5"}, {"W6"}},
                  {2.55, {"W6"}, {"W7"}},
                  {3.45, {}, {"W7"}},
                  {3.55, {"W7"}, {"W8"}},
                  {5.05, {"W10"}, {"W11"}},
                  {5.95, {"Windows"}, {"W11"}},
                  {6.05, {"W11"}, {"W12"}},
                  {6.55, {"W12"}, {"Windows"}}}},
        Timeline{"DecalsAutoDestruct", "  - {name: Footprint, components: [{type: DecalsAutoDestruct, destructionTime: 3}]}\n",
                 {{2.95, {"Footprint"}, {}}, {3.1, {}, {"Footprint"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sparks, Sparks03StopsItsEmitterAfterItsTime) {
  Harness h({.frame_time = 0.05});
  h.start_text(R"(
objects:
  - {name: Sparks, components: [{type: ParticleSystem, rate: 50}, {type: Sparks03, Vrema: 1},
                                {type: EffectsParticleSystemScaler, particlesScale: 2}]}
)");
  auto* emitter = h.find("Sparks")->get_component<hf::ParticleSystem>();
  h.run(0.95);
  EXPECT_TRUE(emitter->emit);
  EXPECT_FALSE(emitter->particles().empty());
  h.run(0.1);
  EXPECT_FALSE(emitter->emit);
  // started_at is a scale here, not a time: it gives back the particlesScale of 2 set in the
  // scene.
  EXPECT_EQ(h.find("Sparks")->get_component<game::EffectsParticleSystemScaler>()->started_at(), 2);
}

// ---------------------------------------------------------------- lights

hf::Light& light_at(Harness& h, const std::string& path) { return *h.find(path)->get_component<hf::Light>(); }

// Quick has neither delay nor fadeTime and falls from 1.5 to 0 within the first second, while Slow
// waits one second and then takes two. Its fadeTime of -2 acts as 2: the sign is dropped.
TEST(Lights, FadeLightWaitsItsDelayThenFadesOverItsTimeOrOneSecondWhenZero) {
  Harness h({.frame_time = 0.05});
  h.start_text(R"(
objects:
  - {name: Slow, components: [{type: Light, intensity: 2}, {type: FadeLight, delay: 1, fadeTime: -2}]}
  - {name: Quick, components: [{type: Light, intensity: 1.5}, {type: FadeLight}]}
  - {name: Bare, components: [{type: FadeLight}]}
)");
  h.frames(1);
  EXPECT_EQ(h.find("Bare")->get_component<game::FadeLight>(), nullptr);  // no light: it removed itself
  h.run(0.45);
  EXPECT_NEAR(light_at(h, "Quick").intensity, 0.75f, 0.08f);
  EXPECT_FLOAT_EQ(light_at(h, "Slow").intensity, 2);
  h.run(0.6);
  EXPECT_FLOAT_EQ(light_at(h, "Quick").intensity, 0);  // never below
  h.run(1);
  // About 2.1 s have passed: 1 s of delay and up to 1.1 s of the 2 s fade, which leaves 2 * (1 -
  // 1.1 / 2) = 0.9, or nearer 1 if counting began a frame or two late.
  EXPECT_NEAR(light_at(h, "Slow").intensity, 1, 0.1f);
  h.run(1.1);
  EXPECT_FLOAT_EQ(light_at(h, "Slow").intensity, 0);
}

TEST(Lights, LampAndLightFlickerGoOnAndOffAtIntensitiesInTheirRange) {
  for (const char* kind : {"Lamp", "LightFlicker"}) {
    Harness h;
    h.start_text(std::string(R"(
objects:
  - {name: Bulb, components: [{type: Light, intensity: 5}, {type: )") + kind +
                 R"(, minFlickerSpeed: 0.05, maxFlickerSpeed: 0.2, minLightIntensity: 0.4, maxLightIntensity: 0.9}]}
)");
    int lit = 0, dark = 0, switches = 0;
    bool was = true;
    for (int f = 0; f < 180; ++f) {
      h.frames(1);
      hf::Light& l = light_at(h, "Bulb");
      (l.enabled() ? lit : dark)++;
      if (l.enabled() != was) ++switches;
      was = l.enabled();
      if (l.enabled()) {
        EXPECT_GE(l.intensity, 0.4f) << kind;
        EXPECT_LE(l.intensity, 0.9f) << kind;
      }
    }
    EXPECT_GT(lit, 20) << kind;
    EXPECT_GT(dark, 20) << kind;
    // Waits of 0.2 s would give 3 / 0.2 = 15 switches. If each one runs a frame over, 3 / (0.2 +
    // 1/60) is about 13.8, so 13 are still left.
    EXPECT_GT(switches, 12) << kind;  // 3 s of switches at most 0.2 s apart
  }
}

TEST(Lights, DistortedLightBlinksToItsColourAndBackAtUnevenMoments) {
  Harness h({.frame_time = 0.05});
  h.start_text(R"(
objects:
  - {name: Neon, components: [{type: Light, color: [0.2, 0.4, 1]}, {type: distortedLight, distortColor: [1, 0, 0], blinkFrequency: 1}]}
)");
  const hf::Color base{0.2f, 0.4f, 1, 1}, red{1, 0, 0, 1};
  h.run(0.95);
  EXPECT_EQ(light_at(h, "Neon").color, base);
  h.run(0.1);
  EXPECT_EQ(light_at(h, "Neon").color, red);
  // The next blink comes within 0.5..1 s of the last one.
  int blinks = 0;
  hf::Color last = red;
  for (int f = 0; f < 40; ++f) {
    h.frames(1);
    if (light_at(h, "Neon").color != last) ++blinks, last = light_at(h, "Neon").color;
  }
  // Turning back to the base colour counts as a blink too. Forty frames of 0.05 s are 2 s, so gaps
  // of 1 s give 2 changes and gaps of 0.5 s give 4.
  EXPECT_GE(blinks, 2);
  EXPECT_LE(blinks, 4);
}

// With flashing reduced a flickering lamp stays lit and glides near the middle of its range,
// and a distorted light blinks only a quarter of the way to its colour.
TEST(Lights, ReducedFlashingKeepsFlickerLitAndGentleAndBlinksShallow) {
  // The setting outlives this test's scene and would carry over into later tests. Restore puts it
  // back from its destructor, which also runs when the ASSERT in the loop returns early. It is
  // declared before the harness, so the scene is torn down while flashing is still reduced.
  hf::set_flashing_reduced(true);
  struct Restore {
    ~Restore() { hf::set_flashing_reduced(false); }
  } restore;
  Harness h;
  h.start_text(R"(
objects:
  - {name: Bulb, components: [{type: Light, intensity: 0.65}, {type: LightFlicker, minFlickerSpeed: 0.05, maxFlickerSpeed: 0.2, minLightIntensity: 0, maxLightIntensity: 1.3}]}
  - {name: Neon, components: [{type: Light, color: [0.2, 0.4, 1]}, {type: distortedLight, distortColor: [1, 0, 0], blinkFrequency: 0.5}]}
)");
  float last = 0.65f, biggest_step = 0, lowest = 1e9f, highest = 0;
  bool neon_blinked = false;
  for (int f = 0; f < 300; ++f) {
    h.frames(1);
    hf::Light& l = light_at(h, "Bulb");
    ASSERT_TRUE(l.enabled()) << "frame " << f;
    biggest_step = std::max(biggest_step, std::abs(l.intensity - last));
    lowest = std::min(lowest, l.intensity), highest = std::max(highest, l.intensity);
    last = l.intensity;
    hf::Color c = light_at(h, "Neon").color;
    // A colour other than the base has to be the full shallow blink, with no shades in between:
    // red is 0.2 + (1 - 0.2) / 4 = 0.4 and blue is 1 + (0 - 1) / 4 = 0.75.
    if (c != hf::Color{0.2f, 0.4f, 1, 1}) {
      neon_blinked = true;
      EXPECT_NEAR(c.r, 0.4f, 1e-4) << "a quarter of the way to red";
      EXPECT_NEAR(c.b, 0.75f, 1e-4);
    }
  }
  // The range 0 to 1.3 has its middle at 0.65, and half its width is 0.65 too. A quarter of that
  // half, 0.1625, is the allowed swing, so the intensity stays between 0.4875 and 0.8125, give or
  // take rounding.
  EXPECT_GE(lowest, 0.65f - 0.65f / 4 - 1e-4);
  EXPECT_LE(highest, 0.65f + 0.65f / 4 + 1e-4);
  EXPECT_GT(highest - lowest, 0.05f) << "it still moves";
  EXPECT_LT(biggest_step, 0.05f) << "no jumps from frame to frame";
  EXPECT_TRUE(neon_blinked);
}

TEST(Lights, TheSirenDiesAwayInStepsAndGoes) {
  Harness h({.frame_time = 0.05});
  h.start_text(R"(
objects:
  - {name: Siren, components: [{type: AudioSource, clip: sounds/siren.wav, loop: true}, {type: SirenaOFF, Sirena: "Siren#AudioSource"}]}
)");
  auto volume = [&] { return h.find("Siren")->get_component<hf::AudioSource>()->volume(); };
  const std::pair<double, float> steps[] = {{50.45, 1}, {50.55, 0.2f}, {53.55, 0.1f}, {56.55, 0}};
  double now = 0;
  for (auto [t, v] : steps) {
    h.run(t - now);
    now = t;
    EXPECT_FLOAT_EQ(volume(), v) << "at " << t;
  }
  // 56.55 + 0.9 = 57.45 finds the silent object still on, and at 57.6 it is off, so it outlasts
  // its sound by about a second.
  h.run(0.9);
  EXPECT_TRUE(on(h, "Siren"));
  h.run(0.15);
  EXPECT_FALSE(on(h, "Siren"));
}

// ---------------------------------------------------------------- screens

std::string picture_of(Harness& h, const std::string& path) {
  // A material without a texture gives an empty name, so a missing picture shows up as a failed
  // comparison and not as a crash.
  auto t = h.find(path)->get_component<hf::MeshRenderer>()->material.main_texture();
  return t ? t->name() : "";
}

// The first picture is on show from the start, so four entries make three clicks forward and a
// fourth one home. play_on_awake is false, so a playing hiss is the clicks' doing.
TEST(Screens, ClicksCycleThroughThreePicturesThenBackToTheFirstAndSilence) {
  Harness h;
  h.start_text(R"(
objects:
  - {name: Eye, position: [0, 0, -3], components: [{type: Camera}]}
  - name: TV
    components:
      - {type: MeshRenderer, shape: box, material: {texture: textures/intro_1.png}}
      - {type: BoxCollider}
      - {type: AudioSource, clip: sounds/static_hiss.wav, loop: true, play_on_awake: false}
      - {type: screen_on_off, screen: [textures/intro_1.png, textures/intro_2.png, textures/intro_3.png, textures/intro_4.png]}
)");
  h.frames(2);
  auto* hiss = h.find("TV")->get_component<hf::AudioSource>();
  for (const char* expected : {"textures/intro_2.png", "textures/intro_3.png", "textures/intro_4.png"}) {
    h.click("TV");
    h.frames(2);
    EXPECT_EQ(picture_of(h, "TV"), expected);
    EXPECT_TRUE(hiss->is_playing());
  }
  h.click("TV");
  h.frames(2);
  EXPECT_EQ(picture_of(h, "TV"), "textures/intro_1.png");
  EXPECT_FALSE(hiss->is_playing());
}

TEST(Screens, ASetWithTooFewPicturesKeepsItsPictureAndWarnsOnce) {
  hf::LogCapture log;
  Harness h;
  h.start_text(R"(
objects:
  - {name: Eye, position: [0, 0, -3], components: [{type: Camera}]}
  - name: TV
    components:
      - {type: MeshRenderer, shape: box, material: {texture: textures/intro_1.png}}
      - {type: BoxCollider}
      - {type: screen_on_off, screen: [textures/intro_1.png, textures/intro_2.png]}
)");
  h.frames(2);
  for (int i = 0; i < 3; ++i) {
    h.click("TV");
    h.frames(2);
  }
  // The first click reaches intro_2, the last entry. The two clicks after it leave the picture
  // alone, and one warning stands for the whole run, so repeated clicking does not fill the log.
  EXPECT_EQ(picture_of(h, "TV"), "textures/intro_2.png");
  EXPECT_EQ(log.count(hf::LogLevel::warning), 1);
}

TEST(Screens, ATriggerScreenShowsItsSecondPictureWhileAnythingStandsInIt) {
  Harness h;
  h.start_text(R"(
objects:
  - name: TV
    components:
      - {type: MeshRenderer, shape: box, material: {texture: textures/vibor_1.png}}
      - {type: BoxCollider, isTrigger: true, size: [2, 2, 2]}
      - {type: AudioSource, clip: sounds/static_hiss.wav, loop: true, play_on_awake: false}
      - {type: screen_trigger_on, screen: [textures/vibor_1.png, textures/vibor_2.png]}
  - {name: Crate, position: [0, 0, -10], components: [{type: BoxCollider, size: [0.4, 0.4, 0.4]}, {type: Rigidbody, isKinematic: true}]}
)");
  h.frames(1);
  h.find("Crate")->transform().set_position({0, 0, 0});
  h.run(0.1);
  EXPECT_EQ(picture_of(h, "TV"), "textures/vibor_2.png");
  EXPECT_TRUE(h.find("TV")->get_component<hf::AudioSource>()->is_playing());
  // Leaving has to undo both effects, the picture and the sound.
  h.find("Crate")->transform().set_position({0, 0, -10});
  h.run(0.1);
  EXPECT_EQ(picture_of(h, "TV"), "textures/vibor_1.png");
  EXPECT_FALSE(h.find("TV")->get_component<hf::AudioSource>()->is_playing());
}

// ---------------------------------------------------------------- dissolves

TEST(Dissolve, ThePowerFollowsTheSlice) {
  // The power is not the slice itself: slice 0 gives 0.65. Two seconds at speed 0.5 move the slice
  // down by 1, and advance returns the power that belongs to the new slice.
  EXPECT_FLOAT_EQ(game::dissolve_power(0), 0.65f);
  game::Dissolve burn{.speed = 0.5f};
  EXPECT_NEAR(burn.advance(2), -0.1333269f, 1e-5f);
}

// A veil armed for apparitions, an apparition and a stranger gliding past it.
const char* veil = R"(
objects:
  - name: Veil
    components:
      - {type: MeshRenderer, shape: quad}
      - {type: BoxCollider, isTrigger: true, size: [2, 2, 2]}
      - {type: DissolveOnContact, dissolveShader: Dissolve, dissolvePattern: textures/dissolve_noise.png,
         dissolveEmissionColor: [1, 0.4, 0.1], dissolveSpeed: 0.5, checkForTag: true, objectTag: Apparition}
  - name: Ghost
    tag: Apparition
    position: [0, 0, -10]
    components: [{type: MeshRenderer, shape: capsule}, {type: BoxCollider, size: [0.4, 0.4, 0.4]}, {type: Rigidbody, isKinematic: true}]
  - name: Stranger
    position: [3, 0, -10]
    components: [{type: MeshRenderer, shape: capsule}, {type: BoxCollider, size: [0.4, 0.4, 0.4]}, {type: Rigidbody, isKinematic: true}]
)";

float power_of(Harness& h, const std::string& path) {
  return h.find(path)->get_component<hf::MeshRenderer>()->material.get_float(game::kDissolvePower);
}

// The stranger arrives first and stays inside the trigger, so the ghost's burn also shows that a
// visitor with another tag does not use the veil up. After the contact the ghost's own material
// carries the burn, while the veil, hidden and without its collider, stays switched on until it is
// through.
TEST(Dissolve, AnArmedVeilIgnoresOthersBurnsItsApparitionAwayOnceAndGoes) {
  Harness h({.frame_time = 0.05});
  h.start_text(veil);
  h.frames(1);
  h.find("Stranger")->transform().set_position({0.3f, 0, 0});
  h.run(0.2);
  EXPECT_FALSE(h.find("Veil")->get_component<game::DissolveOnContact>()->collided());
  h.find("Ghost")->transform().set_position({0, 0, 0});
  h.run(0.1);
  // Without its tag the ghost no longer matches objectTag, so another armed veil would pass it
  // over.
  EXPECT_EQ(h.find("Ghost")->tag(), "Untagged");
  EXPECT_FALSE(h.find("Veil")->get_component<hf::MeshRenderer>()->enabled());
  EXPECT_FALSE(h.find("Veil")->get_component<hf::Collider>()->enabled());
  auto& ghost = h.find("Ghost")->get_component<hf::MeshRenderer>()->material;
  // Shader and pattern now sit on the ghost's material, as named in the veil's dissolveShader and
  // dissolvePattern. The scene gives no thickness, so -0.05 is a default.
  EXPECT_EQ(ghost.shader().name(), "Dissolve");
  EXPECT_FLOAT_EQ(ghost.get_float("_DissolveEmissionThickness"), -0.05f);
  EXPECT_TRUE(ghost.get_texture("_DissolveTex"));
  EXPECT_LT(power_of(h, "Ghost"), 0.65f);
  // Burnt through below -0.1: the slice falls 0.5 a second, so after 1.915 s.
  h.run(1.7);
  // About 1.8 s into the burn, just short of its end; the 0.3 s added below bring it to about 2.1
  // s. Until then the ghost keeps its collider, which goes when the veil does.
  EXPECT_TRUE(on(h, "Veil"));
  EXPECT_TRUE(h.find("Ghost")->get_component<hf::Collider>()->enabled());
  h.run(0.3);
  EXPECT_FALSE(on(h, "Veil"));
  EXPECT_FALSE(h.find("Ghost")->get_component<hf::Collider>()->enabled());
  EXPECT_LT(power_of(h, "Ghost"), -0.1f);
}

// The ghost is destroyed about 0.3 s into a burn of nearly 2 s, so a veil gone 0.1 s later cannot
// have reached its normal end: it has to notice that its target is lost.
TEST(Dissolve, AVisitorDestroyedMidBurnEndsTheVeil) {
  Harness h({.frame_time = 0.05});
  h.start_text(veil);
  h.frames(1);
  h.find("Ghost")->transform().set_position({0, 0, 0});
  h.run(0.3);
  hf::destroy(*h.find("Ghost"));
  h.run(0.1);
  EXPECT_FALSE(on(h, "Veil"));
}

// No contact is needed here, and the limit is lower than the veil's: -0.5 instead of -0.1. At
// speed 1 the slice stands near -0.5 after half a second, while the power is still on its way
// down.
TEST(Dissolve, OnSceneLoadBurnsItsOwnSurfaceUntilBelowMinusHalf) {
  Harness h({.frame_time = 0.05});
  h.start_text(R"(
objects:
  - {name: Wall, components: [{type: MeshRenderer, material: {shader: Dissolve, textures: {_DissolveTex: textures/dissolve_noise.png}}},
                              {type: DissolveOnSceneLoad, dissolveSpeed: 1}]}
)");
  h.run(0.5);
  EXPECT_NEAR(power_of(h, "Wall"), game::dissolve_power(-0.5f), 0.05f);
  h.run(2);
  float stopped = power_of(h, "Wall");
  EXPECT_LT(stopped, -0.5f);
  EXPECT_GT(stopped, -0.55f);  // it stopped at the first frame below
}

// ---------------------------------------------------------------- debris and the camera

// A crate of debris dropped from `height` onto a floor.
std::string drop(float height, float persistence) {
  // The floor's top lies at y = 0 and the crate is 0.4 high, so a centre at height + 0.2 leaves a
  // gap of exactly height below it: drop(3, 1) starts at 3.2.
  return R"(
objects:
  - {name: Floor, position: [0, -0.5, 0], components: [{type: BoxCollider, size: [20, 1, 20]}]}
  - name: Debris
    position: [0, )" + std::to_string(height + 0.2f) + R"(, 0]
    components:
      - {type: BoxCollider, size: [0.4, 0.4, 0.4]}
      - {type: Rigidbody}
      - {type: AudioSource, play_on_awake: true}
      - {type: mn_FallingObject, m_Persistence: )" + std::to_string(persistence) + R"(, m_BounceSounds: [sounds/footstep_1.wav, sounds/footstep_2.wav]}
)";
}

// How hard the crate lands picks the outcome. A hard knock sets a bounce sound; a soft one stays
// silent, and m_Persistence then decides whether the collider is kept.
TEST(Debris, AHardKnockPlaysABounceASoftContactMayLetItFallThrough) {
  {
    Harness h;
    h.start_text(drop(3, 1));
    h.run(1.2);
    auto* audio = h.find("Debris")->get_component<hf::AudioSource>();
    EXPECT_EQ(audio->doppler_level, 0);
    // The scene gives the source no clip, so finding one shows that the landing chose a bounce
    // sound.
    EXPECT_TRUE(audio->clip);  // one of the bounces
    EXPECT_TRUE(h.find("Debris")->get_component<hf::Collider>()->enabled());
  }
  for (float persistence : {1.f, 0.f}) {
    Harness h;
    h.start_text(drop(0.02f, persistence));
    h.run(0.5);
    auto* audio = h.find("Debris")->get_component<hf::AudioSource>();
    EXPECT_FALSE(audio->clip);
    // At 1 it never falls through; at 0 the first soft contact lets it go.
    EXPECT_EQ(h.find("Debris")->get_component<hf::Collider>()->enabled(), persistence == 1) << persistence;
  }
}

TEST(CameraShakes, TheCameraSwaysAboutWhereItStoodWithinBothRadii) {
  Harness h;
  h.start_text(R"(
objects:
  - {name: Eye, position: [1, 2, 3], components: [{type: CameraShake, bigRadius: 0.3, smallRadius: 0.05}]}
)");
  h.frames(1);
  float moved = 0;
  for (int f = 0; f < 120; ++f) {
    h.frames(1);
    hf::Vec3 d = h.find("Eye")->transform().position() - hf::Vec3(1, 2, 3);
    // The two radii can add up on one axis: 0.3 + 0.05 = 0.35.
    EXPECT_LE(std::abs(d.x), 0.35f);
    EXPECT_LE(std::abs(d.y), 0.35f);
    EXPECT_EQ(d.z, 0);
    moved = std::max(moved, std::abs(d.x) + std::abs(d.y));
  }
  // Rules out a camera that stands still, which would meet all the bounds above.
  EXPECT_GT(moved, 0.01f);
}

}  // namespace
