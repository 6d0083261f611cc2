#pragma once
// The whole game scene on a scripted clock, booted at a chosen level record, with
// helpers to hand the heroine contacts, to watch the dispatcher's channels and to
// listen to the sound effects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/install.h"
#include "content/ui/button_driver.h"
#include "content/ui/button_names.h"
#include "framework/Data/DataConstants.h"
#include "framework/Sound/SoundManager.h"
#include "gameplay/AnimationHandler.h"
#include "gameplay/CameraHandler.h"
#include "gameplay/MovementController.h"
#include "gameplay/ObstacleDetection.h"
#include "gameplay/ObstacleHandler.h"
#include "gameplay/StatsHandler.h"
#include "interface/PanelManager.h"
#include "interface/UIManager.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/AB_TestValues.h"
#include "monetisation/AdsManager.h"
#include "monetisation/SplashScreenManager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "tests/support/scripted_ad_network.h"

namespace runtest {

namespace LG = KZ::Hypercasual::LevelGenerator;
using KZ::Hypercasual::Data::DataConstants;
using LG::LevelType;
using LG::ObstacleCategory;
using LG::ObstacleName;
using plat::Object;
using plat::Vec3;
using testsupport::ScriptedAdNetwork;
// The short names every suite of the run uses.
using N = ObstacleName;
using AH = AnimationHandler;

// Level records in life order: 1 Dating, 2 Wedding, 3 Maternity, 4 Baby, 5 Toddler, 6 Kid, 7 EarlyTeen, 8 Adult.
inline int RecordOf(LevelType t) {
    switch (t) {
        case LevelType::Kid: return 6;
        case LevelType::EarlyTeen: return 7;
        default: return static_cast<int>(t);
    }
}

class RunGame : public ::testing::Test {
protected:
    plat::testing::Harness h{content::install};

    // Set by suites whose every case must leave no error or warning line: a missing
    // reference or a refused parameter write would show only there.
    bool expectCleanLog = false;
    void TearDown() override {
        if (!expectCleanLog) return;
        for (const auto& t : h.log().texts(plat::LogLevel::Error)) ADD_FAILURE() << "error line: " << t;
        for (const auto& t : h.log().texts(plat::LogLevel::Warning)) ADD_FAILURE() << "warning line: " << t;
    }

    // Launches the game (again: a new process on the same install) at the level
    // of `type` and waits until the level is built and its starting health set.
    void Boot(LevelType type = LevelType::Dating) {
        h.engine().prefs().set_int("GAME_LEVEL_CAL", RecordOf(type));
        if (booted_)
            h.relaunch();
        else
            h.boot();
        booted_ = true;
        ASSERT_TRUE(h.run_until(
            [] {
                auto lm = LG::LevelManagement::Instance();
                return lm && lm->levelCurrent && lm->sceneLoaded;
            },
            600))
            << "the level was not built";
        h.steps(2);
        Ads();
    }

    enum class Panel { None, Win, Fail };
    Panel Opened() {
        if (Ui().WinPanel->isActive) return Panel::Win;
        if (Ui().FailPanel->isActive) return Panel::Fail;
        return Panel::None;
    }
    // Starts the run just before the finish line and plays the ending walk until a panel opens.
    bool RunIntoEnding(float health, int maxFrames = 3000) {
        Start();
        SetHealth(health);
        Object* line = FinishLine();
        if (!line) return false;
        plat::Vec3 p = line->position();
        Heroine().set_position({0, Heroine().position().y, p.z - 1.5f});
        return h.run_until([&] { return Opened() != Panel::None; }, maxFrames);
    }
    // The player presses play: the run starts.
    void Start() { ASSERT_TRUE(content::ui::ButtonDriver(h.engine()).press(content::ui::buttons::Play)); }

    MovementController& Runner() { return MovementController::Instance().checked(); }
    StatsHandler& Stats() { return StatsHandler::Instance().checked(); }
    ObstacleDetection& Detection() { return ObstacleDetection::Instance().checked(); }
    CameraHandler& Cameras() { return CameraHandler::Instance().checked(); }
    UIManager& Ui() { return UIManager::Instance().checked(); }
    AnimationHandler& Anim() { return *Runner().object().get_in_children<AnimationHandler>(true); }
    Object& Heroine() { return Runner().object(); }
    plat::Collider& TrashCollider() { return Runner().trashCollider.checked(); }
    plat::Collider& BodyCollider() { return Runner().CharacterController.checked(); }

    // The heroine's trash collider meets `trigger` (a collider's object).
    void Touch(Object& trigger, plat::Collider* with = nullptr) {
        auto* c = trigger.get<plat::Collider>();
        ASSERT_NE(c, nullptr) << trigger.name() << " has no collider";
        h.engine().service<plat::Physics>().simulate_enter(with ? *with : TrashCollider(), *c);
    }

    // A gate of our own: a root tagged "Obstacle" with its handler and a trigger child.
    ObstacleHandler& MakeObstacle(ObstacleName name, ObstacleCategory category, float value) {
        Object& root = h.engine().create_object(std::string(plat::name_of(name)));
        root.set_tag("Obstacle");
        auto& o = root.add<ObstacleHandler>();
        o.obstacleName = name;
        o.obstacleCategory = category;
        o.fillValue = value;
        Object& visual = h.engine().create_object("Visual", &root);
        h.engine().create_object("Frame", &visual);
        h.engine().create_object("Icon", &visual);
        h.engine().create_object("Label", &root);
        Object& trigger = h.engine().create_object("Trigger", &root);
        trigger.add<plat::BoxCollider>().set_trigger(true);
        return o;
    }
    void Touch(ObstacleHandler& o) { Touch(*o.object().find("Trigger")); }

    // The ad manager belongs to the monetisation part of the scene; the run only calls it.
    VeldrinMonetization::AdsManagement::AdsManager& Ads() {
        using VeldrinMonetization::AdsManagement::AdsManager;
        if (!AdsManager::Instance()) h.engine().create_object("AdsManager").add<AdsManager>();
        return AdsManager::Instance().checked();
    }

    // Rewarded ads on one network only, ready now: the one the settings put first
    // for rewarded ads, or the other one when `fallback` (the first then has none).
    // Its rewarded ads stay open until the test settles them.
    testsupport::ScriptedAdNetwork& AttachAdNetwork(bool fallback = false) {
        using Net = testsupport::ScriptedAdNetwork::Network;
        bool admobFirst = Ads().adsSettings->rewardedAdPriority == VeldrinMonetization::AdsManagement::AdSdkType::Admob;
        adNetwork_ =
            std::make_unique<testsupport::ScriptedAdNetwork>(h, (admobFirst != fallback) ? Net::First : Net::Mediation);
        adNetwork_->rewardedReady = true;
        return *adNetwork_;
    }
    std::unique_ptr<testsupport::ScriptedAdNetwork> adNetwork_;

    Object* FinishLine() { return h.engine().find_with_tag("Finish"); }
    void SetHealth(float v) { Stats().healthDefaultValue = v; }

    // Another level announced in this process, as the level cycle does.
    void Announce(LevelType type) {
        auto next = std::make_shared<LG::Level>();
        next->levelType = type;
        next->tracks.reset();
        auto lm = LG::LevelManagement::Instance();
        lm->levelCurrent = next;
        lm->OnLevelUpdated(*next);
    }

    // The source the sound manager plays for `type`; a kind the scene has no clip
    // for gets one, as a scene may author it. Sound is switched on, and the splash
    // screen, which keeps effects silent while it covers the first load, is waited out.
    plat::AudioSource& Sound(SoundType type) {
        Ui().soundAllowed = true;
        h.run_until([] { return !SplashScreenManager::isLoading; }, 900);
        SoundManager& sounds = SoundManager::Instance.get().checked();
        for (auto& row : sounds.soundDatas)
            if (row.soundType == type) return row.audioSource.checked();
        Object& o = h.engine().create_object(std::string(plat::name_of(type)), &sounds.object());
        auto& source = o.add<plat::AudioSource>(std::string(plat::name_of(type)), 1.0);
        sounds.soundDatas.push_back({type, &source});
        return source;
    }
    bool Playing(SoundType type) { return Sound(type).is_playing(); }

    // Every channel of the dispatcher writes "<channel>:<name>" into `events`;
    // spins write "spin:<0|1>", health changes "health:<value>".
    bool booted_ = false;

    std::vector<std::string> events;
    void WatchChannels() {
        auto& d = Detection();
        const std::pair<const char*, ObstacleDetection::Change ObstacleDetection::*> channels[] = {
            {"Dress", &ObstacleDetection::DressChanges},
            {"BabyDress", &ObstacleDetection::BabyDressChanges},
            {"BabyMomDress", &ObstacleDetection::BabyMomDressChanges},
            {"MaternityDress", &ObstacleDetection::MaternityDressChanges},
            {"ToddlerDress", &ObstacleDetection::ToddlerDressChanges},
            {"ToddlerMomDress", &ObstacleDetection::ToddlerMomDressChanges},
            {"KidDress", &ObstacleDetection::KidDressChanges},
            {"KidMomDress", &ObstacleDetection::KidMomDressChanges},
            {"EarlyTeenDress", &ObstacleDetection::EarlyTeenDressChanges},
            {"EarlyTeenMomDress", &ObstacleDetection::EarlyTeenMomDressChanges},
            {"AdultDress", &ObstacleDetection::AdultDressChanges},
            {"AdultMomDress", &ObstacleDetection::AdultMomDressChanges},
            {"Hair", &ObstacleDetection::HairChanges},
            {"Shoe", &ObstacleDetection::ShoeChanges},
            {"MakeOver", &ObstacleDetection::MakeOverChanges},
            {"Envoirnment", &ObstacleDetection::EnvoirnmentChanges},
            {"Rewarded", &ObstacleDetection::Rewarded},
            {"BabyAngel", &ObstacleDetection::BabyAngel},
        };
        for (auto [label, channel] : channels) {
            std::string l = label;
            (d.*channel).add([this, l](ObstacleName n) { events.push_back(l + ":" + std::string(plat::name_of(n))); });
        }
        Stats().spinWalk.add([this](int v) { events.push_back("spin:" + std::to_string(v)); });
        d.statChange.add([this](float v, bool) { events.push_back("health:" + Text(v)); });
    }
    static std::string Text(float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", static_cast<double>(v));
        return b;
    }
};

}  // namespace runtest
