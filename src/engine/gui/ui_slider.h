#pragma once
// A horizontal slider widget: a value between the scene's minimum and maximum, set by
// pressing and dragging along it or by code, and drawn as a track, the filled part left of
// the value and a handle at the value. Every change raises `onValueChanged` with the value.
#include "engine/core/event_list.h"
#include "engine/gui/ui_widget.h"

namespace hf {

class UISlider : public UIWidget {
 public:
  static constexpr float kHandleWidth = 12;

  UISlider() { color = {0.2f, 0.2f, 0.2f, 0.8f}; }  // the track

  float min_value = 0;
  float max_value = 1;
  bool whole_numbers = false;
  Color fill_color{0.75f, 0.75f, 0.75f, 0.9f};
  Color handle_color = Color::white();
  EventList<float> on_value_changed;

  float value() const { return value_; }
  // Kept within the range (and whole when whole_numbers is set).
  void set_value(float v);
  // The value's place in the range, 0 at the minimum and 1 at the maximum.
  float normalized_value() const;

  void on_create() override;
  void draw(DrawList2D& list, const Rect& rect) override;
  bool takes_presses() const override { return true; }
  void pointer_pressed(const GuiPointer& p) override { follow(p); }
  void pointer_dragged(const GuiPointer& p) override { follow(p); }

  static void describe(Describe<UISlider>& d);

 private:
  float fitted(float v) const;
  void follow(const GuiPointer& p);
  float value_ = 0;
};

}  // namespace hf
