// GUI skins.
#include "engine/gui/gui_skin.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hf::fuzz::set_up();
  return 0;
}

// The result of parse and its error text are dropped, so a refused skin ends the run normally too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  hf::GuiSkin::parse(hf::fuzz::text_of(data, size), "fuzz.guiskin", error);
  return 0;
}
