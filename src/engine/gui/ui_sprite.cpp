/*
 * Draws the left part of a texture, cutting the rectangle and the texture coordinates by the same
 * fraction so the picture is uncovered, not squeezed.
 */
#include "engine/gui/ui_sprite.h"

namespace hf {

HF_COMPONENT(UISprite, "UISprite")

void UISprite::draw(DrawList2D& list, const Rect& rect) {
  float fill = clamp01(fill_amount);
  if (fill <= 0) return;
  Rect shown{rect.x, rect.y, rect.width * fill, rect.height};
  list.add_image(shown, TextureHandle::of(texture.asset), color.clamped(), {0, 0}, {fill, 1});
}

void UISprite::describe(Describe<UISprite>& d) {
  describe_widget(d);
  d.field("texture", &UISprite::texture);
  d.field("fillAmount", &UISprite::fill_amount);
}

}  // namespace hf
