#include "levelgen/LevelAssetReader.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <vector>

#include "platform/assets/assets.h"

namespace KZ::Hypercasual::LevelGenerator {
namespace {

using nlohmann::json;

// Error texts end up in log lines and files: bytes of a broken asset that are not
// printable text are shown as \xNN.
std::string printable(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

const char* kind_of(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::object: return "an object";
        case json::value_t::array: return "an array";
        case json::value_t::string: return "a string";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "a number";
        default: return "an unsupported value";
    }
}

// Walks one parsed asset; every complaint names the file and the field's path.
class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    [[noreturn]] void fail(const std::string& path, const std::string& problem) const {
        if (path.empty()) throw plat::AssetError(printable(file_ + ": " + problem));
        throw plat::AssetError(printable(file_ + ": field " + path + ": " + problem));
    }

    json parse(const std::string& text) const {
        // Duplicate keys would silently keep the last value; refuse them instead.
        std::vector<std::set<std::string>> open_objects;
        std::string duplicate;
        json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
            switch (event) {
                case json::parse_event_t::object_start: open_objects.emplace_back(); break;
                case json::parse_event_t::object_end:
                    if (!open_objects.empty()) open_objects.pop_back();
                    break;
                case json::parse_event_t::key:
                    if (!open_objects.empty() && parsed.is_string() &&
                        !open_objects.back().insert(parsed.get<std::string>()).second && duplicate.empty())
                        duplicate = parsed.get<std::string>();
                    break;
                default: break;
            }
            return true;
        };
        json j;
        try {
            j = json::parse(text, watch);
        } catch (const json::exception& e) {  // syntax errors, and numbers beyond a double's range
            std::string what = e.what();
            if (auto at = what.find("] "); what.rfind("[json.exception", 0) == 0 && at != std::string::npos)
                what = what.substr(at + 2);
            fail("", "malformed JSON: " + what);
        }
        if (!duplicate.empty()) fail("", "malformed JSON: the field \"" + duplicate + "\" appears twice in one object");
        return j;
    }

    // An object whose fields are all among `known`.
    void expect_object(const json& j, const std::string& path, std::initializer_list<std::string_view> known) const {
        if (!j.is_object()) fail(path, std::string("expected an object, found ") + kind_of(j));
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool ok = false;
            for (auto k : known) ok = ok || k == it.key();
            if (!ok) fail(join(path, it.key()), "unknown field");
        }
    }

    static std::string join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }
    static std::string index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

    float number(const json& j, const std::string& path) const {
        if (j.is_number_integer() || j.is_number_unsigned()) return static_cast<float>(j.get<double>());
        if (!j.is_number_float()) fail(path, std::string("expected a number, found ") + kind_of(j));
        double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) fail(path, "number out of range");
        return static_cast<float>(d);
    }

    plat::Vec3 vec3(const json& j, const std::string& path) const {
        if (!j.is_array() || j.size() != 3)
            fail(path, std::string("expected an array of 3 numbers, found ") + describe(j));
        return {number(j[0], index(path, 0)), number(j[1], index(path, 1)), number(j[2], index(path, 2))};
    }

    std::string text(const json& j, const std::string& path) const {
        if (!j.is_string()) fail(path, std::string("expected a string, found ") + kind_of(j));
        return j.get<std::string>();
    }

    template <class E>
    E member(const json& j, const std::string& path) const {
        const std::string type(plat::enum_type_name<E>());
        if (!j.is_string()) fail(path, "expected a " + type + " member name, found " + kind_of(j));
        const auto& name = j.get_ref<const std::string&>();
        auto value = plat::parse_enum<E>(name);
        if (!value) fail(path, "unknown " + type + " \"" + name + "\"");
        return *value;
    }

    // Calls read(element, path) for each element of an array field.
    void each(const json& j, const std::string& path,
              const std::function<void(const json&, const std::string&)>& read) const {
        if (!j.is_array()) fail(path, std::string("expected an array, found ") + kind_of(j));
        for (std::size_t i = 0; i < j.size(); ++i) read(j[i], index(path, i));
    }

    // The three placement fields every record starts with.
    void placement(const json& j, const std::string& path, BasicTransform& t) const {
        if (auto it = j.find("position"); it != j.end()) t.position = vec3(*it, join(path, "position"));
        if (auto it = j.find("eularAngle"); it != j.end()) t.eularAngle = vec3(*it, join(path, "eularAngle"));
        if (auto it = j.find("scale"); it != j.end()) t.scale = vec3(*it, join(path, "scale"));
    }

    // A placement record with one enum field (named `key`) after the placement.
    template <class Record, class E>
    Record placed(const json& j, const std::string& path, const char* key, E Record::*field) const {
        expect_object(j, path, {"position", "eularAngle", "scale", key});
        Record r;
        placement(j, path, r);
        if (auto it = j.find(key); it != j.end()) r.*field = member<E>(*it, join(path, key));
        return r;
    }

    // A catalogue entry: the key member and the address of its template.
    template <class Entry, class E>
    Entry entry(const json& j, const std::string& path, const char* key, E Entry::*field) const {
        expect_object(j, path, {key, "assetPrefab"});
        Entry e;
        auto k = j.find(key);
        if (k == j.end()) fail(join(path, key), "missing");
        e.*field = member<E>(*k, join(path, key));
        auto a = j.find("assetPrefab");
        if (a == j.end()) fail(join(path, "assetPrefab"), "missing");
        std::string address = text(*a, join(path, "assetPrefab"));
        if (address.empty()) fail(join(path, "assetPrefab"), "empty template address");
        if constexpr (std::is_same_v<decltype(e.assetPrefab), std::string>)
            e.assetPrefab = address;
        else
            e.assetPrefab = plat::TemplateRef(address);
        return e;
    }

private:
    static std::string describe(const json& j) {
        if (j.is_array()) return "an array of " + std::to_string(j.size());
        return kind_of(j);
    }
    const std::string& file_;
};

}  // namespace

std::shared_ptr<const Level> ReadLevel(const std::string& text, const std::string& file) {
    Reader r(file);
    json j = r.parse(text);
    if (!j.is_object()) r.fail("", std::string("expected a level record (a JSON object), found ") + kind_of(j));
    r.expect_object(j, "",
                    {"playerPos", "tracks", "collectable", "obstacles", "interactions", "splinePoints", "enviornment",
                     "LevelName", "levelType"});
    auto level = std::make_shared<Level>();
    if (auto it = j.find("playerPos"); it != j.end()) level->playerPos = r.vec3(*it, "playerPos");
    if (auto it = j.find("tracks"); it != j.end()) {
        if (it->is_null())
            level->tracks.reset();
        else
            level->tracks = r.placed<TrackData>(*it, "tracks", "type", &TrackData::type);
    }
    if (auto it = j.find("collectable"); it != j.end())
        r.each(*it, "collectable", [&](const json& e, const std::string& p) {
            level->collectable.push_back(r.placed<CollectionData>(e, p, "type", &CollectionData::type));
        });
    if (auto it = j.find("obstacles"); it != j.end())
        r.each(*it, "obstacles", [&](const json& e, const std::string& p) {
            r.expect_object(e, p, {"position", "eularAngle", "scale", "name", "value"});
            ObstacleData o;
            r.placement(e, p, o);
            if (auto n = e.find("name"); n != e.end()) o.name = r.member<ObstacleName>(*n, Reader::join(p, "name"));
            if (auto v = e.find("value"); v != e.end()) o.value = r.number(*v, Reader::join(p, "value"));
            level->obstacles.push_back(o);
        });
    if (auto it = j.find("interactions"); it != j.end())
        r.each(*it, "interactions", [&](const json& e, const std::string& p) {
            level->interactions.push_back(r.placed<InteractionData>(e, p, "type", &InteractionData::type));
        });
    if (auto it = j.find("splinePoints"); it != j.end())
        r.each(*it, "splinePoints", [&](const json& e, const std::string& p) {
            r.expect_object(e, p, {"position", "precedingPoint", "followingPoint"});
            CurvePoints c;
            if (auto v = e.find("position"); v != e.end()) c.position = r.vec3(*v, Reader::join(p, "position"));
            if (auto v = e.find("precedingPoint"); v != e.end())
                c.precedingPoint = r.vec3(*v, Reader::join(p, "precedingPoint"));
            if (auto v = e.find("followingPoint"); v != e.end())
                c.followingPoint = r.vec3(*v, Reader::join(p, "followingPoint"));
            level->splinePoints.push_back(c);
        });
    if (auto it = j.find("enviornment"); it != j.end())
        r.each(*it, "enviornment", [&](const json& e, const std::string& p) {
            level->enviornment.push_back(r.placed<EnviornmentData>(e, p, "name", &EnviornmentData::name));
        });
    if (auto it = j.find("LevelName"); it != j.end()) level->LevelName = r.text(*it, "LevelName");
    if (auto it = j.find("levelType"); it != j.end()) level->levelType = r.member<LevelType>(*it, "levelType");
    return level;
}

std::shared_ptr<const PrefabsInfo> ReadPrefabsInfo(const std::string& text, const std::string& file) {
    Reader r(file);
    json j = r.parse(text);
    if (!j.is_object()) r.fail("", std::string("expected a template catalogue (a JSON object), found ") + kind_of(j));
    r.expect_object(j, "",
                    {"trackWithSplineDatas", "trackOnlyDatas", "collectableDatas", "obstaclesDatas",
                     "interactionsDatas", "enviornmentPropDatas"});
    auto info = std::make_shared<PrefabsInfo>();
    auto list = [&](const char* field, auto& out, const char* key, auto member_ptr) {
        using Entry = typename std::decay_t<decltype(out)>::value_type;
        if (auto it = j.find(field); it != j.end())
            r.each(*it, field,
                   [&](const json& e, const std::string& p) { out.push_back(r.entry<Entry>(e, p, key, member_ptr)); });
    };
    list("trackWithSplineDatas", info->trackWithSplineDatas, "type", &TracksSplineData::type);
    list("trackOnlyDatas", info->trackOnlyDatas, "type", &TracksOnlyData::type);
    list("collectableDatas", info->collectableDatas, "type", &CollectableData::type);
    list("obstaclesDatas", info->obstaclesDatas, "name", &ObstaclesData::name);
    list("interactionsDatas", info->interactionsDatas, "type", &InteractionsData::type);
    list("enviornmentPropDatas", info->enviornmentPropDatas, "name", &EnviornmentPropData::name);
    return info;
}

void RegisterLevelAssetDecoders(plat::Assets& assets) {
    assets.register_decoder<Level>(ReadLevel);
    assets.register_decoder<PrefabsInfo>(ReadPrefabsInfo);
}

}  // namespace KZ::Hypercasual::LevelGenerator
