#pragma once
// The preference keys of the desktop's own settings (ints unless noted; an absent key reads
// 0, which is each setting's default).
namespace game::desktop_key {

// The on-screen stick and buttons: 0 shown after a touch and hidden after a key or the mouse,
// 1 always shown, 2 never shown.
inline constexpr const char* OnScreenControls = "OnScreenControls";
// Volumes in percent, 100 when absent: everything, and each group of sounds.
inline constexpr const char* VolumeMaster = "VolumeMaster";
inline constexpr const char* VolumeEffects = "VolumeEffects";
inline constexpr const char* VolumeAmbience = "VolumeAmbience";
inline constexpr const char* VolumeMusic = "VolumeMusic";
// Brightness: the picture's gamma in percent (50 to 200), 100 when absent.
inline constexpr const char* Gamma = "Gamma";
// 1: the flashing image effects (TV noise, film flicker) play at a quarter of their strength.
inline constexpr const char* ReduceFlashing = "ReduceFlashing";
// 1: captioned sounds show their text at the bottom of the screen.
inline constexpr const char* Captions = "Captions";
// 1: the mouse pushed away looks down.
inline constexpr const char* InvertY = "InvertY";
// The player's camera's field of view in degrees, 60 to 100; absent, the scene's own.
inline constexpr const char* FieldOfView = "FieldOfView";
// 0 (the default): the window losing the focus pauses a level; 1: it does not.
inline constexpr const char* PauseOnFocusLoss = "PauseOnFocusLoss";
// 0 (the default): the view bobs gently with the steps; 1: it does not.
inline constexpr const char* HeadBob = "HeadBob";
// The look sensitivity in percent of its preset's, 100 when absent (50 to 200).
inline constexpr const char* LookSensitivity = "LookSensitivity";

}  // namespace game::desktop_key
