/*
 * Builds a whole level scene in code and boots it in a harness, so that a test can step frames and
 * read the live components. The constructor writes a placeholder record file for level 1,
 * registers a decoder that answers with the in-memory record instead, and names build() as the
 * maker of scene 0. It returns once the level manager holds a level and two more frames have run,
 * so a test starts on a settled stage. The accessors look things up in the running scene by
 * singleton or by object name, which ties them to the names given in build(). The destructor reads
 * the log first, then drops the harness, then deletes the folder.
 */
#pragma once
// One level of a chosen stage with the real stage models and cameras: the level
// cycle serves a single record of that stage, and the heroine rig carries the
// runner's pivots and colliders, the health stat and the contact dispatcher that
// the character animation listens to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/scene/scene_parts.h"
#include "framework/Sound/SoundManager.h"
#include "gameplay/AnimationHandler.h"
#include "gameplay/CameraHandler.h"
#include "gameplay/Level01Ending.h"
#include "gameplay/Level02Ending.h"
#include "gameplay/Level03Ending.h"
#include "gameplay/Level04Ending.h"
#include "gameplay/Level05Ending.h"
#include "gameplay/Level06Ending.h"
#include "gameplay/Level07Ending.h"
#include "gameplay/Level08Ending.h"
#include "gameplay/MovementController.h"
#include "gameplay/ObstacleDetection.h"
#include "gameplay/StatsHandler.h"
#include "interface/GameplayPanel.h"
#include "interface/UIManager.h"
#include "interface/UpgradeCards.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "levelgen/LevelManagement.h"
#include "levelgen/LevelNumbering.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera_brain.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/testing/harness.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace stagetest {

namespace LG = KZ::Hypercasual::LevelGenerator;
using LG::LevelType;
using plat::Object;
using plat::Vec3;

// Handed to the harness as its frame length, so the two settling steps in the constructor cover
// 0.2 s, enough to pass the 0.1 s delay of the starting health.
inline constexpr double kFrame = 0.1;  // one frame of game time in these tests

// The decoder and the scene builder both capture `this`, so the object has to stay where it was
// made. The unique_ptr member and the declared destructor see to that: the struct can be neither
// copied nor moved.
struct StageRun {
    // Deleted with everything in it by the destructor, so it may only name the folder made by
    // mkdtemp.
    std::filesystem::path root;
    // Its fields are filled in before the harness boots, because the decoder hands out this object
    // as it stands.
    std::shared_ptr<LG::Level> record = std::make_shared<LG::Level>();
    std::unique_ptr<plat::testing::Harness> h;
    // A test that provokes warnings or errors on purpose sets this to false before the run ends.
    bool expectCleanLog = true;

    // `health` is passed on by value through both lambdas, since the scene builder can run again
    // on a later load, when this parameter is long gone.
    explicit StageRun(LevelType type, float health = 50) {
        // mkdtemp replaces the six X in place, so it needs a writable buffer; the unique name
        // keeps test processes running side by side out of each other's folders.
        std::string tmpl = (std::filesystem::temp_directory_path() / "milestones-stage-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary asset folder");
        root = tmpl;
        auto file = root / LG::LevelRecordAddress(1);
        // An ofstream does not create missing folders: without this the write below would fail
        // without a word.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the harness looks for it. Its content does not matter.
        std::ofstream(file) << 1;
        record->levelType = type;
        record->tracks.reset();  // nothing to build: the stage is what matters here
        record->LevelName = "Stage";

        plat::testing::HarnessOptions o;
        o.asset_root = root;
        o.real_dt = kFrame;
        h = std::make_unique<plat::testing::Harness>(
            [this, health](plat::Engine& e) {
                // Both arguments are ignored, so a level of any type can be served without writing
                // out its real file format.
                e.service<plat::Assets>().register_decoder<LG::Level>([this](const std::string&, const std::string&) {
                    return std::shared_ptr<const LG::Level>(record);
                });
                e.register_scene(0, [this, health](plat::Engine& s) { build(s, health); });
            },
            o);
        h->boot();
        // EXPECT and not ASSERT, because ASSERT returns from the function, which gtest does not
        // allow in a constructor. A level that fails to load is therefore reported while
        // construction goes on.
        EXPECT_TRUE(h->run_until([this] { return lm().levelCurrent != nullptr; }, 20));
        // The level's starting health (and its walk style) is set 0.1 s after the record arrives.
        h->steps(2);
    }
    ~StageRun() {
        // Every test here runs a complete scene: a missing reference or a refused
        // parameter write would only show up as a log line.
        if (expectCleanLog) {
            // ADD_FAILURE does not stop the function, so every line is listed and the cleanup
            // below still runs.
            for (const auto& t : h->log().texts(plat::LogLevel::Error)) ADD_FAILURE() << "error line: " << t;
            for (const auto& t : h->log().texts(plat::LogLevel::Warning)) ADD_FAILURE() << "warning line: " << t;
        }
        // The engine goes first, while the record and the asset folder it was given still exist.
        h.reset();
        std::error_code ec;
        // The error_code form reports a failed removal instead of throwing; an exception leaving a
        // destructor would end the whole test process.
        std::filesystem::remove_all(root, ec);
    }

    void build(plat::Engine& e, float health) {
        auto& lm = e.create_object("LevelManagement").add<LG::LevelManagement>();
        lm.prefabsData = std::make_shared<LG::PrefabsInfo>();
        // Matches the one record file the constructor writes, the one for level 1.
        lm.totalLevelCount = 1;

        Object& ui = e.create_object("UIManager");
        auto& uim = ui.add<UIManager>();
        uim.soundAllowed = true;
        Object& tutorial = e.create_object("TutorialText", &ui);
        ui.add<GameplayPanel>().TutorialText = tutorial.ref();
        // What the level start and the health bar write to.
        uim.mainMeun = e.create_object("MainMenu", &ui).ref();
        // The panel is the same object that carries UIManager, so deactivating the panel here
        // deactivates the manager's object as well.
        uim.gameplayPanel = ui.ref();
        uim.levelName = e.create_object("LevelName", &ui).add<plat::Text>();
        Object& bar = e.create_object("HealthBar", &ui);
        Object& track = e.create_object("Track", &bar);
        uim.fillImage = track.add<plat::Image>();
        uim.fillRT = e.create_object("Marker", &track).ref();
        uim.statusInfo = e.create_object("Status", &bar).add<plat::Text>();
        uim.upgradeCards = ui.add<UpgradeCards>();

        Object& sound = e.create_object("SoundManager");
        auto& sm = sound.add<SoundManager>();
        sm.musicAudioSource = sound.add<plat::AudioSource>();
        // Each source sits on an object named after its sound type, which is how playing() finds
        // it. Only these three types have one, so a test asking about another needs it added here.
        for (SoundType t : {SoundType::GoodSpin, SoundType::BadSpin, SoundType::Stumble}) {
            Object& src = e.create_object(std::string(plat::name_of(t)), &sound);
            sm.soundDatas.push_back({t, src.add<plat::AudioSource>(std::string(plat::name_of(t)), 1.0)});
        }

        e.create_object("StatsHandler").add<StatsHandler>().healthDefaultValue = health;
        auto& env = e.create_object("Environment").add<LG::EnvoirnmentPropManager>();
        env.water = e.create_object("water").ref();
        env.water->set_active(false);

        Object& heroine = e.create_object("Heroine");
        heroine.set_tag("Player");
        heroine.set_position({0, 0.5f, 0});
        // Created before the pivots so that it stays the first child; anim() also looks it up by
        // this name.
        Object& models = e.create_object("Models", &heroine);  // child 0
        heroine.add<plat::CharacterController>(0.4f, 1.8f);
        auto& runner = heroine.add<MovementController>();
        runner.trashCollider = heroine.add<plat::CapsuleCollider>(0.6f, 1.8f);
        // Offsets are local to the heroine, who stands at y 0.5: levlePivotGood at (1.2, 2, -3)
        // starts out at (1.2, 2.5, -3) in the world. No two pivots share an offset, so a position
        // read in a test points to a single pivot.
        auto pivot = [&](const char* name, Vec3 at) {
            Object& o = e.create_object(name, &heroine);
            o.set_local_position(at);
            return o.ref();
        };
        runner.levelPivot = pivot("levelPivot", {0, 1, 0});
        runner.levelPivotBad = pivot("levelPivotBad", {0.5f, 1, -1});
        runner.levelPivotAvg = pivot("levelPivotAvg", {0.8f, 1.5f, -2});
        runner.levlePivotGood = pivot("levlePivotGood", {1.2f, 2, -3});
        runner.level01EndingZoomInPivot = pivot("level01EndingZoomInPivot", {0, 1.5f, 1});
        runner.level02EndingZoomInPivot = pivot("level02EndingZoomInPivot", {-0.55f, 1.2f, 0});
        runner.level03EndingZoomInPivot = pivot("level03EndingZoomInPivot", {0, 1.5f, 2});
        runner.level04EndingZoomInPivot = pivot("level04EndingZoomInPivot", {0, 1.5f, 3});
        runner.level05ZoomInEndingPoint = pivot("level05ZoomInEndingPoint", {0, 1.5f, 4});
        runner.level08ZoomInEndingPoint = pivot("level08ZoomInEndingPoint", {0, 1.5f, 5});
        heroine.add<ObstacleDetection>();
        // Nothing else in build() adds the AnimationHandler that anim() reads from Models, so it
        // has to come from this call. In the same way add_cameras() supplies the Main Camera that
        // brain() looks for.
        content::scene::add_stage_models(e, models);

        content::scene::add_cameras(e);
        // The endings show the groom of the Dating choice on their first frame (EarlyTeen at creation).
        auto grooms = [&](Object& holder) {
            // Makes three inactive grooms under the given ending, in index order. Each call makes
            // its own set, so the endings do not share animators.
            std::vector<plat::Ref<plat::Animator>> out;
            for (int g = 0; g < 3; ++g) {
                Object& groom = e.create_object("Groom " + std::to_string(g), &holder);
                groom.set_active(false);
                out.push_back(groom.add<plat::Animator>());
            }
            return out;
        };
        auto point = [&](Object& parent, const char* name) { return e.create_object(name, &parent).ref(); };
        Object& dating = e.create_object("Level01Ending");
        auto& datingEnding = dating.add<Level01Ending>();
        datingEnding.builder = e.create_object("builder", &dating).add<plat::Animator>();
        datingEnding.richBoy = e.create_object("richBoy", &dating).add<plat::Animator>();
        datingEnding.hobboParticle = point(dating, "hobboParticle");
        datingEnding.builderParticle = point(dating, "builderParticle");
        datingEnding.richBoyParticle = point(dating, "richBoyParticle");
        Object& wedding = e.create_object("Level02Ending");
        auto& weddingEnding = wedding.add<Level02Ending>();
        weddingEnding.Groom = grooms(wedding);
        weddingEnding.priest = e.create_object("priest", &wedding).add<plat::Animator>();
        weddingEnding.pass = point(wedding, "pass");
        weddingEnding.normal = point(wedding, "normal");
        weddingEnding.fail = point(wedding, "fail");
        // One position for each of the three grooms; change both counts together.
        weddingEnding.groomPositon = {Vec3{}, Vec3{}, Vec3{}};
        for (const char* stage : {"Level03Ending", "Level04Ending", "Level05Ending"}) {
            Object& o = e.create_object(stage);
            // The name is turned into a std::string because comparing two `const char*` would
            // compare addresses, not text.
            if (std::string(stage) == "Level03Ending") o.add<Level03Ending>().endPoint = point(o, "endPoint");
            if (std::string(stage) == "Level04Ending") {
                auto& baby = o.add<Level04Ending>();
                baby.endPoint = point(o, "endPoint");
                baby.Groom = grooms(o);
            }
            if (std::string(stage) == "Level05Ending") {
                auto& toddler = o.add<Level05Ending>();
                toddler.endPoint = point(o, "endPoint");
                for (auto& g : grooms(o)) toddler.husband.push_back(g);
            }
        }
        // Returns the holder together with the camera, because the caller still has to add the
        // ending component to the holder and give it the camera. The camera starts inactive, so a
        // test can tell when it has been switched on.
        auto endingCamera = [&](const char* holder) {
            Object& o = e.create_object(holder);
            Object& cam = e.create_object("EndingCamera", &o);
            cam.add<plat::VirtualCamera>().priority = 20;
            cam.set_active(false);
            return std::pair<Object*, plat::Ref<Object>>{&o, cam.ref()};
        };
        auto [kidEnd, kidCam] = endingCamera("Level06Ending");
        auto& kidEnding = kidEnd->add<Level06Ending>();
        kidEnding.EndingCamera = kidCam;
        kidEnding.Groom = grooms(*kidEnd);
        auto [teenEnd, teenCam] = endingCamera("Level07Ending");
        auto& teenEnding = teenEnd->add<Level07Ending>();
        teenEnding.EndingCamera = teenCam;
        teenEnding.Groom = grooms(*teenEnd);
        e.create_object("Level08Ending").add<Level08Ending>();
    }

    plat::Engine& engine() { return h->engine(); }
    // This and the accessors below dereference without a check, so they are for use while the
    // scene is loaded. References kept from them do not survive a scene reload.
    LG::LevelManagement& lm() { return *LG::LevelManagement::Instance(); }
    AnimationHandler& anim() { return *engine().find_by_name("Models")->get<AnimationHandler>(); }
    CameraHandler& cams() { return *CameraHandler::Instance(); }
    StatsHandler& stats() { return *StatsHandler::Instance(); }
    MovementController& runner() { return *MovementController::Instance(); }
    ObstacleDetection& dispatch() { return *ObstacleDetection::Instance(); }
    plat::CameraBrain& brain() { return *engine().find_by_name("Main Camera")->get<plat::CameraBrain>(); }
    bool playing(SoundType t) {
        return engine().find_by_name(std::string(plat::name_of(t)))->get<plat::AudioSource>()->is_playing();
    }
    void step(int frames = 1) { h->steps(frames); }
    // Announces another level of this process, as the level cycle does.
    void announce(LevelType type) {
        // levelCurrent is set before OnLevelUpdated, so a listener that reads the manager finds
        // the same level it was told about. `record` is left alone: loading level 1 again would
        // bring back the type given to the constructor. No frame is run here, so the caller steps
        // for delayed effects.
        auto next = std::make_shared<LG::Level>();
        next->levelType = type;
        next->tracks.reset();
        lm().levelCurrent = next;
        lm().OnLevelUpdated(*next);
    }
};

}  // namespace stagetest
