/*
 * Softens the whole picture by handing it to the shared gaussian blur and presenting what comes
 * back.
 */
#include "engine/render/blur.h"

#include <algorithm>

namespace hf {

void Blur::render(PostContext& post) const {
  // Quality 0 takes one round off, so a single iteration would reach zero; the max below keeps at
  // least one.
  int rounds = std::clamp(iterations, 1, 8) + post.quality() - 1;
  post.present(gaussian_blur(post, post.image(), 2, std::max(rounds, 1), spread));
}

void Blur::describe(Describe<Blur>& d) {
  d.field("iterations", &Blur::iterations);
  d.field("spread", &Blur::spread);
}

HF_COMPONENT(Blur, "Blur")

}  // namespace hf
