/*
 * Drives each kind of apparition from a table row that on_create picks by type name, so the row
 * must be found before the other callbacks run. A call, the scene start, the trigger or a release
 * only raises a flag; on_frame turns that flag into set_up, then advances the burn and writes its
 * power to the materials. It goes on until the power falls low enough or end_step destroys the
 * object.
 */
#include "scares/dissolve_apparition.h"

#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/draw2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pointer_picking.h"
#include "world/family.h"
#include "world/trigger_tags.h"

namespace game {

// One row of behaviour; its name is both what gets registered and what on_create looks up.
struct ApparitionMember {
  enum class Start { call, at_start, trigger, release };
  enum class End { none, destroy, silence_and_destroy };
  const char* name;
  Start start;
  bool lifetime;  // counts LifeTime while burning, then takes its end step
  End end;
  std::vector<std::string_view> own_fields;  // besides the common ones
};

namespace {
using Start = ApparitionMember::Start;
using End = ApparitionMember::End;

constexpr float kBurnStops = 0.2f;  // power below which the burn stops where it is
const ApparitionMember members[] = {
    {"DS", Start::call, true, End::destroy, {"LifeTime"}},
    {"DS1", Start::call, true, End::silence_and_destroy, {"LifeTime", "zvuk", "zvuk1"}},
    {"DSAvto", Start::at_start, true, End::destroy, {"LifeTime", "zvuk"}},
    {"DSAvto1", Start::at_start, true, End::none, {"LifeTime", "zvuk"}},
    {"DSTrigger", Start::trigger, true, End::silence_and_destroy,
     {"flashLightClip", "flashLightClipp", "source", "sourcee", "LifeTime", "zvuk"}},
    {"DVTest", Start::release, true, End::silence_and_destroy, {"LifeTime", "zvuk"}},
    {"DVTriggerNOT", Start::trigger, false, End::none, {"flashLightClip", "source"}},
    {"DVTriggerProsto", Start::trigger, true, End::silence_and_destroy, {"flashLightClip", "source", "LifeTime", "zvuk"}},
};

void play(const hf::Ref<hf::AudioSource>& on, const hf::AssetRef<hf::AudioClip>& clip) {
  if (!on) return;
  on->clip = clip;
  on->play();
}

// A screen control that takes the press wins, and a hit on a different object does not count.
bool released_over(const hf::GameObject& o, hf::Vec2 at) {
  if (hf::screen_takes_press(at)) return false;
  auto hit = hf::pick(at);
  return hit && &hit->object() == &o;
}
}  // namespace

void DissolveApparition::on_create() { member = &row_of(members, type_name()); }

void DissolveApparition::on_start() {
  if (member->start == Start::at_start) {
    starts = true;
    if (zvuk) zvuk->set_active(true);
  }
  // The trigger's waiting sound plays from the start, whether the player comes or not.
  play(sourcee, flashLightClipp);
}

void DissolveApparition::SS() {
  if (member->start != Start::call) return;
  if (zvuk1)
    if (auto* c = zvuk1->get_component<hf::Collider>()) c->set_enabled(false);
  starts = true;
}

// Works only until on_frame has acted on the start: after set_up the burn depends on `dissolve`,
// which this leaves alone.
void DissolveApparition::SSS() {
  if (member->start == Start::call) starts = false;
}

void DissolveApparition::on_trigger_enter(hf::Collider& other) {
  if (member->start != Start::trigger || triggerEnter || !is_player(other)) return;
  triggerEnter = true;
  starts = true;
  // Stopped before the next clip plays, so the order also holds if both references name one
  // source.
  if (sourcee) sourcee->stop();
  play(source, flashLightClip);
}

void DissolveApparition::on_pointer_up() {
  // The use key presses where the view looks; the mouse is seen in on_frame, wherever it went down.
  if (auto at = hf::use_release_point(); at && released_over(object(), *at)) released = true;
}

void DissolveApparition::on_frame() {
  if (member->start == Start::release) {
    if (mouseOver && hf::input().mouse_button_up(0)) released = true;
    // Every release sets the burn up again, with a new offset, while it goes on.
    if (released) set_up();
    // Cleared after use, so one release sets the burn up once and not on each later frame.
    released = false;
  } else if (starts && !set_up_done) {
    // `starts` stays true, so without `set_up_done` this would draw a new random offset every
    // frame.
    set_up();
  }
  if (!dissolve) return;
  burn.speed = dissolveSpeed;
  float power = burn.advance(static_cast<float>(hf::delta_time()));
  for (auto* r : object().get_components_in_children<hf::MeshRenderer>()) set_dissolve_power(r->material, power);
  // The frame that crosses the limit still writes its power and counts towards the lifetime; from
  // the next frame on, both stand still.
  if (power < kBurnStops) dissolve = false;
  if (!member->lifetime) return;
  RespawnTime += static_cast<float>(hf::delta_time());
  if (RespawnTime > LifeTime) end_step();
}

// Leaves `burn` and `RespawnTime` as they are, so a repeated set-up moves the pattern but restarts
// neither the power nor the lifetime.
void DissolveApparition::set_up() {
  set_up_done = true;
  hf::Vec2 offset{hf::random_float(1, 10), hf::random_float(1, 10)};
  for (auto* r : object().get_components_in_children<hf::MeshRenderer>()) {
    dissolve_look(r->material, dissolveShader, dissolvePattern.asset, dissolveEmissionColor);
    r->material.set_texture_offset("_DissolveTex", offset);
  }
  dissolve = true;
}

void DissolveApparition::end_step() {
  // DSAvto1 comes here on each frame that still burns past its lifetime, and simply stays.
  if (member->end == End::none) return;
  if (member->end == End::silence_and_destroy && zvuk) zvuk->set_active(false);
  hf::destroy(object());
}

// Registers one class under every name in the table during static initialisation, so it must stay
// below `members`, which is filled in file order. Each name gets the four common fields and its
// own: DS has five.
[[maybe_unused]] static const bool registered = [] {
  for (const ApparitionMember& m : members) {
    std::vector<std::string_view> fields = {"dissolveShader", "dissolvePattern", "dissolveEmissionColor",
                                            "dissolveSpeed"};
    fields.insert(fields.end(), m.own_fields.begin(), m.own_fields.end());
    register_member<DissolveApparition>(m.name, fields);
  }
  return true;
}();

}  // namespace game
