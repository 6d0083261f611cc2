#include "app/player.h"

#include <algorithm>
#include <cmath>

#include "content/ui/button_names.h"
#include "framework/Data/DataConstants.h"
#include "gameplay/MovementController.h"
#include "gameplay/ObstacleDetection.h"
#include "gameplay/StatsHandler.h"
#include "interface/UIManager.h"
#include "levelgen/LevelManagement.h"
#include "platform/core/enum_names.h"
#include "platform/input/drag_steer.h"
#include "platform/scene/engine.h"

namespace app {

namespace {

namespace LG = KZ::Hypercasual::LevelGenerator;
namespace buttons = content::ui::buttons;
using content::ui::Screen;
using KZ::Hypercasual::Data::DataConstants;

constexpr double kSettle = 0.5;            // a person takes this long to look before pressing
constexpr double kMenuPatience = 10.0;     // real seconds to wait for the play button on a built level
constexpr double kRunPatience = 600.0;     // a run that has not reached the finish line by then never will
constexpr double kEndingPatience = 120.0;  // ... nor an ending that has opened no panel
constexpr double kPanelPatience = 60.0;    // ... nor a panel that offers nothing to press
constexpr double kLookEvery = 0.1;         // game seconds between looks down the track
constexpr const char* kCardsForCash[] = {buttons::HealthCardCash, buttons::CashCardCash, buttons::SpeedCardCash};
constexpr const char* kCardsForAd[] = {buttons::HealthCardAd, buttons::CashCardAd, buttons::SpeedCardAd};

// Card levels bought so far on the install, whether with cash or by an ad.
int card_levels() { return DataConstants::HealthLevel() + DataConstants::CashLevel() + DataConstants::SpeedLevel(); }

}  // namespace

Player::Player(plat::Engine& engine, PlayerSettings settings)
    : engine_(engine),
      settings_(settings),
      steering_(SteeringSettings{.skill = settings.skill, .adTaste = settings.adTaste, .seed = settings.seed}),
      buttons_(engine),
      rng_(settings.seed ^ 0x9e3779b97f4a7c15ull),
      cardLevels_(card_levels()),
      adsAtLastEnd_(ads_seen_so_far(engine)) {}

Player::~Player() = default;

double Player::waited() const { return engine_.time().real_time() - phaseSince_; }

bool Player::draw(double chance) { return std::uniform_real_distribution<double>(0, 1)(rng_) < chance; }

void Player::enter(Phase p) {
    phase_ = p;
    phaseSince_ = engine_.time().real_time();
}

void Player::act() {
    if (!stuck_.empty()) return;
    auto ui = UIManager::Instance();
    if (ui.get() != scene_.get()) {
        // A new scene: the level before it is over, and the next starts from its main menu.
        if (phase_ != Phase::Menu) finish_level();
        scene_ = ui;
        shopped_ = false;
        enter(Phase::Menu);
    }
    switch (phase_) {
        case Phase::Menu: on_menu(); break;
        case Phase::Running: steer(); break;
        case Phase::Ending: break;
        case Phase::Panel: on_panel(); break;
    }
}

void Player::watch() {
    if (!stuck_.empty() || phase_ == Phase::Menu) return;
    if (auto ui = UIManager::Instance()) current_.cash = std::max(current_.cash, ui->UserInLevelCash);
    const Screen screen = buttons_.screen();
    if (phase_ == Phase::Running) {
        auto detection = ObstacleDetection::Instance();
        if (detection && detection->finishHandled())
            enter(Phase::Ending);
        else if (waited() > kRunPatience)
            get_stuck("the run did not reach the finish line");
    } else if (phase_ == Phase::Ending) {
        if (screen == Screen::WinPanel || screen == Screen::FailPanel) {
            auto stats = StatsHandler::Instance();
            current_.health = stats ? stats->healthDefaultValue : 0;
            current_.result = screen == Screen::WinPanel ? "won" : "failed";
            // Where the needle is stopped, and which way out: drawn once per panel.
            pressAfter_ = kSettle + std::uniform_real_distribution<double>(0, 2.5)(rng_);
            choices_ = {.rewardByAd = draw(settings_.adTaste), .reviveByAd = draw(settings_.adTaste)};
            enter(Phase::Panel);
        } else if (waited() > kEndingPatience) {
            get_stuck("the level ended without a win or fail panel to go on from");
        }
    }
}

void Player::on_menu() {
    if (buttons_.screen() != Screen::MainMenu) {
        enter(Phase::Menu);  // patience counts from when the level is on show
        return;
    }
    if (waited() < kSettle) return;
    if (!shopped_ && settings_.buysCards) {
        // One upgrade card a visit: with cash when the saved cash pays for one,
        // now and then by watching an ad when it does not. The next press waits a frame.
        shopped_ = true;
        if (press_one_of(kCardsForCash)) return;
        if (draw(settings_.adTaste) && press_one_of(kCardsForAd)) return;
    }
    if (!buttons_.pressable(buttons::Play)) {
        if (waited() > kMenuPatience) get_stuck("the main menu shows no play button");
        return;
    }
    start_level();
}

bool Player::press_one_of(std::span<const char* const> names) {
    std::vector<const char*> shown;
    for (const char* name : names)
        if (buttons_.pressable(name)) shown.push_back(name);
    if (shown.empty()) return false;
    std::uniform_int_distribution<std::size_t> pick(0, shown.size() - 1);
    return buttons_.press(shown[pick(rng_)]);
}

void Player::start_level() {
    current_ = LevelRecord{};
    current_.counter = DataConstants::LevelCalculation();
    current_.stage = LG::LevelManagement::StageId();
    current_.stageType = plat::name_of(LG::LevelManagement::CurrentLevelType());
    current_.choices = -steering_.choices();
    current_.slips = -steering_.slips();
    // A card paid for by an ad is bought only once the ad has rewarded: count what the levels show.
    current_.cardsBought = card_levels() - cardLevels_;
    cardLevels_ = card_levels();
    savedBefore_ = DataConstants::UserCash();
    levelStart_ = engine_.time().game_time();
    steering_.new_level();
    view_.clear();
    lookedAt_ = -1;
    ++started_;
    buttons_.press(buttons::Play);
    enter(Phase::Running);
}

void Player::steer() {
    auto runner = MovementController::Instance();
    if (!runner) return;
    plat::Object& her = runner->object();
    auto* drag = her.get<plat::DragSteer>();
    if (!drag) return;
    if (!view_.taken_in()) view_.take_in(engine_, her);
    const plat::Vec3 at = her.position();
    const double now = engine_.time().game_time();
    if (lookedAt_ < 0 || now - lookedAt_ >= kLookEvery) {
        // Far enough ahead that the rows she reaches before the next look are in it.
        view_.look(at.z, 2 * steering_.look_ahead());
        lookedAt_ = now;
    }
    const float aim = steering_.aim(at.x, at.z, view_.reach(), view_.seen());
    const float next = steering_.drag_step(at.x, aim, static_cast<float>(engine_.time().delta()));
    if (next != at.x) drag->drag_to_x(next);
}

void Player::on_panel() {
    if (waited() < pressAfter_) return;
    const std::string pressed = buttons_.advance(choices_);
    if (!pressed.empty()) {
        phaseSince_ = engine_.time().real_time() - pressAfter_;  // patience starts again after a press
        return;
    }
    if (waited() > pressAfter_ + kPanelPatience)
        get_stuck(current_.result == "won" ? "the win panel offers no button to collect the reward and go on"
                                           : "the fail panel offers no button to replay or skip the level");
}

void Player::finish_level() {
    current_.savedCash = DataConstants::UserCash();
    // A failed level skipped by an ad banks its cash and moves the counter on.
    if (current_.result == "failed" && DataConstants::LevelCalculation() != current_.counter)
        current_.result = "skipped";
    const int banked = current_.result == "failed" ? 0 : current_.cash;
    current_.reward = std::max(0, current_.savedCash - savedBefore_ - banked);
    // What the game shows as saved is not on disk when its last write failed.
    current_.saveFailed = engine_.prefs().save_failed();
    current_.choices += steering_.choices();
    current_.slips += steering_.slips();
    current_.gameSeconds = engine_.time().game_time() - levelStart_;
    finished_ = current_;
}

void Player::get_stuck(std::string why) {
    if (phase_ == Phase::Panel) finish_level();
    stuck_ = std::move(why);
}

std::optional<LevelRecord> Player::take_finished() {
    if (finished_) {
        // Taken after the frame that opened the next scene, whose loading screen
        // shows the MREC of leaving the win panel: the ads of a level are those that
        // came up since the level before it ended, its menu's, its run's and its
        // panel's, so the levels' columns add up to the ads of the whole play.
        const AdsSeen seen = ads_seen_so_far(engine_);
        finished_->ads = seen - adsAtLastEnd_;
        adsAtLastEnd_ = seen;
        finished_->endFrame = engine_.frame_count();
    }
    return std::exchange(finished_, std::nullopt);
}

}  // namespace app
