/*
 * Holds the current log pointer, null until set, and the reset callbacks, which stay registered
 * after a reset because a ProcessStatic enrols only once.
 */
#include "platform/core/process.h"

#include <vector>

namespace plat {
namespace {
Log* g_log = nullptr;
// Built on first use, so registration works even during static initialisation.
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

Log* current_process_log() { return g_log; }
void set_current_process_log(Log* log) { g_log = log; }

void register_process_static(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void reset_process_statics() {
    for (auto& r : resets()) r();
}

}  // namespace plat
