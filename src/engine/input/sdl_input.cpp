/*
 * Translates SDL events into calls on an Input. feed_sdl_event switches on the event type, and its
 * helpers turn scancodes into key codes, SDL's mouse buttons into the engine's numbers and window
 * or normalised positions into pixels from the bottom left. Nothing is stored here: the held state
 * lives in the Input, which is why losing the window focus has to release it explicitly.
 */
#include "engine/input/sdl_input.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_touch.h>

namespace hf {
namespace {

struct ScancodeKey {
  SDL_Scancode scancode;
  KeyCode key;
};

// The keys that key_from_sdl_scancode cannot reach by arithmetic. Two scancodes may share one
// code, as the phone's back key does with escape and MENU with APPLICATION. Keypad 0 is listed
// because SDL numbers it after keypad 9, outside the 1 to 9 run.
constexpr ScancodeKey scancode_keys[] = {
    {SDL_SCANCODE_RETURN, key_return},       {SDL_SCANCODE_ESCAPE, key_escape},
    {SDL_SCANCODE_AC_BACK, key_escape},      {SDL_SCANCODE_BACKSPACE, key_backspace},
    {SDL_SCANCODE_TAB, key_tab},             {SDL_SCANCODE_SPACE, key_space},
    {SDL_SCANCODE_DELETE, key_delete},       {SDL_SCANCODE_MINUS, '-'},
    {SDL_SCANCODE_EQUALS, '='},              {SDL_SCANCODE_LEFTBRACKET, '['},
    {SDL_SCANCODE_RIGHTBRACKET, ']'},        {SDL_SCANCODE_BACKSLASH, '\\'},
    {SDL_SCANCODE_SEMICOLON, ';'},           {SDL_SCANCODE_APOSTROPHE, '\''},
    {SDL_SCANCODE_GRAVE, '`'},               {SDL_SCANCODE_COMMA, ','},
    {SDL_SCANCODE_PERIOD, '.'},              {SDL_SCANCODE_SLASH, '/'},
    {SDL_SCANCODE_UP, key_up_arrow},               {SDL_SCANCODE_DOWN, key_down_arrow},
    {SDL_SCANCODE_LEFT, key_left_arrow},           {SDL_SCANCODE_RIGHT, key_right_arrow},
    {SDL_SCANCODE_INSERT, key_insert},       {SDL_SCANCODE_HOME, key_home},
    {SDL_SCANCODE_END, key_end},             {SDL_SCANCODE_PAGEUP, key_page_up},
    {SDL_SCANCODE_PAGEDOWN, key_page_down},  {SDL_SCANCODE_LSHIFT, key_left_shift},
    {SDL_SCANCODE_RSHIFT, key_right_shift},  {SDL_SCANCODE_LCTRL, key_left_ctrl},
    {SDL_SCANCODE_RCTRL, key_right_ctrl},    {SDL_SCANCODE_LALT, key_left_alt},
    {SDL_SCANCODE_RALT, key_right_alt},      {SDL_SCANCODE_CAPSLOCK, key_caps_lock},
    {SDL_SCANCODE_MENU, key_menu},           {SDL_SCANCODE_APPLICATION, key_menu},
    {SDL_SCANCODE_KP_0, key_keypad_0},       {SDL_SCANCODE_KP_PERIOD, key_keypad_period},
    {SDL_SCANCODE_KP_DIVIDE, key_keypad_divide}, {SDL_SCANCODE_KP_MULTIPLY, key_keypad_multiply},
    {SDL_SCANCODE_KP_MINUS, key_keypad_minus},   {SDL_SCANCODE_KP_PLUS, key_keypad_plus},
    {SDL_SCANCODE_KP_ENTER, key_keypad_enter},
};

// SDL counts left, middle, right from 1 while the engine has left 0, right 1, middle 2, so
// subtracting one would swap the last two. Extra side buttons give empty.
std::optional<int> mouse_button(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}

// Flips y: in a window 720 high, 700 from the top becomes 20 from the bottom.
Vec2 from_window(const Input& input, float x, float y) { return {x, static_cast<float>(input.screen_height()) - y}; }

// Finger positions run from 0 to 1 across the window: (0.25, 0.25) in 1280 x 720 becomes (320,
// 540).
Vec2 from_normalised(const Input& input, float x, float y) {
  return {x * static_cast<float>(input.screen_width()), (1.0f - y) * static_cast<float>(input.screen_height())};
}

void release_everything(Input& input) {
  // Sweeps the codes 1 to 315, so a new key must stay below key_code_limit or it would remain held
  // after the focus is lost.
  for (KeyCode key = key_none + 1; key < key_code_limit; ++key) input.release_key(key);
  for (int button = 0; button < Input::mouse_button_count; ++button) input.release_mouse_button(button);
  for (const Touch& t : input.finger_touches()) input.cancel_touch(t.finger_id);
}

}  // namespace

std::optional<KeyCode> key_from_sdl_scancode(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return KeyCode{'a' + (scancode - SDL_SCANCODE_A)};
  // SDL orders the digits 1 to 9 and then 0, so 0 needs its own line.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return KeyCode{'1' + (scancode - SDL_SCANCODE_1)};
  if (scancode == SDL_SCANCODE_0) return KeyCode{'0'};
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return key_f1 + (scancode - SDL_SCANCODE_F1);
  // The run starts at keypad 1, hence the + 1: keypad 3 gives 300 + 1 + 2 = 303.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return key_keypad_0 + 1 + (scancode - SDL_SCANCODE_KP_1);
  for (auto& k : scancode_keys)
    if (k.scancode == scancode) return k.key;
  return std::nullopt;
}

// True means the event was of an input kind, even if it was dropped, as key repeats and unknown
// keys are. Of the window events, the loss of focus alone counts.
bool feed_sdl_event(Input& input, const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return true;  // held keys stay held; the repeats are for typing
      auto key = key_from_sdl_scancode(e.key.keysym.scancode);
      if (!key) return true;
      if (e.type == SDL_KEYDOWN)
        input.press_key(*key);
      else
        input.release_key(*key);
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      // The movement is flipped as well: SDL's yrel grows downwards, so 5 pixels up arrives as -5
      // and is passed on as 5.
      input.move_pointer(from_window(input, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                         {static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)});
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      auto button = mouse_button(e.button.button);
      if (!button) return true;
      // The event's own position is set before the button, so a press counts where it happened
      // even if no motion event came first.
      input.move_pointer(from_window(input, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input.press_mouse_button(*button);
      else
        input.release_mouse_button(*button);
      return true;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
      // With a flipped wheel SDL reports the opposite sign; negating it gives one direction for
      // both settings. preciseY keeps fractions of a step.
      input.scroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
      Vec2 at = from_normalised(input, e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERDOWN) {
        input.begin_touch(e.tfinger.fingerId, at);
      } else {
        // The lift carries a position too, so the touch moves there before it ends.
        input.move_touch(e.tfinger.fingerId, at);
        if (e.type == SDL_FINGERUP) input.end_touch(e.tfinger.fingerId);
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button));
      if (!name) return true;
      if (e.type == SDL_CONTROLLERBUTTONDOWN)
        input.press_pad_button(name);
      else
        input.release_pad_button(name);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const char* name = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(e.caxis.axis));
      // SDL's axis values are signed 16-bit numbers: 32767 becomes 1 and 16384 about 0.5.
      if (name) input.set_pad_axis(name, float(e.caxis.value) / 32767.f);
      return true;
    }
    case SDL_WINDOWEVENT:
      // Keys let go while another window has the focus never send their release here.
      if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
      release_everything(input);
      input.lose_focus();
      return true;
    default:
      return false;
  }
}

}  // namespace hf
