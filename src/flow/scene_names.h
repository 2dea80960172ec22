#pragma once
// Every scene the game's code loads by name. Components load scenes only through these
// names, so the list below is the whole story graph and the scene checker can hold the
// scene index to it. A new name goes in both places.
#include <span>
#include <string_view>

namespace game {

namespace scene {
inline constexpr const char* Leng = "Leng";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* Continue = "Continue";
inline constexpr const char* ContinueStop = "ContinueStop";
inline constexpr const char* Intro = "Intro";
inline constexpr const char* ExitA = "ExitA";
inline constexpr const char* LoadMenu = "LoadMenu";
inline constexpr const char* Up = "Up";
inline constexpr const char* Lite = "Lite";
inline constexpr const char* Level1_Test2 = "Level1-Test2";
inline constexpr const char* Load1 = "Load1";
inline constexpr const char* Load2 = "Load2";
inline constexpr const char* Load3 = "Load3";
inline constexpr const char* Load4 = "Load4";
inline constexpr const char* Load5 = "Load5";
inline constexpr const char* Load6 = "Load6";
inline constexpr const char* Load7 = "Load7";
inline constexpr const char* Load8 = "Load8";
inline constexpr const char* Load9 = "Load9";
inline constexpr const char* Load10 = "Load10";
inline constexpr const char* Load11 = "Load11";
inline constexpr const char* Level1 = "Level1";
inline constexpr const char* Level2 = "Level2";
inline constexpr const char* Level3 = "Level3";
inline constexpr const char* Level4 = "Level4";
inline constexpr const char* Level5 = "Level5";
inline constexpr const char* Level6 = "Level6";
inline constexpr const char* Level7 = "Level7";
inline constexpr const char* Level8 = "Level8";
inline constexpr const char* Level10 = "Level10";
inline constexpr const char* Level11 = "Level11";
inline constexpr const char* Vibor = "Vibor";
inline constexpr const char* Dead = "Dead";
inline constexpr const char* DeadPobeg = "DeadPobeg";
inline constexpr const char* END = "END";
}  // namespace scene

// The names above, in story order.
std::span<const std::string_view> scene_names_loaded_by_code();

}  // namespace game
