/*
 * Registers the probe component and writes the scene text that holds it.
 */
#include "gui_fixture.h"

HF_COMPONENT(GuiProbe, "GuiProbe")

std::string probe_scene(int n) {
  std::string s = "objects:\n";
  for (int i = 0; i < n; ++i)
    s += fmt::format("  - name: P{}\n    components: [{{type: GuiProbe}}]\n", i);
  return s;
}
