/*
 * Typed reads from one map whose entries hold either an integer or a text. A lookup inserts no
 * key, and nothing is converted: an integer 1 read as text comes back empty.
 */
#include "platform/sdk/app_preferences.h"

#include "platform/scene/engine.h"

namespace plat::sdk {

std::string AppPreferences::get_string(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string();
}

int AppPreferences::get_int(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const auto* n = std::get_if<int>(&it->second);
    return n ? *n : 0;
}

AppPreferences& app_preferences(Engine& engine) { return engine.world().get<AppPreferences>(); }

}  // namespace plat::sdk
