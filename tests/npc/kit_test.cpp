// The kit's shared mechanics as a controller uses them: crossing an off-mesh link with the
// jump clip fitted to the crossing and the jump sound played once per crossing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"
#include "npc/kit_character.h"
#include "support/harness.h"

namespace {

// The least controller: the kit at start, a walk to the far side, the link crossing each frame.
struct Jumper : game::KitCharacter {
  float jumpSpeed = 2;
  game::npc_types::Clip jumpAnim;
  game::npc_types::Sound jumpSfx;
  int sounds_played = 0;

  void on_start() override {
    start_kit({10, 0, 3, 720, 0.1f, 50});
    body.set_up(jumpAnim, hf::WrapMode::loop, 1);
    nav->set_destination({10, 0, 0});
  }
  void on_frame() override {
    bool before = jump.played();
    jump.step(*nav, body, voice, {jumpAnim, 0.1f, jumpSpeed, jumpSfx, 1});
    if (!before && jump.played()) ++sounds_played;
  }
  float clip_speed() { return body.animation()->state("jump")->speed; }
  bool body_animation_playing() const { return body.playing(jumpAnim); }
  static void describe(hf::Describe<Jumper>& d) { d.field("jumpSpeed", &Jumper::jumpSpeed); }
};
HF_COMPONENT(Jumper, "TestJumper")

constexpr const char* kGap = R"(
objects:
  - name: Near
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [6, 1, 6]}]
  - name: Far
    position: [9, -0.5, 0]
    components: [{type: BoxCollider, size: [6, 1, 6]}]
  - name: Jump
    position: [2.4, 0, 0]
    components: [{type: NavLink, end: Jump/Landing, twoWay: false}]
    children:
      - {name: Landing, position: [4.2, 0, 0]}
  - name: Jumper
    position: [-1, 0, 0]
    children: [{name: Model}]
    components: [{type: TestJumper}]
)";

// The clip spans the crossing: its length over the crossing's time at the jump speed. With no
// speed to fit it keeps the speed it had.
TEST(KitJump, TheJumpClipIsFittedToTheCrossingAndTheSoundPlaysOnce) {
  for (float jump_speed : {2.0f, 0.0f}) {
    SCOPED_TRACE(jump_speed);
    hf::testing::Harness h;
    h.start_text(kGap);
    auto& jumper = *h.find("Jumper")->get_component<Jumper>();
    jumper.jumpSpeed = jump_speed;
    auto clip = std::make_shared<hf::AnimationClip>();
    clip->name = "jump";
    clip->length = 1;
    jumper.jumpAnim = {"jump", clip};
    jumper.jumpSfx = {"sounds/landing_thud.wav", hf::Assets::instance().load<hf::AudioClip>("sounds/landing_thud.wav")};
    bool crossed = false;
    int frames_on_link = 0;
    for (int i = 0; i < 400; ++i) {
      h.frames(1);
      auto* agent = h.find("Jumper")->get_component<hf::NavMeshAgent>();
      // Agents move after the frame's components: the controller sees the link a frame later.
      if (!agent->on_off_mesh_link() || ++frames_on_link < 2) continue;
      crossed = true;
      float crossing = glm::distance(agent->link_start(), agent->link_end());
      float expected = jump_speed > 0 ? 1.0f / (crossing / jump_speed) : 1.0f;
      EXPECT_NEAR(jumper.clip_speed(), expected, 1e-3f);
      EXPECT_TRUE(jumper.body_animation_playing());
    }
    EXPECT_TRUE(crossed);
    EXPECT_EQ(jumper.sounds_played, 1);
    if (jump_speed > 0) {
      EXPECT_NEAR(h.find("Jumper")->transform().position().x, 10, 0.2f);
    }
  }
}

}  // namespace
