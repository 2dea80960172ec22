// Input scripts (--input): a bad line is an InputScriptError, nothing else; every action read
// formats back to a line that reads as the same action.
#include <cstdlib>

#include "engine/input/input_script.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hf::fuzz::set_up();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  hf::InputScript script;
  try {
    script = hf::parse_input_script(hf::fuzz::text_of(data, size), "fuzz.input");
  } catch (const hf::InputScriptError&) {
    return 0;
  }
  for (const auto& action : script.actions) {
    std::string line = hf::format_script_action(action);
    hf::InputScript again = hf::parse_input_script(line, "formatted");
    if (again.actions.size() != 1 || hf::format_script_action(again.actions[0]) != line) std::abort();
  }
  return 0;
}
