/*
 * Turns JSON text into shared, read-only Level and PrefabsInfo records, and lists what a readable
 * level still needs before it can be played. Both readers take the same path: parse within the
 * nesting limit, refuse a root that is not an object, refuse unknown fields, then copy the fields
 * that are present into a fresh record. The field path grows with the descent, so an error names
 * the exact place. A failure leaves by exception before the record is returned, so a caller gets a
 * complete record or none.
 */
#include "levelgen/LevelAssetReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "platform/assets/asset_fields.h"
#include "platform/assets/data_assets.h"

namespace KZ::Hypercasual::LevelGenerator {
namespace {

using nlohmann::json;

// A level nests records in lists in the level: nothing sane is deeper than this.
constexpr plat::JsonLimits kLimits{16};

// The level formats' own shapes on top of the strict field reading every asset shares.
class Reader : public plat::AssetFields {
public:
    using AssetFields::AssetFields;

    plat::Vec3 vec3(const json& j, const plat::FieldPath& path) const {
        if (!j.is_array() || j.size() != 3)
            fail(path, std::string("expected an array of 3 numbers, found ") + describe(j));
        // A braced list is evaluated left to right, so the first bad component is the one
        // reported: [1, "x", null] fails at index 1.
        return {number(j[0], index(path, 0)), number(j[1], index(path, 1)), number(j[2], index(path, 2))};
    }

    // The three placement fields every record starts with.
    void placement(const json& j, const plat::FieldPath& path, BasicTransform& t) const {
        // A field left out keeps the value already in t, which is zero for a new record. A missing
        // scale is therefore (0, 0, 0): the generators turn that into the unit scale for
        // collectables, obstacles and interactions, but tracks and props take the zero as it is.
        if (auto it = j.find("position"); it != j.end()) t.position = vec3(*it, join(path, "position"));
        if (auto it = j.find("eularAngle"); it != j.end()) t.eularAngle = vec3(*it, join(path, "eularAngle"));
        if (auto it = j.find("scale"); it != j.end()) t.scale = vec3(*it, join(path, "scale"));
    }

    // A placement record with one enum field (named `key`) after the placement.
    template <class Record, class E>
    Record placed(const json& j, const plat::FieldPath& path, const char* key, E Record::*field) const {
        // This check has to come first: find() on JSON that is not an object simply returns end(),
        // so without it a stray number in the list would read as a record full of defaults.
        expect_object(j, path, {"position", "eularAngle", "scale", key});
        Record r;
        placement(j, path, r);
        // A missing key leaves the enum at None and the record is still kept.
        if (auto it = j.find(key); it != j.end()) r.*field = member<E>(*it, join(path, key));
        return r;
    }

    // A catalogue entry: the key member and the address of its template.
    template <class Entry, class E>
    Entry entry(const json& j, const plat::FieldPath& path, const char* key, E Entry::*field) const {
        // Unlike a placement record, an entry has no usable defaults, so both of its members are
        // required.
        expect_object(j, path, {key, "assetPrefab"});
        Entry e;
        auto k = j.find(key);
        if (k == j.end()) fail(join(path, key), "missing");
        e.*field = member<E>(*k, join(path, key));
        auto a = j.find("assetPrefab");
        if (a == j.end()) fail(join(path, "assetPrefab"), "missing");
        std::string address = text(*a, join(path, "assetPrefab"));
        // Refused while the field path is still known, so the message points at the catalogue
        // entry and not at a later load.
        if (address.empty()) fail(join(path, "assetPrefab"), "empty template address");
        // Entry types hold the address either as a plain string or as a TemplateRef. The choice is
        // made at compile time, and the branch not taken is discarded, so it need not compile for
        // that entry type.
        if constexpr (std::is_same_v<decltype(e.assetPrefab), std::string>)
            e.assetPrefab = address;
        else
            e.assetPrefab = plat::TemplateRef(address);
        return e;
    }

private:
    // For an array the length is what went wrong in vec3, so [1, 2] is reported as "an array of
    // 2"; other values are described by their kind.
    static std::string describe(const json& j) {
        if (j.is_array()) return "an array of " + std::to_string(j.size());
        return plat::json_kind(j);
    }
};

}  // namespace

// Fields are read in the order written here, not in the order of the file, so a record with
// several faults reports the first one met below.
std::shared_ptr<const Level> ReadLevel(const std::string& text, const std::string& file) {
    Reader r(file);
    json j = r.parse(text, kLimits);
    if (!j.is_object()) r.fail("", std::string("expected a level record (a JSON object), found ") + plat::json_kind(j));
    r.expect_object(j, "",
                    {"playerPos", "tracks", "collectable", "obstacles", "interactions", "splinePoints", "enviornment",
                     "LevelName", "levelType"});
    auto level = std::make_shared<Level>();
    if (auto it = j.find("playerPos"); it != j.end()) level->playerPos = r.vec3(*it, "playerPos");
    // Three cases: left out keeps the default track record of type None, null removes the record,
    // and an object is read into it. WhatTheLevelLacks reports the first two alike.
    if (auto it = j.find("tracks"); it != j.end()) {
        if (it->is_null())
            level->tracks.reset();
        else
            level->tracks = r.placed<TrackData>(*it, "tracks", "type", &TrackData::type);
    }
    if (auto it = j.find("collectable"); it != j.end())
        r.each(*it, "collectable", [&](const json& e, const plat::FieldPath& p) {
            level->collectable.push_back(r.placed<CollectionData>(e, p, "type", &CollectionData::type));
        });
    if (auto it = j.find("obstacles"); it != j.end()) {
        // Checked before the loop so that an oversized list is refused before its records are
        // converted: 512 pass, 513 do not. size() also counts the members of a JSON object, hence
        // the is_array() test; a value that is no list is left to each().
        if (it->is_array() && it->size() > kMaxObstaclesPerLevel)
            r.fail("obstacles", std::to_string(it->size()) + " records, more than the " +
                                    std::to_string(kMaxObstaclesPerLevel) + " a level may hold");
        r.each(*it, "obstacles", [&](const json& e, const plat::FieldPath& p) {
            // Spelled out here because placed() handles one enum field after the placement, and an
            // obstacle has a number as well.
            r.expect_object(e, p, {"position", "eularAngle", "scale", "name", "value"});
            ObstacleData o;
            r.placement(e, p, o);
            if (auto n = e.find("name"); n != e.end()) o.name = r.member<ObstacleName>(*n, Reader::join(p, "name"));
            if (auto v = e.find("value"); v != e.end()) o.value = r.number(*v, Reader::join(p, "value"));
            level->obstacles.push_back(o);
        });
    }
    if (auto it = j.find("interactions"); it != j.end())
        r.each(*it, "interactions", [&](const json& e, const plat::FieldPath& p) {
            level->interactions.push_back(r.placed<InteractionData>(e, p, "type", &InteractionData::type));
        });
    if (auto it = j.find("splinePoints"); it != j.end())
        r.each(*it, "splinePoints", [&](const json& e, const plat::FieldPath& p) {
            // A point has no angle or scale, so placement() does not fit. A neighbour left out
            // stays at (0, 0, 0); it is not derived from position.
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
        r.each(*it, "enviornment", [&](const json& e, const plat::FieldPath& p) {
            level->enviornment.push_back(r.placed<EnviornmentData>(e, p, "name", &EnviornmentData::name));
        });
    if (auto it = j.find("LevelName"); it != j.end()) level->LevelName = r.text(*it, "LevelName");
    if (auto it = j.find("levelType"); it != j.end()) level->levelType = r.member<LevelType>(*it, "levelType");
    return level;
}

// Reports instead of throwing, so an unfinished level can still be read. The four checks are
// independent: a default Level yields four lines.
std::vector<std::string> WhatTheLevelLacks(const Level& level) {
    std::vector<std::string> lacks;
    if (level.levelType == LevelType::None) lacks.push_back("field levelType: no stage of life (Dating to Adult)");
    // The null test must stand first, since it guards the dereference of the optional.
    if (!level.tracks || level.tracks->type == TrackTypes::None) lacks.push_back("field tracks: no track to run on");
    if (level.obstacles.empty()) lacks.push_back("field obstacles: no obstacles");
    const bool finale = std::any_of(level.enviornment.begin(), level.enviornment.end(),
                                    [](const EnviornmentData& e) { return IsFinale(e.name); });
    if (!finale) lacks.push_back("field enviornment: no finale (Level01Final to Level08Final), so no finish line");
    return lacks;
}

std::shared_ptr<const PrefabsInfo> ReadPrefabsInfo(const std::string& text, const std::string& file) {
    Reader r(file);
    json j = r.parse(text, kLimits);
    if (!j.is_object())
        r.fail("", std::string("expected a template catalogue (a JSON object), found ") + plat::json_kind(j));
    r.expect_object(j, "",
                    {"trackWithSplineDatas", "trackOnlyDatas", "collectableDatas", "obstaclesDatas",
                     "interactionsDatas", "enviornmentPropDatas"});
    auto info = std::make_shared<PrefabsInfo>();
    // One lambda serves the six lists. The entry type comes from the vector passed as out; decay_t
    // strips the reference, without which value_type could not be named.
    auto list = [&](const char* field, auto& out, const char* key, auto member_ptr) {
        using Entry = typename std::decay_t<decltype(out)>::value_type;
        if (auto it = j.find(field); it != j.end())
            r.each(*it, field, [&](const json& e, const plat::FieldPath& p) {
                // Entries keep the file's order, and a key listed twice is not refused here.
                out.push_back(r.entry<Entry>(e, p, key, member_ptr));
            });
    };
    // These entries are checked as strictly as the others but do not count in the emptiness test
    // below, so a catalogue holding nothing else is refused.
    list("trackWithSplineDatas", info->trackWithSplineDatas, "type", &TracksSplineData::type);
    list("trackOnlyDatas", info->trackOnlyDatas, "type", &TracksOnlyData::type);
    list("collectableDatas", info->collectableDatas, "type", &CollectableData::type);
    list("obstaclesDatas", info->obstaclesDatas, "name", &ObstaclesData::name);
    list("interactionsDatas", info->interactionsDatas, "type", &InteractionsData::type);
    list("enviornmentPropDatas", info->enviornmentPropDatas, "name", &EnviornmentPropData::name);
    // A catalogue that lists nothing builds every level bare, with no track and
    // no obstacle: that is a broken file, not a choice (the spline list is never read).
    if (info->trackOnlyDatas.empty() && info->collectableDatas.empty() && info->obstaclesDatas.empty() &&
        info->interactionsDatas.empty() && info->enviornmentPropDatas.empty())
        r.fail("", "the catalogue lists no templates");
    return info;
}

void RegisterLevelAssetDecoders(plat::DataAssets& assets) {
    // The template argument ties each reader to the asset type it produces; both share the
    // signature (text, file).
    assets.register_decoder<Level>(ReadLevel);
    assets.register_decoder<PrefabsInfo>(ReadPrefabsInfo);
}

}  // namespace KZ::Hypercasual::LevelGenerator
