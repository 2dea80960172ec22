#pragma once
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "probes.h"
#include "support/scene_text.h"

// An engine at a fixed 1/60 s frame with a scene built from YAML text.
class CoreTest : public hf::test::SceneTest {
 protected:
  CoreTest() : SceneTest(fixture_content("core")) { probe::journal().clear(); }
  std::vector<std::string>& journal() { return probe::journal(); }
};
