#pragma once
// What the asset synthesisers share: files replaced whole and only when their bytes change (so
// build folders side by side, or a game reading them, never see half a file), and the stamp that
// says which build of a synthesiser made a folder's files.
#include <filesystem>
#include <string>
#include <vector>

namespace gen {

// A name beside `file` to write into before the file is replaced.
std::filesystem::path temporary_for(const std::filesystem::path& file);
// Moves `temp` over `file` unless `file` already holds the same bytes. False, with `error` set,
// when the move fails; the temporary is gone either way.
bool settle(const std::filesystem::path& temp, const std::filesystem::path& file, std::string& error);
// Writes `bytes` to `file` on those terms.
bool write_file(const std::filesystem::path& file, const std::string& bytes, std::string& error);

// A hash of the running program itself: a new recipe means a new program means new files.
std::string program_fingerprint();
// True when `stamp` holds `print` and `files` and the README are all still in `dir`.
bool up_to_date(const std::filesystem::path& dir, const std::filesystem::path& stamp, const std::string& print,
                const std::vector<std::string>& files);
// Writes the folder's README and then, when a stamp was asked for, the stamp; a failure is
// printed under `program`'s name. False when either could not be written.
bool finish(const std::filesystem::path& dir, const std::string& readme, const char* stamp, const std::string& print,
            const char* program);

}  // namespace gen
