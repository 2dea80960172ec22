/*
 * Runs a television screen in one of two modes, chosen by the registered type name through
 * clicked(). Clicks step id_screen through the pictures, while the other mode shows picture 1 or 0
 * as colliders enter or leave. Both go through show() and play(), and each handler returns early
 * in the mode it does not serve.
 */
#include "world/tv_screen.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "world/family.h"

namespace game {

namespace {
constexpr int kPictures = 4;  // screen_on_off's cycle: 0, 1, 2, 3 and back to 0
}

bool TvScreen::clicked() const { return type_name() == "screen_on_off"; }

void TvScreen::on_start() {
  if (clicked()) id_screen = 0;
}

void TvScreen::on_pointer_down() {
  if (!clicked()) return;
  ++id_screen;
  play(true);
  // With id_screen at 3, a click makes it 4, which is past the last picture, so the set returns to
  // 0 and the noise just started is stopped.
  if (id_screen < kPictures) {
    show(id_screen);
  } else {
    show(0);
    id_screen = 0;
    play(false);
  }
}

void TvScreen::on_pointer_enter() { condition = false; }
void TvScreen::on_pointer_exit() { condition = true; }

void TvScreen::on_trigger_enter(hf::Collider&) {
  if (clicked()) return;
  show(1);
  play(true);
}

void TvScreen::on_trigger_exit(hf::Collider&) {
  if (clicked()) return;
  show(0);
  play(false);
}

void TvScreen::on_gui() {
  if (condition || !clicked() || !myCursor) return;
  hf::Vec2 p = hf::input().pointer_position();
  // The pointer counts from the bottom and drawing from the top: at height 720, y 700 becomes 20.
  float top = static_cast<float>(hf::gui::screen_height()) - p.y;
  hf::gui::draw_texture({p.x, top, static_cast<float>(cursorSizeX), static_cast<float>(cursorSizeY)},
                        myCursor.asset);
}

// A set with fewer pictures than it cycles through keeps the one it shows, and says so once.
void TvScreen::show(int picture) {
  // The size test comes first so that a short list is never indexed past its end. The caller's
  // id_screen still advances, so the cycle stays four clicks long.
  if (picture >= static_cast<int>(screen.size()) || !screen[static_cast<size_t>(picture)]) {
    if (!warned_) hf::log_warning("{} on '{}': no picture {} in 'screen'", type_name(), object().path(), picture);
    warned_ = true;
    return;
  }
  if (auto* r = object().get_component<hf::MeshRenderer>())
    r->material.set_main_texture(screen[static_cast<size_t>(picture)].asset);
}

void TvScreen::play(bool on) {
  auto* source = object().get_component<hf::AudioSource>();
  if (!source) return;
  if (on)
    source->play();
  else
    source->stop();
}

[[maybe_unused]] static const bool registered =
    register_member<TvScreen>("screen_on_off",
                              {"screen", "myCursor", "id_screen", "TV_noise_audio", "cursorSizeX", "cursorSizeY",
                               "condition"}) &&
    register_member<TvScreen>("screen_trigger_on", {"screen", "TV_noise_audio"});

}  // namespace game
