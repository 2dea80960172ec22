// Input scripts (--input): a bad line is an InputScriptError, nothing else; the actions read,
// formatted back into a script, read as the same actions.
#include <cstdlib>

#include "engine/input/input_script.h"
#include "fuzz_input.h"

namespace {
std::string formatted(const hf::InputScript& script) {
  std::string text;
  for (const auto& action : script.actions) text += hf::format_script_action(action) + "\n";
  return text;
}
}  // namespace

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
  std::string text = formatted(script);
  if (formatted(hf::parse_input_script(text, "formatted")) != text) std::abort();
  return 0;
}
