/*
 * Quits on the press itself, without waiting for the release.
 */
#include "flow/exit_game.h"

#include "engine/core/engine.h"

namespace game {

void ExitGame::on_pointer_down() { hf::engine().quit(); }

HF_COMPONENT(ExitGame, "ExitGame")

}  // namespace game
