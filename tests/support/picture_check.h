#pragma once
// Whether a picture the game drew shows anything: a screenshot (`--screenshot`, or a window
// test's request_screenshot) that is black, one flat colour or washed out fails, with its
// figures. Header only, so engine tests (which link no game code) use it as well as the game's.
//
//   EXPECT_TRUE(shows_something(image, "lit_box.png"));
//   EXPECT_TRUE(shows_something(build / "shot.png"));
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/render/image.h"

namespace hf::test {

struct PictureFigures {
  double mean_luminance = 0;  // 0 black .. 1 white
  double deviation = 0;       // the standard deviation of the pixels' luminance
};

inline PictureFigures picture_figures(const Image& image) {
  PictureFigures f;
  size_t pixels = image.rgba.size() / 4;
  if (pixels == 0) return f;
  double sum = 0, squares = 0;
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    // Rec. 709 weights on the stored (sRGB) values: the brightness a viewer sees.
    double y = (0.2126 * image.rgba[i] + 0.7152 * image.rgba[i + 1] + 0.0722 * image.rgba[i + 2]) / 255.0;
    sum += y;
    squares += y * y;
  }
  f.mean_luminance = sum / double(pixels);
  f.deviation = std::sqrt(std::max(0.0, squares / double(pixels) - f.mean_luminance * f.mean_luminance));
  return f;
}

// Fails when the mean luminance is below 0.02 (black) or above 0.9 (washed out), or the
// pixels hardly differ (a deviation below 0.01: blank).
inline ::testing::AssertionResult shows_something(const Image& image, const std::string& name) {
  if (image.empty()) return ::testing::AssertionFailure() << name << ": the picture is empty";
  PictureFigures f = picture_figures(image);
  std::string figures = fmt::format("{}: mean luminance {:.3f}, deviation {:.3f}", name, f.mean_luminance, f.deviation);
  if (f.mean_luminance < 0.02) return ::testing::AssertionFailure() << figures << ": black";
  if (f.mean_luminance > 0.9) return ::testing::AssertionFailure() << figures << ": washed out";
  if (f.deviation < 0.01) return ::testing::AssertionFailure() << figures << ": blank";
  return ::testing::AssertionSuccess() << figures;
}

inline ::testing::AssertionResult shows_something(const std::filesystem::path& png) {
  std::string error;
  auto image = read_png(png, error);
  if (!image) return ::testing::AssertionFailure() << error;
  return shows_something(*image, png.filename().string());
}

}  // namespace hf::test
