#pragma once
// A render test with a window that takes pictures of its scene: `shoot(name)` draws one frame
// and reads it back (build/screenshots/NAME.png), checked to show something.
#include <filesystem>
#include <string>

#include "engine/render/image.h"
#include "render_fixture.h"
#include "support/picture_check.h"

namespace hf::test {

class WindowPicture : public RenderTest {
 protected:
  void open_window(glm::ivec2 size = {320, 180}) { add_systems_with_window(size, renderer); }

  Image shoot(const std::string& name, bool check = true) {
    auto file = std::filesystem::path(HF_BINARY_DIR) / "screenshots" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    renderer->request_screenshot(file);
    frames(1);
    std::string error;
    auto image = read_png(file, error);
    if (!image) {
      ADD_FAILURE() << error;
      return Image();
    }
    if (check) {
      EXPECT_TRUE(shows_something(*image, file.filename().string()));
    }
    return *image;
  }

  static float luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

  RenderSystem* renderer = nullptr;
};

}  // namespace hf::test
