// The level reader: defaults of new records, the enum name tables, and a table
// of broken inputs that must each fail with a clear error naming file and field.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levelgen/LevelAssetReader.h"
#include "platform/assets/assets.h"

namespace {

using namespace KZ::Hypercasual::LevelGenerator;
using plat::Vec3;

// A default-constructed Level and a Level read from an input without fields must agree, so the
// test checks the constructor first and the reader afterwards. The player position is the telling
// value: it starts at (1, 7, 0), so a reader that filled missing vectors with zeros would fail
// here.
TEST(LevelRecord, NewRecordsHoldTheirDefaults) {
    Level level;
    EXPECT_EQ(level.playerPos, (Vec3{1, 7, 0}));
    // This has to be an ASSERT, because the lines below dereference the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(level.tracks.has_value());
    EXPECT_EQ(level.tracks->type, TrackTypes::None);
    EXPECT_EQ(level.tracks->position, Vec3{});
    EXPECT_EQ(level.tracks->scale, Vec3{});
    EXPECT_TRUE(level.collectable.empty() && level.obstacles.empty() && level.interactions.empty() &&
                level.splinePoints.empty() && level.enviornment.empty());
    EXPECT_EQ(level.levelType, LevelType::None);
    ObstacleData o;
    EXPECT_EQ(o.name, ObstacleName::None);
    EXPECT_EQ(o.value, 0.0f);
    // The constructor takes the position first, then the preceding and the following point. The
    // nine numbers all differ, so swapped arguments would show in the two checks below.
    CurvePoints c({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    EXPECT_EQ(c.precedingPoint, (Vec3{4, 5, 6}));
    EXPECT_EQ(c.followingPoint, (Vec3{7, 8, 9}));
    PrefabsInfo info;
    EXPECT_TRUE(info.trackWithSplineDatas.empty() && info.trackOnlyDatas.empty() && info.collectableDatas.empty() &&
                info.obstaclesDatas.empty() && info.interactionsDatas.empty() && info.enviornmentPropDatas.empty());

    // An asset that leaves fields out reads as a new record; a null track is no track.
    auto empty = ReadLevel("{}", "empty.asset");
    EXPECT_EQ(empty->playerPos, (Vec3{1, 7, 0}));
    EXPECT_TRUE(empty->tracks.has_value());
    // A missing key and an explicit null mean different things. "{}" keeps the default track of
    // type None, while null empties the optional.
    EXPECT_FALSE(ReadLevel(R"({"tracks": null})", "f")->tracks.has_value());
    // The defaults apply inside lists as well: this obstacle gives only its name, and its scale
    // falls back to the zero vector.
    auto sparse = ReadLevel(R"({"obstacles": [{"name": "Cash"}]})", "f");
    ASSERT_EQ(sparse->obstacles.size(), 1u);
    EXPECT_EQ(sparse->obstacles[0].name, ObstacleName::Cash);
    EXPECT_EQ(sparse->obstacles[0].scale, Vec3{});
}

// The keys are the exact spellings the reader accepts, "eularAngle" and "enviornment" included.
// Unknown fields are rejected, so changing a spelling on one side only would make existing level
// files fail. The second obstacle leaves out its angle and scale on purpose, which shows that full
// and sparse records can stand in the same list.
TEST(LevelRecord, ReadsEveryFieldInOrder) {
    auto l = ReadLevel(R"({
        "playerPos": [0, 1, 2],
        "tracks": {"position": [0, 0, 0], "eularAngle": [0, 90, 0], "scale": [1, 1, 240], "type": "DoubleBlock"},
        "collectable": [{"position": [1, 0, 0], "type": "None"}],
        "obstacles": [{"position": [-1.6, 0.5, 15], "eularAngle": [0, 0, 0], "scale": [0, 0, 0], "name": "GoodDatingDress", "value": 15},
                      {"position": [1.6, 0.5, 15], "name": "BadDatingDress", "value": -10.5}],
        "interactions": [{"type": "None"}],
        "splinePoints": [{"position": [1, 1, 1], "precedingPoint": [0, 0, 0], "followingPoint": [2, 2, 2]}],
        "enviornment": [{"position": [0, 0.5, 200], "scale": [1, 1, 1], "name": "Level01Final"}],
        "LevelName": "First Date",
        "levelType": "Kid"
    })",
                       "f");
    EXPECT_EQ(l->tracks->eularAngle, (Vec3{0, 90, 0}));
    EXPECT_EQ(l->tracks->type, TrackTypes::DoubleBlock);
    // The size is asserted before the elements are indexed, so a short list ends the test instead
    // of reading past its end.
    ASSERT_EQ(l->obstacles.size(), 2u);
    EXPECT_EQ(l->obstacles[0].position, (Vec3{-1.6f, 0.5f, 15}));
    // -10.5 has an exact binary form, so comparing the float for equality is reliable.
    EXPECT_EQ(l->obstacles[1].value, -10.5f);
    EXPECT_EQ(l->collectable.size(), 1u);
    EXPECT_EQ(l->interactions.size(), 1u);
    EXPECT_EQ(l->splinePoints[0].followingPoint, (Vec3{2, 2, 2}));
    EXPECT_EQ(l->enviornment[0].name, EnviornmentTypes::Level01Final);
    EXPECT_EQ(l->LevelName, "First Date");
    EXPECT_EQ(l->levelType, LevelType::Kid);
    // The number is pinned along with the name. A member inserted ahead of Kid would still parse
    // by name but would shift this value.
    EXPECT_EQ(static_cast<int>(l->levelType), 7);
}

// Names and values as the level data spells them: a wrong value or a duplicated
// name would send a record to the wrong template.
TEST(LevelEnums, NameTablesAreConsecutiveUniqueAndShareTheNoneKey) {
    // The first argument only carries the enum type into the generic lambda through decltype, and
    // its value is never looked at. The count is written out by hand for each enum, so adding or
    // removing a member means changing the number below too.
    auto check = [](auto first, int count) {
        using E = decltype(first);
        SCOPED_TRACE(std::string(plat::enum_type_name<E>()));
        const auto& members = plat::enum_values<E>();
        // A failed ASSERT inside a lambda leaves only the lambda. The loop is then skipped, so it
        // can't index past the table, and the remaining enums are still checked.
        ASSERT_EQ(static_cast<int>(members.size()), count);
        std::set<std::string> names;
        // Each member must sit at the position equal to its value. For LevelType with 9 members
        // that means 0 to 8 in order, so a gap, a repeated value or a swapped pair fails at the
        // first index where it occurs.
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(static_cast<int>(members[i]), i);
            EXPECT_EQ(plat::index_of(members[i]), i);
            // insert() reports false in .second when the name is already in the set, which is how
            // a duplicated name is caught.
            EXPECT_TRUE(names.insert(plat::name_of(members[i])).second) << plat::name_of(members[i]);
            // The round trip from member to name and back must end at the same member.
            EXPECT_EQ(plat::parse_enum<E>(plat::name_of(members[i])), members[i]);
        }
    };
    check(LevelType{}, 9);
    check(TrackTypes{}, 2);
    check(CollectionTypes{}, 1);
    check(InteractionTypes{}, 1);
    check(ObstacleCategory{}, 19);
    check(EnviornmentTypes{}, 27);
    check(ObstacleName{}, 131);

    EXPECT_EQ(plat::name_of(TrackTypes::None), "None");
    EXPECT_EQ(plat::name_of(CollectionTypes::None), "None");
    EXPECT_EQ(plat::name_of(InteractionTypes::None), "None");
    EXPECT_EQ(plat::name_of(ObstacleName::None), "None");
    EXPECT_EQ(plat::name_of(EnviornmentTypes::None), "None");
    EXPECT_EQ(plat::name_of(ObstacleName::GoodWeedingHeadPiece), "GoodWeedingHeadPiece");
    EXPECT_EQ(plat::name_of(ObstacleName::BabyAngel), "BabyAngel");
    // The 131 members take the values 0 to 130, so 131 is the first value without a name. Such a
    // value is printed as its decimal digits.
    EXPECT_EQ(plat::name_of(static_cast<ObstacleName>(131)), "131");
    EXPECT_EQ(plat::parse_enum<ObstacleName>("Cash"), ObstacleName::Cash);
    // Parsing is case-sensitive, and a name that isn't found gives an empty optional, not the None
    // member.
    EXPECT_EQ(plat::parse_enum<ObstacleName>("cash"), std::nullopt);
    EXPECT_EQ(plat::name_of(ObstacleName::NoblePrize), "NoblePrize");
    EXPECT_EQ(plat::parse_enum<EnviornmentTypes>("Level02Ramp"), EnviornmentTypes::Level02Ramp);
    EXPECT_EQ(plat::enum_values<ObstacleName>().size(), 131u);
    EXPECT_EQ(static_cast<int>(LevelType::EarlyTeen), 6);
    // With 27 members, 26 is the last value of this enum.
    EXPECT_EQ(static_cast<int>(EnviornmentTypes::Level08Final), 26);
}

// One row of bad input, shared by the level and the catalogue suites. Rows are filled by position,
// so the order of the three members matters. The text is a std::string because one row builds its
// input at run time.
struct Broken {
    const char* what;
    std::string text;
    const char* error;  // how the message goes on after the file name
};

// The fixture adds nothing of its own. It gives these rows a suite name separate from the
// catalogue's, so each reader runs only its own table.
class BrokenLevel : public ::testing::TestWithParam<Broken> {};

// Three outcomes are told apart: an AssetError has its message checked, a normal return reaches
// FAIL, and an exception of another type passes the catch and is reported by the test framework as
// a failure.
TEST_P(BrokenLevel, FailsWithAnErrorNamingFileAndField) {
    const Broken& b = GetParam();
    const std::string file = "Assets/_Data/Levels/Level 03.asset";
    try {
        ReadLevel(b.text, file);
        FAIL() << "accepted: " << b.what;
    } catch (const plat::AssetError& e) {
        // rfind with position 0 can match only at the very start, so this is a "starts with" test.
        // Whatever follows the expected text is left open, so most rows don't depend on the JSON
        // library's further wording.
        EXPECT_EQ(std::string(e.what()).rfind(file + ": " + b.error, 0), 0u) << b.what << "\n" << e.what();
    }
}

// Columns count from 1. The truncated text has 36 characters, so its error is at column 37, and
// the lone byte C3 at column 19 is found out by the quote at column 20. The two oversized numbers
// fail at different stages: 1e39 fits a double but not a float, so its field is named, while 1e400
// overflows during parsing, before any field is known. Syntax errors and duplicate keys name no
// field path either.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BrokenLevel,
    ::testing::Values(
        Broken{"empty file", "", "malformed JSON: parse error at line 1, column 1"},
        Broken{"truncated", R"({"obstacles": [{"name": "Cash", "val)",
               "malformed JSON: parse error at line 1, column 37"},
        Broken{"trailing garbage", R"({} x)", "malformed JSON: parse error at line 1, column 4"},
        Broken{"not an object", "[1, 2]", "expected a level record (a JSON object), found an array"},
        Broken{"unknown enum name", R"({"obstacles": [{"name": "Cash"}, {"name": "Vodca"}]})",
               "field obstacles[1].name: unknown ObstacleName \"Vodca\""},
        Broken{"enum by number", R"({"levelType": 3})",
               "field levelType: expected a LevelType member name, found a number"},
        Broken{"prop kind from another enum", R"({"enviornment": [{"name": "Cash"}]})",
               "field enviornment[0].name: unknown EnviornmentTypes \"Cash\""},
        Broken{"value as text", R"({"obstacles": [{"name": "Cash", "value": "10"}]})",
               "field obstacles[0].value: expected a number, found a string"},
        Broken{"short vector", R"({"tracks": {"scale": [1, 1]}})",
               "field tracks.scale: expected an array of 3 numbers, found an array of 2"},
        Broken{"vector element", R"({"playerPos": [1, true, 0]})",
               "field playerPos[1]: expected a number, found a boolean"},
        Broken{"number too large for a float", R"({"obstacles": [{"value": 1e39}]})",
               "field obstacles[0].value: number out of range"},
        Broken{"number too large for JSON", R"({"playerPos": [1e400, 0, 0]})",
               "malformed JSON: number overflow parsing '1e400'"},
        Broken{"list as object", R"({"obstacles": {"name": "Cash"}})",
               "field obstacles: expected an array, found an object"},
        Broken{"record as number", R"({"enviornment": [7]})",
               "field enviornment[0]: expected an object, found a number"},
        Broken{"track as list", R"({"tracks": []})", "field tracks: expected an object, found an array"},
        Broken{"name as number", R"({"LevelName": 5})", "field LevelName: expected a string, found a number"},
        Broken{"misspelt field", R"({"obstacles": [{"eulerAngle": [0, 0, 0]}]})",
               "field obstacles[0].eulerAngle: unknown field"},
        Broken{"duplicate field", R"({"levelType": "Baby", "levelType": "Adult"})",
               "malformed JSON: the field \"levelType\" appears twice in one object"},
        Broken{"nested far too deep", "{\"LevelName\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
               "the text nests objects and arrays deeper than 16 levels"},
        Broken{"name not UTF-8", "{\"LevelName\": \"Dat\xC3\"}",
               "malformed JSON: parse error at line 1, column 20: syntax error while parsing value - "
               "invalid string: ill-formed UTF-8 byte; last read: '\"Dat\\xC3\"'"}));

class BrokenCatalogue : public ::testing::TestWithParam<Broken> {};

// The contract is the same as for levels, but the text goes through ReadPrefabsInfo.
TEST_P(BrokenCatalogue, FailsWithAnErrorNamingFileAndField) {
    const Broken& b = GetParam();
    try {
        ReadPrefabsInfo(b.text, "PrefabsInfo.asset");
        FAIL() << "accepted: " << b.what;
    } catch (const plat::AssetError& e) {
        // The literal is wrapped in a std::string because two plain character pointers can't be
        // added.
        EXPECT_EQ(std::string(e.what()).rfind(std::string("PrefabsInfo.asset: ") + b.error, 0), 0u) << b.what << "\n"
                                                                                                    << e.what();
    }
}

// Catalogue entries are stricter than level records: a missing key or template is an error here,
// not a default. The last row has one entry in trackWithSplineDatas and still counts as listing no
// templates, so that list alone doesn't make a catalogue usable.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BrokenCatalogue,
    ::testing::Values(
        Broken{"unknown key", R"({"obstaclesDatas": [{"name": "Nope", "assetPrefab": "a"}]})",
               "field obstaclesDatas[0].name: unknown ObstacleName \"Nope\""},
        Broken{"missing template", R"({"trackOnlyDatas": [{"type": "DoubleBlock"}]})",
               "field trackOnlyDatas[0].assetPrefab: missing"},
        Broken{"missing key", R"({"enviornmentPropDatas": [{"assetPrefab": "a"}]})",
               "field enviornmentPropDatas[0].name: missing"},
        Broken{"empty address", R"({"obstaclesDatas": [{"name": "Cash", "assetPrefab": ""}]})",
               "field obstaclesDatas[0].assetPrefab: empty template address"},
        Broken{"address as number", R"({"obstaclesDatas": [{"name": "Cash", "assetPrefab": 3}]})",
               "field obstaclesDatas[0].assetPrefab: expected a string, found a number"},
        Broken{"unknown list", R"({"propDatas": []})", "field propDatas: unknown field"},
        Broken{"not an object", R"("catalogue")", "expected a template catalogue (a JSON object), found a string"},
        Broken{"lists nothing", "{}", "the catalogue lists no templates"},
        Broken{"lists only what is never read",
               R"({"trackWithSplineDatas": [{"type": "DoubleBlock", "assetPrefab": "a"}], "obstaclesDatas": []})",
               "the catalogue lists no templates"}));

// Lists that are left out, such as collectableDatas, read as empty, provided another list supplies
// a template.
TEST(LevelCatalogue, ReadsLoadableReferencesByKey) {
    auto info = ReadPrefabsInfo(R"({
        "trackWithSplineDatas": [{"type": "DoubleBlock", "assetPrefab": "Assets/T/Spline"}],
        "trackOnlyDatas": [{"type": "DoubleBlock", "assetPrefab": "Assets/T/Track"}],
        "obstaclesDatas": [{"name": "Cash", "assetPrefab": "Assets/T/Cash"}],
        "enviornmentPropDatas": [{"name": "GoodChairs", "assetPrefab": "Assets/T/Chairs"}]
    })",
                                "f");
    EXPECT_EQ(info->trackWithSplineDatas[0].assetPrefab, "Assets/T/Spline");
    EXPECT_EQ(info->trackOnlyDatas[0].assetPrefab.address(), "Assets/T/Track");
    EXPECT_EQ(info->obstaclesDatas[0].name, ObstacleName::Cash);
    // Reading the catalogue only records addresses. A reference holds no load until something asks
    // for one.
    EXPECT_FALSE(info->obstaclesDatas[0].assetPrefab.holds_load());
    EXPECT_EQ(info->enviornmentPropDatas[0].name, EnviornmentTypes::GoodChairs);
    EXPECT_TRUE(info->collectableDatas.empty());
}

}  // namespace
