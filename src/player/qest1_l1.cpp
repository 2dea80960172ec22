/*
 * Shows its three objects from a sequence, then destroys the whole object it sits on, so anything
 * else there goes too.
 */
#include "player/qest1_l1.h"

#include "engine/core/engine.h"
#include "flow/object_refs.h"

namespace game {

hf::Sequence Qest1L1::show() {
  co_await hf::wait(2);
  for (auto* on : {&Qest1, &ZapiskaRUS, &ZapiskaENG}) set_active(*on, true);
  hf::destroy(object());
}

}  // namespace game

HF_COMPONENT(game::Qest1L1, "Qest1L1")
