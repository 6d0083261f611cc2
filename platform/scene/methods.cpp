/*
 * Looks up named methods in the table and runs them. An entry fills either its plain-call slot or
 * its routine slot, so a name of the other kind fails just like an unknown one.
 */
#include "platform/scene/methods.h"

namespace plat {

bool Methods::is_routine(std::string_view name) const {
    auto it = entries_.find(name);
    return it != entries_.end() && bool(it->second.routine);
}

bool Methods::call(std::string_view name, const MethodArg& arg) const {
    auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.call) return false;
    it->second.call(arg);
    return true;
}

bool Methods::make_routine(std::string_view name, Routine& out) const {
    auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.routine) return false;
    out = it->second.routine();
    return true;
}

}  // namespace plat
