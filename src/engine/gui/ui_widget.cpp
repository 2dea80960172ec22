/*
 * Gets a widget's screen rectangle from its object's place in the hierarchy.
 */
#include "engine/gui/ui_widget.h"

#include "engine/gui/ui_rect.h"

namespace hf {

Rect UIWidget::screen_rect() const { return screen_rect_of(object()); }

}  // namespace hf
