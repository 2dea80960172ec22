// What the runtime hands to components through process-wide accessors goes back to the idle
// fallbacks when the runtime ends, so nothing reached afterwards is freed memory.
#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

TEST(RuntimeLifetime, InputAndPreferencesFallBackToTheIdleOnesWhenTheRunEnds) {
  hf::Input& idle_input = hf::input();
  hf::PrefStore& idle_prefs = hf::prefs();
  {
    hf::testing::Harness h;
    h.start_text("objects: [{name: Anything}]");
    h.frames(1);
    EXPECT_EQ(&hf::input(), &h.input());
    EXPECT_EQ(&hf::prefs(), &h.prefs());
  }
  EXPECT_EQ(&hf::input(), &idle_input);
  EXPECT_EQ(&hf::prefs(), &idle_prefs);
  EXPECT_FALSE(hf::input().key_held(hf::key_space));  // read after the run: no use of freed memory
}

}  // namespace
