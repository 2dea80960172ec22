/*
 * Chooses its timed sequences by the name the component is registered under, and each sequence
 * makes its change after its wait. The final else in on_start serves both Sparks03 and Sparks04,
 * which pickup then tells apart.
 */
#include "world/sparks_timed.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "world/family.h"

namespace game {

void SparksTimed::on_start() {
  const std::string& member = type_name();
  if (member == "SparksOFF") {
    start_sequence(after(2.2, hf::Ref<hf::GameObject>(&object()), false));
  } else if (member == "Sparks05") {
    // The two sequences run side by side: with `Vrema1` 2 and `Vrema` 5, OBJTrue comes on at 2 s
    // and OBJFalse goes off at 5 s, not 7.
    start_sequence(after(Vrema1, OBJTrue, true));
    start_sequence(after(Vrema, OBJFalse, false));
  } else {
    start_sequence(pickup_after(Vrema));
  }
}

void SparksTimed::pickup() {
  if (type_name() == "Sparks04") {
    if (OBJ) OBJ->set_active(true);
  } else if (auto* emitter = object().get_component_in_children<hf::ParticleSystem>()) {
    emitter->emit = false;
  }
}

hf::Sequence SparksTimed::after(double seconds, hf::Ref<hf::GameObject> target, bool on) {
  co_await hf::wait(seconds);
  // Tested after the wait, when the switch is due, not when the sequence starts.
  if (target) target->set_active(on);
}

hf::Sequence SparksTimed::pickup_after(double seconds) {
  co_await hf::wait(seconds);
  pickup();
}

[[maybe_unused]] static const bool registered =
    register_member<SparksTimed>("SparksOFF", {}) && register_member<SparksTimed>("Sparks03", {"Vrema"}) &&
    register_member<SparksTimed>("Sparks04", {"Vrema", "OBJ"}) &&
    register_member<SparksTimed>("Sparks05", {"Vrema", "Vrema1", "OBJTrue", "OBJFalse"});

}  // namespace game
