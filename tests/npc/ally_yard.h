#pragma once
// A yard for one of the player's allies: a 40 m floor, the player tagged "Player" with a
// character capsule, and the ally's object, given as scene text, named by the test.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "support/harness.h"

class AllyYard : public ::testing::Test {
 public:  // table cases reach the game through the fixture
  hf::testing::Harness game;

  void start(const std::string& name, const std::string& ally, hf::Vec3 player) {
    name_ = name;
    game.start_text(fmt::format(R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{{type: BoxCollider, size: [40, 1, 40]}}]
  - name: Player
    tag: Player
    position: [{}, 0, {}]
    components: [{{type: CharacterController, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}}]
{})",
                                player.x, player.z, ally));
    game.frames(2);
  }
  hf::GameObject* ally() { return game.find(name_); }
  template <class C>
  C* ally_as() {
    hf::GameObject* o = ally();
    return o ? o->get_component<C>() : nullptr;
  }
  hf::Vec3 at() { return ally()->transform().position(); }
  float from_player() { return glm::distance(at(), game.find("Player")->transform().position()); }
  void move_player(hf::Vec3 to) { game.find("Player")->transform().set_position(to); }

 private:
  std::string name_;
};
