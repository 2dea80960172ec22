// The frame-rate cap of the boot scene and the frame-time counter.
#include "engine/render/quality.h"
#include "settings/fps_display.h"
#include "settings_fixture.h"

namespace {

// The settings are seeded with vertical sync on and no cap, so the values checked after the frame
// can only come from the component.
TEST_F(SettingsTest, BootCapsFramesAt60WithoutVerticalSync) {
  hf::Quality::set_vsync_count(1);
  hf::Quality::set_target_frame_rate(0);
  start("objects: [{name: Boot, components: [{type: TestFrameRati}]}]");
  EXPECT_EQ(hf::Quality::target_frame_rate(), 0);  // on start, not on creation
  frames(1);
  EXPECT_EQ(hf::Quality::vsync_count(), 0);
  EXPECT_EQ(hf::Quality::target_frame_rate(), 60);
}

TEST_F(SettingsTest, CounterShowsMillisecondsAndFramesPerSecond) {
  game::FPSDisplay counter;
  // Milliseconds keep one decimal and frames per second are the rounded inverse: 0.004 s gives 4.0
  // ms and 1 / 0.004 = 250.
  const std::pair<float, const char*> cases[] = {
      {0.02f, "20.0 ms (50 fps)"},
      {1.0f / 60, "16.7 ms (60 fps)"},
      {0.1f, "100.0 ms (10 fps)"},
      {0.004f, "4.0 ms (250 fps)"},
  };
  for (auto& [seconds, text] : cases) {
    counter.deltaTime = seconds;
    EXPECT_EQ(counter.counter_text(), text);
  }
}

TEST_F(SettingsTest, CounterSmoothsTheFrameTimeATenthAtATime) {
  start("objects: [{name: Counter, components: [{type: FPSDisplay}]}]");
  auto& counter = comp<game::FPSDisplay>("Counter");
  EXPECT_EQ(counter.deltaTime, 0);
  frames(1);
  // Each frame moves the value a tenth of the way to the real frame time of 1/60 s: 0.1/60 first,
  // then 0.1/60 + 0.1 * 0.9/60.
  EXPECT_NEAR(counter.deltaTime, 0.1 / 60, 1e-6);
  frames(1);
  EXPECT_NEAR(counter.deltaTime, (0.1 + 0.09) / 60, 1e-6);
  // After 202 frames the remaining gap is 0.9^202 of 1/60 s, far below the tolerance.
  frames(200);
  EXPECT_NEAR(counter.deltaTime, 1.0 / 60, 1e-6);
  EXPECT_EQ(counter.counter_text(), "16.7 ms (60 fps)");
}

}  // namespace
