#pragma once
// The preference keys of the desktop's own settings (ints unless noted; an absent key reads
// 0, which is each setting's default).
namespace game::desktop_key {

// The on-screen stick and buttons: 0 shown after a touch and hidden after a key or the mouse,
// 1 always shown, 2 never shown.
inline constexpr const char* OnScreenControls = "OnScreenControls";

}  // namespace game::desktop_key
