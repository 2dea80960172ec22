#pragma once
// The developer inspector (F1), drawn with Dear ImGui over the game: the scene's objects as a
// tree with their active flags (tick to switch), and the selected object's tag, layer and
// components with their enabled flags and every registered field, live. A field can be
// edited by typing a new value as it would be written in a scene file and pressing Enter.
// A third window shows the frame profile of the last frames, phase by phase, and the counters.
#include <string>

#include "engine/core/frame_profile.h"
#include "engine/core/ref.h"

union SDL_Event;

namespace hf {

class GameObject;
class Window;

class Inspector {
 public:
  explicit Inspector(Window& window);
  ~Inspector();
  Inspector(const Inspector&) = delete;
  Inspector& operator=(const Inspector&) = delete;

  bool visible() const { return visible_; }
  void toggle() { visible_ = !visible_; }
  // True when the inspector takes the event (it is open and the pointer or keyboard is its).
  bool handle_event(const SDL_Event& e);
  // Builds and draws this frame's inspector into the bound framebuffer, when open.
  void draw();

 private:
  void draw_tree(GameObject& o);
  void draw_details(GameObject& o);
  void draw_profile();

  bool visible_ = false;
  Ref<GameObject> selected_;
  std::string edit_key_;   // the field being edited: "<component address>.<field>"
  std::string edit_text_;
  std::string edit_error_;
  ProfileSummary profile_;  // refreshed a few times a second, so the figures can be read
  long profile_frame_ = -1;
};

}  // namespace hf
