#include "app/player.h"

#include <algorithm>
#include <cmath>

#include "app/screen.h"
#include "framework/Data/DataConstants.h"
#include "gameplay/MovementController.h"
#include "gameplay/ObstacleDetection.h"
#include "gameplay/StatsHandler.h"
#include "interface/UIManager.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/AdsManager.h"
#include "monetisation/MrecLoadingScreen.h"
#include "monetisation/SplashScreenManager.h"
#include "platform/core/enum_names.h"
#include "platform/input/drag_steer.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"

namespace app {

namespace {

namespace LG = KZ::Hypercasual::LevelGenerator;
using KZ::Hypercasual::Data::DataConstants;
using VeldrinMonetization::AdsManagement::AdsManager;

constexpr double kSettle = 0.5;         // a person takes this long to look before pressing
constexpr double kQuiet = 3.0;          // an ending that stays still this long is over
constexpr double kWayOn = 5.0;          // how long the player looks for a button to go on
constexpr double kMenuPatience = 10.0;  // ... for the play button once the level is on show
constexpr double kRunPatience = 600.0;  // a run that has not reached the finish line by then never will
constexpr double kLookEvery = 0.1;      // seconds between looks down the track

// The level is on show: its track is built up to the finish line and no loading screen covers it.
bool level_on_show(plat::Engine& engine) {
    if (SplashScreenManager::isLoading.get() || MrecLoadingScreen::isLoading.get()) return false;
    auto lm = LG::LevelManagement::Instance();
    return lm && lm->levelCurrent && engine.find_with_tag("Finish");
}

// How far her colliders reach to either side of her.
float reach_of(plat::Object& her) {
    const float x = her.position().x;
    float reach = 0;
    for (auto* c : her.get_all_in_children<plat::Collider>()) {
        if (!c->enabled()) continue;
        plat::Aabb b = c->bounds();
        reach = std::max({reach, b.max.x - x, x - b.min.x});
    }
    return reach;
}

const char* panel_shown(plat::Engine& engine) {
    if (on_screen(engine.find_by_name("WinPanel"))) return "win";
    if (on_screen(engine.find_by_name("FailPanel"))) return "fail";
    return nullptr;
}

}  // namespace

Player::Player(plat::Engine& engine, PlayerSettings settings)
    : engine_(engine),
      settings_(settings),
      steering_(SteeringSettings{.skill = settings.skill, .seed = settings.seed}) {}

Player::~Player() {
    if (auto ads = AdsManager::Instance()) {
        ads->onRewardedDismiss.remove_owner(this);
        ads->onInterstitialDismiss.remove_owner(this);
    }
}

double Player::since(double t) const { return engine_.time().game_time() - t; }

void Player::act() {
    if (!stuck_.empty()) return;
    if (auto ads = AdsManager::Instance(); ads && !adsSubscribed_) {
        adsSubscribed_ = 1;
        ads->onRewardedDismiss.add([this] { ++current_.ads; }, this);
        ads->onInterstitialDismiss.add([this] { ++current_.ads; }, this);
    }
    auto ui = UIManager::Instance();
    if (ui.get() != scene_.get()) {
        // A new scene: the level before it is over, and the next starts from its main menu.
        if (phase_ != Phase::Menu) finish_level();
        scene_ = ui;
        phase_ = Phase::Menu;
        phaseSince_ = engine_.time().game_time();
    }
    switch (phase_) {
        case Phase::Menu: press_play(); break;
        case Phase::Running: steer(); break;
        case Phase::Ending: break;
        case Phase::Panel: look_for_a_way_on(); break;
    }
}

void Player::watch() {
    if (!stuck_.empty() || phase_ == Phase::Menu) return;
    if (auto ui = UIManager::Instance()) current_.cash = std::max(current_.cash, ui->UserInLevelCash);
    if (phase_ == Phase::Running) {
        auto detection = ObstacleDetection::Instance();
        if (detection && detection->finishHandled()) {
            phase_ = Phase::Ending;
            phaseSince_ = engine_.time().game_time();
            quietSince_ = -1;
        } else if (since(phaseSince_) > kRunPatience) {
            get_stuck("the run did not reach the finish line");
        }
    } else if (phase_ == Phase::Ending) {
        notice_level_end();
    }
}

void Player::press_play() {
    if (!scene_ || !level_on_show(engine_)) {
        phaseSince_ = engine_.time().game_time();
        return;
    }
    if (since(phaseSince_) < kSettle) return;
    plat::Button* play = button_for(engine_, {"PlayFadeInOut", "PlayGame"});
    if (!play) {
        if (since(phaseSince_) > kMenuPatience) get_stuck("the main menu shows no play button");
        return;
    }
    current_ = LevelRecord{};
    current_.counter = DataConstants::LevelCalculation();
    current_.stage = LG::LevelManagement::StageId();
    current_.stageType = plat::name_of(LG::LevelManagement::Instance()->levelCurrent->levelType);
    current_.choices = -steering_.choices();
    current_.slips = -steering_.slips();
    savedBefore_ = DataConstants::UserCash();
    levelStart_ = engine_.time().game_time();
    steering_.new_level();
    track_.clear();
    lookedAt_ = -1;
    ++started_;
    play->click();
    phase_ = Phase::Running;
    phaseSince_ = engine_.time().game_time();
}

void Player::steer() {
    auto runner = MovementController::Instance();
    if (!runner) return;
    plat::Object& her = runner->object();
    auto* drag = her.get<plat::DragSteer>();
    if (!drag) return;
    if (lookedAt_ < 0 || since(lookedAt_) >= kLookEvery) {
        track_ = look_at_track(engine_);
        lookedAt_ = engine_.time().game_time();
    }
    const plat::Vec3 at = her.position();
    const float aim = steering_.aim(at.x, at.z, reach_of(her), track_);
    const float next = steering_.drag_step(at.x, aim, static_cast<float>(engine_.time().delta()));
    if (next != at.x) drag->drag_to_x(next);
}

void Player::notice_level_end() {
    if (const char* panel = panel_shown(engine_)) {
        panel_ = panel;
    } else {
        // No panel (yet): the level is over once the heroine has come to rest in her ending.
        auto runner = MovementController::Instance();
        const bool still = runner && !runner->isMoving && !runner->hasMaternity && !runner->hasHoneymoon;
        if (!still) {
            quietSince_ = -1;
            return;
        }
        if (quietSince_ < 0) quietSince_ = engine_.time().game_time();
        if (since(quietSince_) < kQuiet) return;
        panel_.clear();
    }
    auto stats = StatsHandler::Instance();
    current_.health = stats ? stats->healthDefaultValue : 0;
    // The finish line banks a level that counts as won and moves the counter on.
    current_.result = DataConstants::LevelCalculation() != current_.counter ? "won" : "failed";
    phase_ = Phase::Panel;
    phaseSince_ = engine_.time().game_time();
}

void Player::look_for_a_way_on() {
    if (since(phaseSince_) < kWayOn) return;
    if (panel_ == "win")
        get_stuck("the win panel offers no button to collect the reward and go on");
    else if (panel_ == "fail")
        get_stuck("the fail panel offers no button to replay or skip the level");
    else
        get_stuck("the level ended without a win or fail panel to go on from");
}

void Player::finish_level() {
    current_.savedCash = DataConstants::UserCash();
    // What the game shows as saved is not on disk when its last write failed.
    current_.saveFailed = engine_.prefs().save_failed();
    const int banked = current_.result == "won" ? current_.cash : 0;
    current_.reward = std::max(0, current_.savedCash - savedBefore_ - banked);
    current_.choices += steering_.choices();
    current_.slips += steering_.slips();
    current_.gameSeconds = since(levelStart_);
    finished_ = current_;
}

void Player::get_stuck(std::string why) {
    if (phase_ == Phase::Panel) finish_level();
    stuck_ = std::move(why);
}

std::optional<LevelRecord> Player::take_finished() { return std::exchange(finished_, std::nullopt); }

}  // namespace app
