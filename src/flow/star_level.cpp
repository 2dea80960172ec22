/*
 * Runs one timed sequence: the screen darkens at 18 seconds, the intro objects give way to the
 * player at 19, and the picture clears at 20.
 */
#include "flow/star_level.h"

#include <string_view>

#include "world/family.h"
#include "flow/object_refs.h"
#include "world/fade_in_out.h"

namespace game {

namespace {
constexpr std::string_view with_up = "StartLevel6";
}

void StarLevel::on_start() { start_sequence(intro()); }

hf::Sequence StarLevel::intro() {
  co_await hf::wait(18);
  FadeInOut::darken(0.5f);
  co_await hf::wait(1);
  set_active(Max, false);
  set_active(CamIntro, false);
  set_active(Player, true);
  set_active(Hud, true);
  co_await hf::wait(1);
  FadeInOut::clear(0.5f);
  // Only StartLevel6 goes on from here, showing Up at 25 seconds; StarLevel is registered without
  // that field.
  if (type_name() != with_up) co_return;
  co_await hf::wait(5);
  set_active(Up, true);
}

[[maybe_unused]] static const bool registered =
    register_member<StarLevel>("StarLevel", {"CamIntro", "Player", "Hud", "Max"}) &&
    register_member<StarLevel>("StartLevel6", {"CamIntro", "Player", "Hud", "Max", "Up"});

}  // namespace game
