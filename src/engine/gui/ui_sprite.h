#pragma once
// An image widget: its texture stretched over its rectangle and tinted by its colour (with
// no texture, a plain rectangle of the colour). The fill amount shows only the left part of
// the image, as a gauge does: 0.5 draws the left half of the picture over the left half of
// the rectangle. Values outside 0..1 draw as the nearer end.
#include "engine/core/assets.h"
#include "engine/gui/ui_widget.h"
#include "engine/render/texture.h"

namespace hf {

class UISprite : public UIWidget {
 public:
  AssetRef<Texture> texture;
  float fill_amount = 1;

  void draw(DrawList2D& list, const Rect& rect) override;

  static void describe(Describe<UISprite>& d);
};

}  // namespace hf
