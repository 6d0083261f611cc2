#pragma once
// A folder of the fuzz target's own, made once for the process and removed when it
// exits, for targets whose reader takes a file. It is in memory where the system
// has such a folder: a target writes its file thousands of times a second, and a
// disk's file system may flush each rewrite (ext4 does, for a file truncated and
// written again), which would make the run a hundred times slower.
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzzing {

inline const std::filesystem::path& scratch_folder(const char* name) {
    static const std::filesystem::path folder = [name] {
        std::error_code ec;
        const std::filesystem::path memory = "/dev/shm";
        const auto parent = std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0
                                ? memory
                                : std::filesystem::temp_directory_path();
        std::string pattern = (parent / (std::string(name) + ".XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    static const bool removed_at_exit = std::atexit([] {
                                            std::error_code ec;
                                            std::filesystem::remove_all(folder, ec);
                                        }) == 0;
    (void)removed_at_exit;
    return folder;
}

// A new file each time rather than one truncated, which a disk may flush.
inline void write_file(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
}

inline std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fuzzing
