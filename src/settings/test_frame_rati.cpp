/*
 * Turns vertical sync off and sets the target frame rate once, at start.
 */
#include "settings/test_frame_rati.h"

#include "engine/render/quality.h"

namespace game {

void TestFrameRati::on_start() {
  hf::Quality::set_vsync_count(0);
  hf::Quality::set_target_frame_rate(60);
}

HF_COMPONENT(TestFrameRati, "TestFrameRati")

}  // namespace game
