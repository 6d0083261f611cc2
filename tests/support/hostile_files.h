#pragma once
// What a careful tester puts where the game expects one of its files: things that
// are not regular files, links that go nowhere, files far too large. Each test of
// a reader runs the same table through its own file in a temporary folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace testsupport {

inline void write_file(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct HostileFile {
    const char* name;
    const char* reason;  // a fragment of the reason the reader should give
    std::function<void(const std::filesystem::path&)> make;
};

// Every kind, given a size limit that the oversized one exceeds.
inline std::vector<HostileFile> hostile_files(std::size_t limit) {
    namespace fs = std::filesystem;
    return {
        {"a FIFO", "a FIFO, not a regular file",
         [](const fs::path& p) {
             if (::mkfifo(p.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
         }},
        {"a link to /dev/zero", "a character device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a link to nowhere", "a link to a file that does not exist",
         [](const fs::path& p) { fs::create_symlink(p.parent_path() / "nowhere", p); }},
        {"a link to itself", "a link that loops", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
        {"a directory", "a directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"an oversized file", "more than the",
         [limit](const fs::path& p) { write_file(p, "{\"k\": \"" + std::string(limit, 'x') + "\"}"); }},
    };
}

}  // namespace testsupport
