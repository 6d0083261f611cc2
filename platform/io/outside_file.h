#pragma once
// Reading a file that comes from outside the program: the player's saved data,
// the remote configuration, a data asset, anything an SDK leaves in the data folder.
// Such a path may hold anything: a FIFO that never ends, a link to /dev/zero, a
// link to nowhere or to itself, a directory, gigabytes. Only a regular file is
// read, never more than the limit for its kind, and opening it never blocks.
#include <cstddef>
#include <filesystem>
#include <string>

namespace plat {

struct OutsideFile {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    std::string text;     // the file's bytes when Read
    std::string problem;  // why it was refused, to follow the file's name: "is a FIFO, not a regular file"

    bool read() const { return outcome == Outcome::Read; }
    bool missing() const { return outcome == Outcome::Missing; }
    bool refused() const { return outcome == Outcome::Refused; }
};

// Missing means nothing is there at all (a dangling link is Refused: someone put
// it there, and quietly starting afresh would hide that).
OutsideFile read_outside_file(const std::filesystem::path& file, std::size_t max_bytes);

// What kind of thing is at `path` when it is not a regular file ("a FIFO",
// "a directory", ...); empty for a regular file or when nothing is there.
std::string non_regular_kind(const std::filesystem::path& path);

}  // namespace plat
