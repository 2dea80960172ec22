// Textures hold their pixels only while something needs them: a headless run reads headers,
// and the window lets a file's pixels go once GL holds them.
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "render_fixture.h"
#include "support/temp_folder.h"

namespace hf::test {
namespace {

std::filesystem::path ramp_file() { return std::filesystem::path(HF_TEST_FIXTURES) / "render/textures/ramp.png"; }

// Loads with the pixels decoded or with the header alone, leaving decoding on.
std::shared_ptr<Texture> load(const std::filesystem::path& file, bool decode, std::string& error) {
  Texture::set_decoding(decode);
  auto t = Texture::load(file, error);
  Texture::set_decoding(true);
  return t;
}

TEST(Textures, AHeaderOnlyLoadKnowsItsSizeAndDecodesWhenThePixelsAreRead) {
  std::string error;
  auto ramp = load(ramp_file(), false, error);
  ASSERT_TRUE(ramp) << error;
  EXPECT_EQ(ramp->width(), 4);
  EXPECT_EQ(ramp->height(), 2);
  EXPECT_FALSE(ramp->pixels_in_memory());
  EXPECT_EQ(ramp->image().pixel(0, 0), Color::black());
  EXPECT_EQ(ramp->image().pixel(3, 0), Color::white());
  EXPECT_TRUE(ramp->pixels_in_memory());
}

// A PNG whose header reads but whose pixel data is damaged: a decoding load refuses it by name;
// a header-only load takes it, and its first read of the pixels says what is wrong, once,
// naming the file, and gives white of the header's size, so the run goes on.
TEST(Textures, AFaultAfterTheHeaderIsReportedByFileWhenThePixelsAreFirstNeeded) {
  TempFolder folder;
  auto file = folder / "cracked.png";
  std::string error;
  ASSERT_TRUE(write_png(file, Image(8, 8, Color::red()), error)) << error;
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(-20, std::ios::end);  // inside the pixel data, before the end chunk
    f.write("\xde\xad\xbe\xef", 4);
  }
  EXPECT_FALSE(load(file, true, error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_NE(error.find("damaged PNG"), std::string::npos) << error;

  auto cracked = load(file, false, error);
  ASSERT_TRUE(cracked) << error;
  EXPECT_EQ(cracked->width(), 8);
  LogCapture log;
  EXPECT_EQ(cracked->image().pixel(7, 7), Color::white());
  EXPECT_EQ(cracked->image().width, 8);
  EXPECT_EQ(log.count(LogLevel::error), 1);
  EXPECT_TRUE(log.contains(LogLevel::error, file.string()));
}

class UploadedTextures : public RenderTest {
 protected:
  void SetUp() override { add_systems_with_window({64, 64}, renderer); }
  RenderSystem* renderer = nullptr;
};

TEST_F(UploadedTextures, LetTheirFilesPixelsGoUnlessSomethingReadThem) {
  std::string error;
  auto drawn = load(ramp_file(), true, error);
  auto read = load(ramp_file(), true, error);
  ASSERT_TRUE(drawn && read) << error;
  EXPECT_TRUE(drawn->pixels_in_memory());
  EXPECT_NE(drawn->gl_name(), 0u);
  EXPECT_FALSE(drawn->pixels_in_memory());  // GL holds them
  EXPECT_EQ(drawn->image().pixel(3, 0), Color::white());  // decoded again when asked for

  EXPECT_EQ(read->image().pixel(0, 0), Color::black());  // a reader, such as a height map
  EXPECT_NE(read->gl_name(), 0u);
  EXPECT_TRUE(read->pixels_in_memory());

  Texture made(Image(2, 2, Color::red()), "made");
  EXPECT_NE(made.gl_name(), 0u);
  EXPECT_EQ(made.image().pixel(1, 1), Color::red());  // nothing to decode it from: kept
}

}  // namespace
}  // namespace hf::test
