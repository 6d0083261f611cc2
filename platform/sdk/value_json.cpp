/*
 * Flattens typed SDK parameters into JSON arrays, one object per parameter in input order, by
 * visiting each variant and choosing its type label at compile time. The two overloads share that
 * shape but not the labels: an integer is "int" in one and "long" in the other.
 */
#include "platform/sdk/value_json.h"

namespace plat::sdk {

nlohmann::json to_json(const Attributes& attributes) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& [name, value] : attributes) {
        // The doubled braces make an object with one key; a single pair would make an array of two
        // strings.
        nlohmann::json entry = {{"name", name}};
        std::visit(
            [&](auto&& v) {
                using T = std::decay_t<decltype(v)>;
                // JSON has one kind of floating number, so the label is what tells 1.5f from 1.5.
                entry["value"] = v;
                if constexpr (std::is_same_v<T, int>)
                    entry["type"] = "int";
                else if constexpr (std::is_same_v<T, float>)
                    entry["type"] = "float";
                else if constexpr (std::is_same_v<T, double>)
                    entry["type"] = "double";
                else
                    entry["type"] = "string";
            },
            value);
        out.push_back(std::move(entry));
    }
    return out;
}

nlohmann::json to_json(const std::vector<Parameter>& parameters) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& p : parameters) {
        nlohmann::json entry = {{"name", p.name}};
        std::visit(
            [&](auto&& v) {
                using T = std::decay_t<decltype(v)>;
                entry["value"] = v;
                if constexpr (std::is_same_v<T, std::int64_t>)
                    entry["type"] = "long";
                else if constexpr (std::is_same_v<T, double>)
                    entry["type"] = "double";
                else
                    entry["type"] = "string";
            },
            p.value);
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace plat::sdk
