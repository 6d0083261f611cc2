/*
 * Runs the real level manager inside a small game, with records and templates supplied by the
 * test. A test fills in records and switches, then calls start(), which writes a stub file for
 * each record, registers the templates, sets the level counter and boots the scene. Each stub
 * holds only a record number, and the decoder turns it back into the object in the table. From
 * there the test moves time through the harness and uses set_counter() and reload() to bring about
 * a replay or a win. Switches must be set before start(), because the scene is built from them at
 * boot.
 */
#pragma once
// A small game for the level cycle: level records served from a table by
// address, a catalogue of tiny templates, and a scene holding the level manager,
// the environment manager and the contact dispatcher it listens to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/ObstacleDetection.h"
#include "gameplay/ObstacleHandler.h"
#include "levelgen/EnvoirnmentHandler.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "levelgen/LevelManagement.h"
#include "levelgen/LevelNumbering.h"
#include "platform/anim/renderer.h"
#include "platform/assets/assets.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"

namespace lgtest {

namespace LG = KZ::Hypercasual::LevelGenerator;
using LG::EnviornmentTypes;
using LG::LevelManagement;
using LG::ObstacleName;
using plat::Engine;
using plat::Object;
using plat::Vec3;

// The catalogue, the template registration and the tests' scripted failures all get their
// addresses here, so they agree without repeating the text.
inline std::string obstacle_address(ObstacleName n) { return "T/Obstacles/" + std::string(plat::name_of(n)); }
inline std::string prop_address(EnviornmentTypes n) { return "T/Props/" + std::string(plat::name_of(n)); }
inline const std::string kTrackAddress = "T/Tracks/DoubleBlock";

// Leaving out the scale passes on a default Vec3, which is how the tests write a record that gives
// no scale of its own.
inline LG::ObstacleData obstacle(ObstacleName n, float z, float value = 0, Vec3 scale = {}) {
    LG::ObstacleData d;
    d.name = n;
    d.position = {0, 0.5f, z};
    d.value = value;
    d.scale = scale;
    return d;
}
inline LG::EnviornmentData prop(EnviornmentTypes n, Vec3 at, Vec3 scale = {}) {
    LG::EnviornmentData d;
    d.name = n;
    d.position = at;
    d.scale = scale;
    return d;
}

// Props kinds whose template carries an EnvoirnmentHandler answering this gate.
inline ObstacleName gate_of(EnviornmentTypes kind) {
    // Several kinds can share a gate: GoodRug01 and GoodRug02 both answer GoodRug, so one pickup
    // reveals the two together. Kinds not listed, such as the finales and ramps, fall through to
    // None.
    switch (kind) {
        case EnviornmentTypes::GoodChairs: return ObstacleName::GoodChair;
        case EnviornmentTypes::BadChairs: return ObstacleName::BadChair;
        case EnviornmentTypes::GoodRug01:
        case EnviornmentTypes::GoodRug02: return ObstacleName::GoodRug;
        case EnviornmentTypes::BadRug01:
        case EnviornmentTypes::BadRug02: return ObstacleName::BadRug;
        case EnviornmentTypes::Fireworks01:
        case EnviornmentTypes::Fireworks02: return ObstacleName::Fireworks;
        case EnviornmentTypes::GoodFlowerDecor:
        case EnviornmentTypes::GoodStageFlowerDecor:
        case EnviornmentTypes::GoodStageCurtain: return ObstacleName::GoodWeddingDecor;
        case EnviornmentTypes::BadFlowerDecor:
        case EnviornmentTypes::BadStageFlowerDecor:
        case EnviornmentTypes::BadStageCurtain: return ObstacleName::BadWeddingDecor;
        default: return ObstacleName::None;
    }
}

// Owns the temporary folder, the records and the harness for one test. The harness callbacks
// capture this object's address, so it must stay in place once start() has been called.
struct LevelGame {
    std::filesystem::path root;
    // The decoder hands out these same objects, not copies, so a change made to a record after
    // loading is visible to the game.
    std::map<int, std::shared_ptr<LG::Level>> records;  // by record number
    // The count the manager wraps the counter by. It is independent of how many records a test
    // adds, so a number within it may have no file behind it.
    int totalLevelCount = 8;
    bool spawnSpecificLevel = false;
    std::string testLevel = "Level 05";
    bool authoredParent = false;  // the scene gives the level manager a parent for each build's root
    // Can be set to null before start() for a scene without a catalogue, or extended with further
    // entries.
    std::shared_ptr<LG::PrefabsInfo> catalogue = std::make_shared<LG::PrefabsInfo>();
    // Called at the end of build_scene(), so it runs again on each reload.
    std::function<void(Engine&)> extraScene;          // more scene objects a test needs
    // Called after the standard templates are registered and before boot, so scripted latencies
    // apply from the first load.
    std::function<void(plat::Assets&)> extraInstall;  // more templates a test needs
    std::unique_ptr<plat::testing::Harness> h;

    LevelGame() {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // finished path is read back from the same string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "milestones-levels-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary asset folder");
        root = tmpl;
        catalogue->trackOnlyDatas.push_back({LG::TrackTypes::DoubleBlock, plat::TemplateRef(kTrackAddress)});
        // Values 1 to 130 get an entry and 0 does not. No collectables are listed at all. Tests of
        // uncatalogued records depend on both gaps.
        for (int i = 1; i <= 130; ++i) {
            auto n = static_cast<ObstacleName>(i);
            catalogue->obstaclesDatas.push_back({n, plat::TemplateRef(obstacle_address(n))});
        }
        for (int i = 1; i <= 26; ++i) {
            auto k = static_cast<EnviornmentTypes>(i);
            catalogue->enviornmentPropDatas.push_back({k, plat::TemplateRef(prop_address(k))});
        }
    }
    ~LevelGame() {
        // The harness goes first because its engine uses the folder and calls back into this
        // object. The error code overload keeps a failed removal from throwing out of the
        // destructor.
        h.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // A record with a track and nothing else; tests fill in its lists.
    LG::Level& record(int n, LG::LevelType type = LG::LevelType::Dating) {
        // Indexing creates an empty slot for a new number, which is then filled. Later calls
        // return the same record and ignore the type, so record(1) followed by record(1, Wedding)
        // stays Dating.
        auto& r = records[n];
        if (!r) {
            r = std::make_shared<LG::Level>();
            r->LevelName = "Record " + std::to_string(n);
            r->levelType = type;
            LG::TrackData t;
            t.type = LG::TrackTypes::DoubleBlock;
            t.scale = {1, 1, 240};
            r->tracks = t;
        }
        return *r;
    }

    void write_files() {
        for (auto& [n, r] : records) {
            // The path comes from the same function the game uses for its requests, so record 12
            // is written to "Level 012.asset" with the text 12 inside.
            auto file = root / LG::LevelRecordAddress(n);
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << n;
        }
        auto test_file = root / ("Assets/_Data/Levels/Level " + std::string("05") + ".asset");
        if (records.count(5)) std::ofstream(test_file) << 5;
    }

    static void install_templates(plat::Assets& assets) {
        assets.register_template(kTrackAddress,
                                 {"DoubleBlock", [](Engine& e) -> Object& { return e.create_object("DoubleBlock"); }});
        for (int i = 1; i <= 130; ++i) {
            auto n = static_cast<ObstacleName>(i);
            // The value is captured by copy because the factory runs long after the loop variable
            // is gone.
            assets.register_template(obstacle_address(n), {std::string(plat::name_of(n)), [n](Engine& e) -> Object& {
                                                               Object& o =
                                                                   e.create_object(std::string(plat::name_of(n)));
                                                               // The tag lets tests count obstacles across the
                                                               // whole engine, including any left over from an
                                                               // earlier build.
                                                               o.set_tag("Obstacle");
                                                               auto& h = o.add<ObstacleHandler>();
                                                               h.isCareerBased = i_is_career(n);
                                                               return o;
                                                           }});
        }
        for (int i = 1; i <= 26; ++i) {
            auto k = static_cast<EnviornmentTypes>(i);
            assets.register_template(prop_address(k), {std::string(plat::name_of(k)), [k](Engine& e) -> Object& {
                                                           Object& o = e.create_object(std::string(plat::name_of(k)));
                                                           o.set_local_scale({2, 2, 2});  // the template's own scale
                                                           // Each prop template gets a handler, also those
                                                           // whose gate is None, so leaving finales and ramps
                                                           // out of the reveal list is up to the game code.
                                                           auto& h = o.add<LG::EnvoirnmentHandler>();
                                                           h.name = k;
                                                           h.ObstacleName = gate_of(k);
                                                           return o;
                                                       }});
        }
    }
    // Decides which obstacle templates are marked as career based: 111 to 129 without 121, plus
    // 105 and 106. So 120 and 122 count, while 121 and 130 do not.
    static bool i_is_career(ObstacleName n) {
        const int i = static_cast<int>(n);
        return (i >= 111 && i <= 129 && i != 121) || i == 105 || i == 106;
    }

    // The order matters: the files exist before anything can request them, and the counter is
    // stored before boot so that the first build reads it. No frames are stepped here, which
    // leaves room to add listeners and script failures.
    void start(int counter = 1) {
        write_files();
        plat::testing::HarnessOptions o;
        o.asset_root = root;
        h = std::make_unique<plat::testing::Harness>(
            [this](Engine& e) {
                auto& assets = e.service<plat::Assets>();
                assets.register_decoder<LG::Level>([this](const std::string& text, const std::string&) {
                    // The text is the file's content, a record number. at() throws for a number
                    // that is not in the table instead of adding an empty record.
                    return std::shared_ptr<const LG::Level>(records.at(std::stoi(text)));
                });
                install_templates(assets);
                if (extraInstall) extraInstall(assets);
                e.register_scene(0, [this](Engine& s) { build_scene(s); });
            },
            o);
        h->engine().prefs().set_int("GAME_LEVEL_CAL", counter);
        h->boot();
    }

    // Runs for the first load and for each reload, so every scene gets a fresh set of objects from
    // the current switches.
    void build_scene(Engine& e) {
        Object& game = e.create_object("LevelManagement");
        auto& lm = game.add<LevelManagement>();
        lm.prefabsData = catalogue;
        lm.totalLevelCount = totalLevelCount;
        lm.spawnSpecificLevel = spawnSpecificLevel;
        lm.Level = testLevel;
        if (authoredParent) lm.levelParent = e.create_object("--- Level ---").ref();
        Object& heroine = e.create_object("Heroine");
        heroine.add<ObstacleDetection>();
        Object& env = e.create_object("Environment");
        auto& pm = env.add<LG::EnvoirnmentPropManager>();
        pm.moveTimer = 1.5f;
        // Makes a named child of the environment object in the given state. Only sunny starts
        // active, so a test can tell when the build switches on the water.
        auto set = [&](const char* name, bool on) {
            Object& o = e.create_object(name, &env);
            o.set_active(on);
            return o.ref();
        };
        pm.sunny = set("sunny", true);
        pm.rainy = set("rainy", false);
        pm.night = set("night", false);
        pm.windy = set("windy", false);
        pm.water = set("water", false);
        pm.rugHidder = set("rugHidder", false);
        // The rug objects start inactive, and the manager is given their meshes, not the objects
        // themselves.
        auto rug = [&](const char* name) {
            Object& o = e.create_object(name, &env);
            o.set_active(false);
            return plat::Ref<plat::SkinnedMesh>(o.add<plat::SkinnedMesh>(1));
        };
        pm.goodRug = rug("goodRug");
        pm.badRug = rug("badRug");
        if (extraScene) extraScene(e);
    }

    Engine& engine() { return h->engine(); }
    plat::Assets& assets() { return engine().service<plat::Assets>(); }
    // Goes through the singleton each time, so it needs a started game and reaches the manager
    // currently registered, including after a reload.
    LevelManagement& lm() { return *LevelManagement::Instance(); }
    LG::EnvoirnmentPropManager& pm() { return *LG::EnvoirnmentPropManager::Instance(); }
    std::vector<std::string> data_requests() { return assets().requested(plat::AssetRequest::Kind::Data); }
    int counter() { return engine().prefs().get_int("GAME_LEVEL_CAL", 1); }
    void set_counter(int c) { engine().prefs().set_int("GAME_LEVEL_CAL", c); }
    // One frame is stepped so that the new scene is in place on return. Replays and promotions
    // have already announced their level by then, which is why tests can check the placed
    // obstacles straight away.
    void reload() {
        engine().load_scene(0);
        h->steps(1);
    }
    Object* root_named(const std::string& name) { return engine().find_by_name(name); }
    // A missing root counts as zero children, so a zero alone does not show that the root was
    // made.
    std::size_t children_of(const std::string& name) {
        Object* o = root_named(name);
        return o ? o->child_count() : 0;
    }
};

}  // namespace lgtest
