#pragma once
// The 3D-text buttons between the main menu and the options screen: `Options` on a click and
// `ExitOptions1` on the back or menu key. Each darkens the screen, and behind the dark
// switches its `CAM1` view off and its `CAM2` view on while the screen clears again.
#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/render/text_mesh.h"

namespace game {

struct ViewSwitchButton : hf::Component {
  hf::Ref<hf::GameObject> CAM1;  // the view switched off
  hf::Ref<hf::GameObject> CAM2;  // the view switched on
  hf::AssetRef<hf::AudioClip> touchSound;
  hf::Ref<hf::AudioSource> Sound;
  hf::Ref<hf::TextMesh> textMesh;

  void on_pointer_down() override;
  // A held menu key presses again every frame.
  void on_frame() override;
  void press();
  hf::Sequence switch_view();

  static void describe(hf::Describe<ViewSwitchButton>& d) {
    d.field("CAM1", &ViewSwitchButton::CAM1);
    d.field("CAM2", &ViewSwitchButton::CAM2);
    d.field("touchSound", &ViewSwitchButton::touchSound);
    d.field("Sound", &ViewSwitchButton::Sound);
    d.field("textMesh", &ViewSwitchButton::textMesh);
  }

 private:
  bool on_back_key() const { return type_name() == "ExitOptions1"; }
};

}  // namespace game
