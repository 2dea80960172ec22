/*
 * Passes when a default-constructed engine comes up and is destroyed without crashing.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"

TEST(Smoke, Builds) { hf::Engine e; SUCCEED(); }
