#pragma once
// Runs a camera's image effects over its picture (see post_context.h for what effects see).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image_effect.h"
#include "engine/render/post_context.h"

namespace hf {

class PostChain final : public PostContext {
 public:
  struct Frame {
    float time = 0;
    int quality = 1;
    float near_clip = 0.3f;
    float far_clip = 1000;
  };
  // The picture after every effect: `scene` itself when there are none.
  const RenderTarget& run(const RenderTarget& scene, const std::vector<const ImageEffect*>& effects,
                          const Frame& frame);

  // PostContext
  const RenderTarget& image() const override { return *image_; }
  glm::ivec2 size() const override { return scene_->size(); }
  float time() const override { return frame_.time; }
  int quality() const override { return frame_.quality; }
  const ShaderProgram& program(const std::string& fragment_body) override;
  const RenderTarget& scratch(int divisor) override;
  void release(const RenderTarget& target) override;
  void draw(const ShaderProgram& program, const RenderTarget& target) override;
  void present(const RenderTarget& result) override;

 private:
  struct Scratch {
    RenderTarget target;
    bool busy = false;
  };
  std::vector<std::unique_ptr<Scratch>> pool_;
  std::map<std::string, std::unique_ptr<ShaderProgram>> programs_;
  const RenderTarget* scene_ = nullptr;
  const RenderTarget* image_ = nullptr;
  Frame frame_;
};

}  // namespace hf
