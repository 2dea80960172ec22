/*
 * Joins the numbers in the order given, without sorting them: 1080 and 1920 give "1080x1920".
 */
#include "settings/screen_mode.h"

#include <fmt/format.h>

namespace game {

std::string screen_size_key(int width, int height) { return fmt::format("{}x{}", width, height); }

}  // namespace game
