#include "settings/cut_scene_skip.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fast_forward.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/fps/player_control.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/render/draw2d.h"
#include "settings/bilingual_text.h"

namespace game {

namespace {

bool skip_held() {
  const hf::Input& in = hf::input();
  if (in.key_held(hf::key_space) || in.key_held(hf::key_return) || in.key_held(hf::key_keypad_enter)) return true;
  if (in.pad_button_held("a") || in.pad_button_held("start")) return true;
  for (const hf::Touch& t : in.finger_touches())
    if (t.phase != hf::TouchPhase::ended && t.phase != hf::TouchPhase::cancelled) return true;
  return false;
}

}  // namespace

// The scene waits on the player: it has control, or a screen of `stops` (a choice) is shown.
static bool player_awaited(const std::vector<hf::Ref<hf::GameObject>>& stops) {
  if (hf::player_in_control()) return true;
  for (const auto& o : stops)
    if (o && o->active_in_hierarchy()) return true;
  return false;
}

bool CutSceneSkip::skippable() const { return !hf::FastForward::active() && !player_awaited(notWhile); }

void CutSceneSkip::on_frame() {
  if (!skippable() || !skip_held()) {
    held_ = 0;
    return;
  }
  held_ += float(hf::delta_time());
  if (held_ < hold_seconds) return;
  held_ = 0;
  // Ten minutes of game time at most: a scene that waits on nothing is no cut-scene.
  double until = hf::engine().time().now + max_seconds;
  hf::FastForward::start([stops = notWhile, until] { return player_awaited(stops) || hf::engine().time().now >= until; });
}

void CutSceneSkip::on_gui() {
  if (held_ <= 0) return;
  // A ring of dots in the bottom right corner, lit as far as the hold has got.
  hf::DrawList2D& list = hf::screen_draw_list();
  int depth = list.depth();
  list.set_depth(-2000);  // over the screen fade, which darkens the cuts
  const int dots = 24;
  float cx = float(hf::gui::screen_width()) - 56, cy = float(hf::gui::screen_height()) - 56, r = 22;
  for (int i = 0; i < dots; ++i) {
    float a = float(i) / dots * 6.2831853f;
    bool lit = float(i) < held() * dots;
    hf::Color c = lit ? hf::Color{0.95f, 0.92f, 0.85f, 0.95f} : hf::Color{0.5f, 0.5f, 0.5f, 0.35f};
    list.add_rect({cx + r * std::sin(a) - 2.5f, cy - r * std::cos(a) - 2.5f, 5, 5}, c);
  }
  list.set_depth(depth);
  static const std::string russian = "Пропустить", english = "Skip";
  hf::gui::set_depth(-2000);
  hf::gui::label({cx - 125, cy - 10, 90, 20}, in_language(russian, english));
}

HF_COMPONENT(CutSceneSkip, "CutSceneSkip")

}  // namespace game
