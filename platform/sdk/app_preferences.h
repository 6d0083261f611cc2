#pragma once
// The app's own preferences on the device, apart from the game's preference store:
// the consent form writes the consent framework's values here ("IABTCF_gdprApplies",
// "IABTCF_PurposeConsents", ...) and the first ad network's preference reader reads
// them. They belong to the install, so they live in the outside world and survive
// a relaunch.
#include <map>
#include <string>
#include <variant>

namespace plat {
class Engine;
}

namespace plat::sdk {

class AppPreferences {
public:
    // The text under `key`; empty when absent or not a text.
    std::string get_string(const std::string& key) const;
    // The integer under `key`; 0 when absent or not an integer.
    int get_int(const std::string& key) const;
    bool has_key(const std::string& key) const { return values_.count(key) > 0; }

    void set_string(const std::string& key, std::string value) { values_[key] = std::move(value); }
    void set_int(const std::string& key, int value) { values_[key] = value; }
    void erase(const std::string& key) { values_.erase(key); }

private:
    std::map<std::string, std::variant<int, std::string>> values_;
};

// The install's app preferences.
AppPreferences& app_preferences(Engine& engine);

}  // namespace plat::sdk
