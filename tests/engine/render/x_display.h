#pragma once
// An X display for the window tests: the one DISPLAY names, or a private virtual one (Xvfb,
// with Mesa's software renderer) started for this test program and stopped when it exits.
#include <string>

namespace hf::test {

// True when a display is there to open windows on; otherwise `why_not` says what is missing.
bool ensure_x_display(std::string& why_not);

}  // namespace hf::test
