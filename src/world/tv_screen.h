#pragma once
// Television screens. screen_on_off is clicked through its pictures: the first click shows
// picture 1 and starts its noise, then 2, 3, and the fourth click goes back to picture 0 and
// silence; while the pointer is over the set, `myCursor` follows it. screen_trigger_on shows
// picture 1 and plays while anything stands in its trigger volume, picture 0 and silence when
// it leaves. The pictures are the main texture of the object's renderer; the sound is its
// audio source (`TV_noise_audio` is kept for the scenes and not read).
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/render/texture.h"

namespace game {

struct TvScreen : hf::Component {
  std::vector<hf::AssetRef<hf::Texture>> screen;
  hf::AssetRef<hf::Texture> myCursor;
  int id_screen = 0;
  hf::AssetRef<hf::AudioClip> TV_noise_audio;
  int cursorSizeX = 48;
  int cursorSizeY = 48;
  bool condition = true;  // false while the pointer is over the screen

  void on_start() override;
  void on_pointer_down() override;
  void on_pointer_enter() override;
  void on_pointer_exit() override;
  void on_trigger_enter(hf::Collider& other) override;
  void on_trigger_exit(hf::Collider& other) override;
  void on_gui() override;
  static void describe(hf::Describe<TvScreen>& d) {
    d.field("screen", &TvScreen::screen);
    d.field("myCursor", &TvScreen::myCursor);
    d.field("id_screen", &TvScreen::id_screen);
    d.field("TV_noise_audio", &TvScreen::TV_noise_audio);
    d.field("cursorSizeX", &TvScreen::cursorSizeX);
    d.field("cursorSizeY", &TvScreen::cursorSizeY);
    d.field("condition", &TvScreen::condition);
  }

 private:
  bool clicked() const;
  void show(int picture);
  void play(bool on);
  bool warned_ = false;
};

}  // namespace game
