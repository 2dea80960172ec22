#pragma once
// The menus' 3D-text buttons: a press plays the click, turns the text red for a moment,
// gives it back its colour and acts. StartGame, ContinueON, QiteAplication and
// ExitAndroidGame, one class; the table in text_button.cpp gives each member's trigger,
// sound, time in red and action. The options menu's buttons reuse flash_red().
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/render/text_mesh.h"

namespace game {

// Turns a text opaque red, remembering its colour until restore() gives it back. Flashes
// of one text overlap (a double click, or two buttons sharing a text): the text keeps the
// colour it had before the first and gets it back when the last one ends, so it is never
// left red. A flash cut short (its sequence stopped) counts as ended.
class RedText {
 public:
  explicit RedText(hf::Ref<hf::TextMesh> text);
  ~RedText();
  RedText(const RedText&) = delete;
  RedText& operator=(const RedText&) = delete;
  void restore();

 private:
  hf::Ref<hf::TextMesh> text_;
  bool lit_ = false;
};
// Turns `text` opaque red for `seconds`, then back to the colour it had.
hf::Sequence flash_red(hf::Ref<hf::TextMesh> text, double seconds);
// The button's click: `clip` becomes the source's clip and plays once at full volume.
void play_click(const hf::Ref<hf::AudioSource>& source, const hf::AssetRef<hf::AudioClip>& clip);

struct TextButton : hf::Component {
  hf::Ref<hf::GameObject> target;  // "GlobalStart" or "GlobalContinue" in the scene, by member
  hf::AssetRef<hf::AudioClip> touchSound;
  hf::Ref<hf::AudioSource> Sound;
  hf::Ref<hf::TextMesh> textMesh;

  void on_pointer_down() override;
  void on_frame() override;
  void press();
  hf::Sequence ChangeColorTemporarily();

  static void describe(hf::Describe<TextButton>& d) {
    d.field("GlobalStart", &TextButton::target);
    d.field("GlobalContinue", &TextButton::target);
    d.field("touchSound", &TextButton::touchSound);
    d.field("Sound", &TextButton::Sound);
    d.field("textMesh", &TextButton::textMesh);
  }
};

}  // namespace game
