#pragma once
// What the walks through the scares share: a game run frame by frame that notes every sound
// it starts, the player put onto a trigger pad or in front of a thing to click, and what a
// scare shows (an object, a clip playing, an apparition burning, the camera's film noise).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/film_grain.h"
#include "engine/render/mesh_renderer.h"
#include "support/harness.h"
#include "walk_up.h"

namespace hf::testing {

class ScareWalk : public ::testing::Test {
 protected:
  Harness game;
  std::set<std::string> heard;  // every clip a voice played, by name
  std::set<std::uint64_t> voices;
  void run(double seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
      game.frames(1);
      for (const auto& [id, v] : hf::AudioSystem::find()->mixer().voices())
        if (voices.insert(id).second) heard.insert(v.clip->name());
    }
  }
  void step_onto(const std::string& pad) {
    hf::Vec3 p = game.find(pad)->transform().position();
    game.find("PlayerRig/Player")->transform().set_position({p.x, 0, p.z});
    run(0.1);
  }
  bool shown(const std::string& path) {
    hf::GameObject* o = game.find(path);
    return o && o->active_in_hierarchy();
  }
  bool playing(const std::string& path, const std::string& clip) {
    hf::GameObject* o = game.find(path);
    return o && o->get_component<hf::Animation>()->is_playing(clip);
  }
  // An apparition burning: its shroud drawn by the dissolve shader.
  bool burning(const std::string& ghost) {
    hf::GameObject* o = game.find(ghost + "/Shroud");
    return o && o->get_component<hf::MeshRenderer>()->material.shader().name() == "Dissolve";
  }
  void click_on(const std::string& path, float x, float z) {
    WalkUp(game).stand(x, z, 0);
    WalkUp(game).look_at(path);
    game.click(path);
    run(0.1);
  }
  bool noise() {
    return game.find("PlayerRig/View/PlayerCamera1")->get_component<hf::FilmGrain>()->enabled();
  }
};

}  // namespace hf::testing
