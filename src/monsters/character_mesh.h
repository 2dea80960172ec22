#pragma once
// A body that flickers: every frame its skinned mesh renderer shows in about half the frames.
#include "engine/core/ref.h"
#include "engine/core/registry.h"

namespace game {

class CharacterMesh final : public hf::Component {
 public:
  hf::Ref<hf::GameObject> Monstr;
  int rand = 0;  // the last draw, 0..99

  void on_frame() override;

  static void describe(hf::Describe<CharacterMesh>& d) {
    d.field("Monstr", &CharacterMesh::Monstr);
    d.field("rand", &CharacterMesh::rand);
  }
};

}  // namespace game
