// The screen fade as the player sees it: its texture over the whole screen, on top of the
// rest of the 2D layer, as opaque as the shared opacity says.
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/gui/gui.h"
#include "engine/render/draw2d.h"
#include "engine/render/texture.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

using game::FadeInOut;

namespace {
// A box of the ordinary GUI, drawn after the fade in the same pass.
struct FadeTestBox : hf::Component {
  void on_gui() override { hf::gui::box({10, 10, 100, 40}, "box"); }
  static void describe(hf::Describe<FadeTestBox>&) {}
};
HF_COMPONENT(FadeTestBox, "FadeTestBox")
}  // namespace

TEST(FadeDrawing, TheTextureCoversTheScreenOverTheOtherGuiAtTheCurrentOpacity) {
  hf::testing::Harness h;
  // A label drawn in the same pass, at the GUI's ordinary depth, must end up under the fade.
  h.start_text(R"(
objects:
  - {name: Fade, components: [{type: FadeInOut, fadeOutTexture: textures/black.png}]}
  - {name: Label, components: [{type: FadeTestBox}]}
)");
  FadeInOut::fadeSpeed = 0.5f;
  h.frames(30);  // half a second of clearing at 0.5 from black
  std::vector<hf::DrawBatch2D> batches = hf::screen_draw_list().batches();
  ASSERT_FALSE(batches.empty());
  const hf::DrawBatch2D& top = batches.back();
  ASSERT_EQ(top.source.kind, hf::TextureHandle::Kind::texture);
  ASSERT_EQ(top.quads.size(), 1u);
  const hf::Quad2D& q = top.quads[0];
  EXPECT_EQ(q.rect.x, 0);
  EXPECT_EQ(q.rect.y, 0);
  EXPECT_EQ(q.rect.width, h.input().screen_width());
  EXPECT_EQ(q.rect.height, h.input().screen_height());
  EXPECT_FLOAT_EQ(q.color.a, FadeInOut::alpha);
  EXPECT_NEAR(FadeInOut::alpha, 0.75f, 0.01f);
}
