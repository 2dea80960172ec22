#pragma once
// Keys by code and by name. A KeyCode is a plain int:
//   letters     their lowercase ASCII code ('a' 97 .. 'z' 122; 'f' is 102, 'g' 103)
//   digits      their ASCII code ('0' 48 .. '9' 57)
//   backspace 8, tab 9, return 13, escape 27, space 32, delete 127
//   punctuation its ASCII code: ' , - . / ; = [ \ ] `
//   256..       arrows, navigation, function keys, modifiers, menu and keypad (constants below)
// Scene files and input scripts name keys: "e", "1", "escape", "left shift", "f1", "up", ...
// Names are matched without regard to case. This header stands alone (no library needed), so
// anything that reads key names from files can use it.
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace hf {

using KeyCode = int;

inline constexpr KeyCode key_none = 0;
inline constexpr KeyCode key_backspace = 8;
inline constexpr KeyCode key_tab = 9;
inline constexpr KeyCode key_return = 13;
inline constexpr KeyCode key_escape = 27;  // also the phone's back key
inline constexpr KeyCode key_space = 32;
inline constexpr KeyCode key_delete = 127;
inline constexpr KeyCode key_up_arrow = 256;
inline constexpr KeyCode key_down_arrow = 257;
inline constexpr KeyCode key_left_arrow = 258;
inline constexpr KeyCode key_right_arrow = 259;
inline constexpr KeyCode key_insert = 260;
inline constexpr KeyCode key_home = 261;
inline constexpr KeyCode key_end = 262;
inline constexpr KeyCode key_page_up = 263;
inline constexpr KeyCode key_page_down = 264;
inline constexpr KeyCode key_f1 = 270;  // f1 .. f12 are 270 .. 281
inline constexpr KeyCode key_left_shift = 290;
inline constexpr KeyCode key_right_shift = 291;
inline constexpr KeyCode key_left_ctrl = 292;
inline constexpr KeyCode key_right_ctrl = 293;
inline constexpr KeyCode key_left_alt = 294;
inline constexpr KeyCode key_right_alt = 295;
inline constexpr KeyCode key_caps_lock = 296;
inline constexpr KeyCode key_menu = 297;  // the phone's menu key
inline constexpr KeyCode key_keypad_0 = 300;  // keypad 0 .. 9 are 300 .. 309
inline constexpr KeyCode key_keypad_period = 310;
inline constexpr KeyCode key_keypad_divide = 311;
inline constexpr KeyCode key_keypad_multiply = 312;
inline constexpr KeyCode key_keypad_minus = 313;
inline constexpr KeyCode key_keypad_plus = 314;
inline constexpr KeyCode key_keypad_enter = 315;
// Every code is below this.
inline constexpr KeyCode key_code_limit = 316;

namespace detail {

struct NamedKey {
  KeyCode code;
  std::string_view name;
};

inline constexpr NamedKey named_keys[] = {
    {key_backspace, "backspace"},     {key_tab, "tab"},
    {key_return, "return"},           {key_escape, "escape"},
    {key_space, "space"},             {key_delete, "delete"},
    {key_up_arrow, "up"},                   {key_down_arrow, "down"},
    {key_left_arrow, "left"},               {key_right_arrow, "right"},
    {key_insert, "insert"},           {key_home, "home"},
    {key_end, "end"},                 {key_page_up, "page up"},
    {key_page_down, "page down"},     {key_left_shift, "left shift"},
    {key_right_shift, "right shift"}, {key_left_ctrl, "left ctrl"},
    {key_right_ctrl, "right ctrl"},   {key_left_alt, "left alt"},
    {key_right_alt, "right alt"},     {key_caps_lock, "caps lock"},
    {key_menu, "menu"},               {key_keypad_period, "keypad ."},
    {key_keypad_divide, "keypad /"},  {key_keypad_multiply, "keypad *"},
    {key_keypad_minus, "keypad -"},   {key_keypad_plus, "keypad +"},
    {key_keypad_enter, "keypad enter"},
    // The printable keys that are not letters or digits name themselves.
    {'\'', "'"}, {',', ","}, {'-', "-"}, {'.', "."}, {'/', "/"}, {';', ";"}, {'=', "="},
    {'[', "["}, {'\\', "\\"}, {']', "]"}, {'`', "`"},
};

inline constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view digits = "0123456789";

}  // namespace detail

// The key's name ("left shift", "f5", "keypad 3"); empty for a code that names no key.
inline std::string key_name(KeyCode code) {
  if (code >= 'a' && code <= 'z') return std::string(detail::letters.substr(code - 'a', 1));
  if (code >= '0' && code <= '9') return std::string(detail::digits.substr(code - '0', 1));
  // Built by appending: GCC 12 warns falsely about "literal" + std::string here.
  if (code >= key_f1 && code < key_f1 + 12) return std::string("f").append(std::to_string(code - key_f1 + 1));
  if (code >= key_keypad_0 && code < key_keypad_0 + 10)
    return std::string("keypad ").append(std::to_string(code - key_keypad_0));
  for (auto& k : detail::named_keys)
    if (k.code == code) return std::string(k.name);
  return {};
}

// The code of a named key, whatever the case of the name; empty for an unknown name.
inline std::optional<KeyCode> key_from_name(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.size() == 1 && (std::isalnum(static_cast<unsigned char>(lower[0])))) return KeyCode{lower[0]};
  for (KeyCode code = key_f1; code < key_f1 + 12; ++code)
    if (lower == key_name(code)) return code;
  for (KeyCode code = key_keypad_0; code < key_keypad_0 + 10; ++code)
    if (lower == key_name(code)) return code;
  for (auto& k : detail::named_keys)
    if (k.name == lower) return k.code;
  return std::nullopt;
}

}  // namespace hf
