#include "app/window_module.h"

#include <dlfcn.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/io/install_layout.h"

namespace app {

bool window_available() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

std::filesystem::path window_module_file() { return plat::this_install().module_dir / MILESTONES_WINDOW_MODULE; }

std::optional<int> run_in_window(WindowAsk ask, const Options& options, std::string& why) {
    const std::filesystem::path file = window_module_file();
    const std::string named = "the window module " + file.string();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        why = named + " is missing";
        return std::nullopt;
    }
    // Every symbol is bound now, so a module that cannot run says so here rather
    // than at its first call. It stays open: its libraries may have left threads
    // and exit handlers behind, also when it opened no window.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // The loader's reason begins with the file's name, which the line has already given.
        const char* raw = ::dlerror();
        std::string error = raw ? raw : "";
        if (const std::string lead = file.string() + ": "; error.starts_with(lead)) error.erase(0, lead.size());
        why = named + " does not load (" + (error.empty() ? "no reason given" : error) + ")";
        return std::nullopt;
    }
    auto* entry = reinterpret_cast<WindowEntry*>(::dlsym(module, kWindowEntryName));
    if (!entry) {
        why = named + " has no entry point " + kWindowEntryName + " (it belongs to another build)";
        return std::nullopt;
    }
    std::vector<const char*> argv;
    for (const std::string& a : options.args) argv.push_back(a.c_str());
    char reason[1024] = "";
    const int status = entry(static_cast<int>(ask), static_cast<int>(argv.size()), argv.data(), reason, sizeof reason);
    if (status != kNoWindow) return status;
    why = reason;
    return std::nullopt;
}

}  // namespace app
