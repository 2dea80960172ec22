#pragma once
// The preference-store keys the game keeps between runs. Every key is an int unless noted;
// an absent key reads 0.
namespace game::key {

inline constexpr const char* Level = "Level";        // checkpoint Continue resumes from, 1..12
inline constexpr const char* CON = "CON";            // 1 once a new game has been started
inline constexpr const char* NewLeng = "NewLeng";    // language: 1 Russian, 2 English
inline constexpr const char* LengSett = "LengSett";  // 1 once the first-run gate chose one
inline constexpr const char* seting = "seting";      // graphics preset 1..5
inline constexpr const char* Sen = "Sen";            // look-sensitivity preset 0..3
inline constexpr const char* CameraHoror = "CameraHoror";  // horror effects while recording
inline constexpr const char* RUN = "RUN";            // 1: running unlocked by the medkit
inline constexpr const char* Camera = "Camera";      // 1: the handheld camera was picked up
inline constexpr const char* ZapR1 = "ZapR1";        // notes 1..6 found
inline constexpr const char* ZapR2 = "ZapR2";
inline constexpr const char* ZapR3 = "ZapR3";
inline constexpr const char* ZapR4 = "ZapR4";
inline constexpr const char* ZapR5 = "ZapR5";
inline constexpr const char* ZapR6 = "ZapR6";
inline constexpr const char* BatteryCount = "BatteryCount";    // camcorder batteries held
inline constexpr const char* BatteryCharge = "BatteryCharge";  // float: seconds left in use
inline constexpr const char* Time = "Time";                    // float: seconds recorded

// "NewLeng" values.
inline constexpr int russian = 1;
inline constexpr int english = 2;

}  // namespace game::key
