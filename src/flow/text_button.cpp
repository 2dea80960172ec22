/*
 * A press turns the label red for a set time and then acts, with a click sound if the member's row
 * asks for one. The row also decides whether the press comes from the pointer or the back key.
 * Colouring goes through RedText, whose objects share one list that counts overlapping flashes of
 * a text, so its own colour returns when the last flash ends.
 */
#include "flow/text_button.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "world/family.h"
#include "flow/object_refs.h"
#include "flow/scene_names.h"

namespace game {

namespace {
enum class Trigger { click, back_key };
enum class Action {
  wake_target,        // give the colour back, then wake the target
  quit_then_restore,  // load the quit question, then give the colour back (to the old scene)
  restore_then_quit,
};
struct Row {
  const char* name;
  const char* target_field;  // nullptr: no target
  Trigger trigger;
  bool click_sound;
  // Seconds the label stays red; a wake_target action also waits this long.
  double red_for;
  Action action;
};
const Row members[] = {
    {"StartGame", "GlobalStart", Trigger::click, true, 0.2, Action::wake_target},
    {"ContinueON", "GlobalContinue", Trigger::click, true, 0.2, Action::wake_target},
    {"QiteAplication", nullptr, Trigger::click, false, 0.5, Action::quit_then_restore},
    {"ExitAndroidGame", nullptr, Trigger::back_key, false, 0.2, Action::restore_then_quit},
};

// The texts now flashing, each with its own colour and how many flashes hold it red.
struct Lit {
  hf::Ref<hf::TextMesh> text;
  hf::Color own;
  int flashes;
};
std::vector<Lit>& lit_texts() {
  static std::vector<Lit> lit;
  return lit;
}
}  // namespace

RedText::RedText(hf::Ref<hf::TextMesh> text) : text_(std::move(text)) {
  if (!text_) return;
  auto& lit = lit_texts();
  // Drops entries whose text is gone, since restore returns early for those and leaves them
  // behind.
  std::erase_if(lit, [](const Lit& l) { return !l.text; });
  auto it = std::find_if(lit.begin(), lit.end(), [&](const Lit& l) { return l.text == text_; });
  // A text already in the list is red now, so its colour is saved only on the first flash; later
  // ones just raise the count.
  if (it == lit.end())
    lit.push_back({text_, text_->color, 1});
  else
    ++it->flashes;
  text_->color = hf::Color{1, 0, 0, 1};
  lit_ = true;
}

// Gives the colour back even if the sequence holding this object is destroyed before its wait
// ends.
RedText::~RedText() { restore(); }

void RedText::restore() {
  // Clearing lit_ makes a second call do nothing, so an explicit restore followed by the
  // destructor counts once.
  if (!lit_ || !text_) return;
  lit_ = false;
  auto& lit = lit_texts();
  auto it = std::find_if(lit.begin(), lit.end(), [&](const Lit& l) { return l.text == text_; });
  // With two flashes on one text, the first to end takes the count from 2 to 1 and leaves it red;
  // the second reaches 0 and restores it.
  if (it == lit.end() || --it->flashes > 0) return;
  if (text_) text_->color = it->own;
  lit.erase(it);
}

hf::Sequence flash_red(hf::Ref<hf::TextMesh> text, double seconds) {
  RedText red(text);
  co_await hf::wait(seconds);
  red.restore();
}

void play_click(const hf::Ref<hf::AudioSource>& source, const hf::AssetRef<hf::AudioClip>& clip) {
  if (!source) return;
  source->clip = clip;
  source->play_one_shot(clip, 1);
}

void TextButton::on_pointer_down() {
  if (row_of(members, type_name()).trigger == Trigger::click) press();
}

// A held menu key presses again every frame; the first flash to end leaves the scene.
void TextButton::on_frame() {
  if (row_of(members, type_name()).trigger == Trigger::back_key && hf::input().back_or_menu()) press();
}

void TextButton::press() {
  start_sequence(ChangeColorTemporarily());
  if (row_of(members, type_name()).click_sound) play_click(Sound, touchSound);
}

hf::Sequence TextButton::ChangeColorTemporarily() {
  const Row& m = row_of(members, type_name());
  RedText red(textMesh);
  co_await hf::wait(m.red_for);
  if (m.action == Action::quit_then_restore) hf::load_scene(scene::ExitA);
  red.restore();
  if (m.action == Action::wake_target) set_active(target, true);
  if (m.action == Action::restore_then_quit) hf::load_scene(scene::ExitA);
}

[[maybe_unused]] static const bool registered = [] {
  for (const Row& m : members) {
    if (m.target_field)
      register_member<TextButton>(m.name, {m.target_field, "touchSound", "Sound", "textMesh"});
    else
      register_member<TextButton>(m.name, {"textMesh"});
  }
  return true;
}();

}  // namespace game
