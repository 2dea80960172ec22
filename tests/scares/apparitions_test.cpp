// The apparitions that burn away: each member of the family from its start condition to its end
// step, in one table, on one small room with the player waiting 10 m away and a camera on it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "scares/dissolve_apparition.h"
#include "support/harness.h"

namespace {

using hf::testing::Harness;

std::string scene(const std::string& member, const std::string& fields) {
  return R"(
objects:
  - {name: Eye, position: [0, 1, -4], components: [{type: Camera}]}
  - name: Walker
    tag: Player
    position: [0, 0, -10]
    components: [{type: CharacterController, radius: 0.3, height: 1.2}]
  - {name: Voice, components: [{type: AudioSource, play_on_awake: false}]}
  - {name: Waiting, components: [{type: AudioSource, play_on_awake: false}]}
  - {name: Sound, active: )" + std::string(member.starts_with("DSAvto") ? "false" : "true") + R"(}
  - {name: Mirror, components: [{type: BoxCollider, size: [0.5, 0.5, 0.5]}]}
  - name: Ghost
    position: [0, 1, 0]
    components:
      - {type: MeshRenderer, shape: capsule}
      - {type: BoxCollider, isTrigger: true, size: [2, 2, 2]}
      - {type: )" + member + R"(, dissolveShader: Dissolve, dissolvePattern: textures/dissolve_noise.png,
         dissolveEmissionColor: [1, 0.4, 0.1], )" + fields + R"(}
    children:
      - {name: Veil, components: [{type: MeshRenderer, shape: sphere}]}
)";
}

struct Room {
  Harness h;
  Room(const std::string& member, const std::string& fields) {
    h.start_text(scene(member, fields));
    h.frames(1);
  }
  game::DissolveApparition* ghost() {
    hf::GameObject* o = h.find("Ghost");
    return o ? o->get_component<game::DissolveApparition>() : nullptr;
  }
  hf::Material& material(const char* path = "Ghost") {
    return h.find(path)->get_component<hf::MeshRenderer>()->material;
  }
  float power(const char* path = "Ghost") { return material(path).get_float("_DissolvePower"); }
  bool burning() { return material().shader().name() == "Dissolve"; }
  void walk(hf::Vec3 to) {
    h.find("Walker")->transform().set_position(to);
    h.frames(2);
  }
  bool playing(const char* source, const char* clip) {
    auto* s = h.find(source)->get_component<hf::AudioSource>();
    return s->is_playing() && s->clip && s->clip->name() == clip;
  }
  bool shown(const char* path) { return h.find(path)->active_self(); }
};

using Action = std::function<void(Room&)>;
Action call(const char* op) {
  return [op](Room& r) { hf::send_message(*r.h.find("Ghost"), op); };
}
const Action walk_in = [](Room& r) { r.walk({0, 0, 0}); };
const Action click = [](Room& r) { r.h.click("Ghost"); r.h.frames(2); };

TEST(Apparitions, EachMemberStartsBurnsAndEndsAsItsRowSays) {
  const std::string flash = "flashLightClip: sounds/girl_whisper.wav, source: Voice";
  struct Case {
    const char* member;
    std::string fields;
    Action start;      // what sets it off (none: it starts itself)
    bool sound_after;  // `Sound` once its lifetime is over
    bool removed;      // gone once its lifetime is over
  };
  const Case cases[] = {
      {"DS", "", call("SS"), true, true},
      {"DS1", "zvuk: Sound, zvuk1: Mirror", call("SS"), false, true},
      {"DSAvto", "zvuk: Sound", nullptr, true, true},
      {"DSAvto1", "zvuk: Sound", nullptr, true, false},  // counts its lifetime and stays
      {"DSTrigger", flash + ", flashLightClipp: sounds/heartbeat.wav, sourcee: Waiting, zvuk: Sound", walk_in,
       false, true},
      {"DVTest", "zvuk: Sound", click, false, true},
      {"DVTriggerNOT", flash, walk_in, true, false},  // no lifetime: burns down to 0.2 and stays
      {"DVTriggerProsto", flash + ", zvuk: Sound", walk_in, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    Room r(c.member, c.fields);
    if (c.start) {
      r.h.run(0.5);
      EXPECT_FALSE(r.burning());  // nothing until its start
      c.start(r);
      r.h.frames(1);
    }
    ASSERT_TRUE(r.burning());
    EXPECT_TRUE(r.ghost()->dissolving());
    EXPECT_TRUE(r.shown("Sound"));  // the self-starting ones switch it on
    // The whole apparition burns: its own surface and those below it, on one random offset.
    hf::Vec2 offset = r.material().texture_offset("_DissolveTex");
    EXPECT_GE(offset.x, 1);
    EXPECT_LE(offset.y, 10);
    EXPECT_EQ(r.material("Ghost/Veil").texture_offset("_DissolveTex"), offset);
    EXPECT_FLOAT_EQ(r.material().get_float("_DissolveEmissionThickness"), -0.05f);
    const double began = r.h.now() + r.ghost()->slice() / 0.1;  // the slice falls 0.1 a second
    r.h.run(began + 1 - r.h.now());
    EXPECT_NEAR(r.power(), 0.65f - 0.0783f, 0.003f);
    EXPECT_NEAR(r.power("Ghost/Veil"), r.power(), 1e-6);
    r.h.run(began + 5.05 - r.h.now());
    ASSERT_NE(r.ghost(), nullptr);
    EXPECT_TRUE(r.shown("Sound") || !c.sound_after);
    r.h.run(0.1);  // past 5.1 s
    EXPECT_EQ(r.ghost() == nullptr, c.removed);
    EXPECT_EQ(r.shown("Sound"), c.sound_after);
    if (!c.removed) {
      r.h.run(3);  // past the 0.2 where the burn stops
      EXPECT_FALSE(r.ghost()->dissolving());
      EXPECT_NEAR(r.power(), 0.2f, 0.002f);
    }
  }
}

TEST(Apparitions, AFastBurnStopsBeforeItsLifetimeAndTheApparitionStays) {
  Room r("DSAvto", "zvuk: Sound, dissolveSpeed: 0.12");
  r.h.run(5);  // 0.65 - 0.12 × 0.7833 × t is below 0.2 from t = 4.79 s
  EXPECT_FALSE(r.ghost()->dissolving());
  float stopped_at = r.ghost()->respawn_time();
  EXPECT_NEAR(stopped_at, 4.79f, 0.02f);
  r.h.run(3);
  ASSERT_NE(r.ghost(), nullptr);
  EXPECT_FLOAT_EQ(r.ghost()->respawn_time(), stopped_at);
  EXPECT_LT(r.power(), 0.2f);
}

TEST(Apparitions, SSTakenBackInTheSameFrameStartsNothingButCountsLater) {
  Room r("DS1", "zvuk: Sound, zvuk1: Mirror");
  auto* ghost = r.h.find("Ghost");
  hf::send_message(*ghost, "SS");
  hf::send_message(*ghost, "SSS");
  r.h.frames(30);
  EXPECT_FALSE(r.burning());
  EXPECT_FALSE(r.h.find("Mirror")->get_component<hf::Collider>()->enabled());  // SS itself went through
  hf::send_message(*ghost, "SS");
  r.h.frames(1);
  EXPECT_TRUE(r.burning());
  hf::send_message(*ghost, "SSS");  // once under way, taking the start back does not stop it
  r.h.frames(30);
  EXPECT_LT(r.power(), 0.65f);
  EXPECT_TRUE(r.ghost()->dissolving());
}

TEST(Apparitions, TheTriggersWaitingSoundPlaysFromItsStartAndASecondEntryChangesNothing) {
  Room r("DSTrigger",
         "flashLightClip: sounds/girl_whisper.wav, source: Voice, flashLightClipp: sounds/heartbeat.wav, "
         "sourcee: Waiting, zvuk: Sound");
  EXPECT_TRUE(r.playing("Waiting", "heartbeat"));
  r.walk({0, 0, 0});
  EXPECT_FALSE(r.playing("Waiting", "heartbeat"));
  EXPECT_TRUE(r.playing("Voice", "girl_whisper"));
  r.h.run(1);
  const float slice = r.ghost()->slice();
  r.walk({0, 0, -10});
  r.h.find("Voice")->get_component<hf::AudioSource>()->stop();
  r.walk({0, 0, 0});
  EXPECT_FALSE(r.playing("Voice", "girl_whisper"));
  EXPECT_LT(r.ghost()->slice(), slice);  // still going on, not begun again
}

TEST(Apparitions, EachClickSetsTheBurnUpAgainWhileItGoesOn) {
  Room r("DVTest", "zvuk: Sound");
  r.h.key_tap("e");  // the use key, where the view looks, is a click too
  r.h.frames(3);
  ASSERT_TRUE(r.burning());
  hf::Vec2 first = r.material().texture_offset("_DissolveTex");
  r.h.run(1);
  const float slice = r.ghost()->slice();
  r.h.click("Ghost");
  r.h.frames(2);
  EXPECT_NE(r.material().texture_offset("_DissolveTex"), first);
  EXPECT_LT(r.ghost()->slice(), slice);
}

}  // namespace
