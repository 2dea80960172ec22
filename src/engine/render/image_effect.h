#pragma once
// Camera image effects: components on a camera's object, switched by their enabled flag, drawn
// over that camera's picture in one fixed order, whatever order they were added in:
//
//   night vision, colour grading, bloom, colour-correction curves, depth of field,
//   vignetting, TV noise, VHS noise, film grain, blur, drunken sway.
//
// Each effect file holds its fields and its look (its shaders); the renderer only runs them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/post_context.h"

namespace hf {

enum class EffectSlot {
  night_vision,
  color_grading,
  bloom,
  color_correction_curves,
  depth_of_field,
  vignetting,
  tv_noise,
  vhs_noise,
  film_grain,
  blur,
  drunk_sway,
};

class ImageEffect : public Component {
 public:
  virtual EffectSlot slot() const = 0;
  virtual void render(PostContext& post) const = 0;

  // The enabled effects on `object`, in drawing order.
  static std::vector<const ImageEffect*> enabled_on(const GameObject& object);

 protected:
  // One full-size pass of `fragment_body` over the picture, which it reads as `u_image`;
  // `set_uniforms` gives the effect's own values to the program.
  static void single_pass(PostContext& post, const std::string& fragment_body,
                          const std::function<void(const ShaderProgram&)>& set_uniforms);
};

// A soft copy of `source`: `iterations` rounds of a 9-tap Gaussian, across then down, in a
// target `divisor` times smaller. `spread` widens the taps (1 is one texel apart).
const RenderTarget& gaussian_blur(PostContext& post, const RenderTarget& source, int divisor,
                                  int iterations, float spread);

}  // namespace hf
