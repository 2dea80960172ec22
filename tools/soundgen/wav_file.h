#pragma once
// Writes takes as 16-bit WAV files. A file is only replaced when its bytes change, and always
// through a temporary file and a rename, so a game or a second build reading it never sees
// half a sound.
#include <filesystem>
#include <string>

#include "recipes.h"

namespace soundgen {

// False, with `error` set, when the file cannot be written.
bool write_wav(const std::filesystem::path& file, const Take& take, std::string& error);

}  // namespace soundgen
