/*
 * Lists the scene names and declares each one to the engine during static initialisation.
 */
#include "flow/scene_names.h"

#include <array>

#include "engine/core/scene_names.h"

namespace game {

std::span<const std::string_view> scene_names_loaded_by_code() {
  using namespace scene;
  // The size is written out: a name too many fails to compile, one too few leaves an empty view at
  // the end.
  static constexpr std::array<std::string_view, 35> names = {
      Leng,   MainMenu, Continue, ContinueStop, Intro,   ExitA,  LoadMenu,
      Up,     Lite,     Level1_Test2, Load1,    Load2,   Load3,  Load4,
      Load5,  Load6,    Load7,    Load8,        Load9,   Load10, Load11,
      Level1, Level2,   Level3,   Level4,       Level5,  Level6, Level7,
      Level8, Level10,  Level11,  Vibor,        Dead,    DeadPobeg, END};
  // The array is static, so the returned span stays valid after the call.
  return names;
}

// The scene checker holds the scene index to this list.
[[maybe_unused]] static const bool declared = [] {
  for (std::string_view name : scene_names_loaded_by_code()) hf::declare_scene_names({name.data()});
  return true;
}();

}  // namespace game
