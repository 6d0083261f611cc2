#include "content/run/scripted_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>

#include "content/run/heroine_look.h"
#include "content/sign.h"
#include "content/ui/button_driver.h"
#include "content/ui/button_names.h"
#include "framework/Data/DataConstants.h"
#include "gameplay/CameraHandler.h"
#include "gameplay/Level01Ending.h"
#include "gameplay/MovementController.h"
#include "gameplay/ObstacleDetection.h"
#include "gameplay/ObstacleHandler.h"
#include "gameplay/StageEndings.h"
#include "gameplay/StatsHandler.h"
#include "interface/PanelManager.h"
#include "interface/UIManager.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/AdsManager.h"
#include "platform/core/enum_names.h"
#include "platform/input/drag_steer.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_screen.h"
#include "platform/ui/image.h"

namespace content {

namespace {

namespace LG = KZ::Hypercasual::LevelGenerator;
using KZ::Hypercasual::Data::DataConstants;
using VeldrinMonetization::AdsManagement::AdsManager;

// Rounds to a fixed number of decimals, one by default: 50 becomes "50.0". Text beyond 31
// characters is cut.
std::string Fixed(float v, int decimals = 1) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimals, static_cast<double>(v));
    return b;
}

// One choice on the track: its distance and the x of the good and the bad gate.
struct Row {
    float z;
    float goodX, badX;
};

// Rows of two gates side by side, one good and one bad, in track order.
std::vector<Row> GateRows(const LG::Level& level) {
    // Grouping is by exact z, so two gates form a row only if their z values are equal. The map's
    // ordering gives the rows in track order.
    std::map<float, std::vector<const LG::ObstacleData*>> byZ;
    for (const auto& o : level.obstacles)
        if (o.name != LG::ObstacleName::Cash && o.name != LG::ObstacleName::MovingCash) byZ[o.position.z].push_back(&o);
    std::vector<Row> rows;
    for (auto& [z, list] : byZ) {
        // A lone gate or a group of three or more offers no plain good or bad choice and is not
        // steered for.
        if (list.size() != 2) continue;
        const auto* a = list[0];
        const auto* b = list[1];
        // After the swap a holds the larger value, whichever side it stands on: -10 and 20 give a
        // = 20, b = -10. The next test then drops rows with two gains, two losses or a zero.
        if (a->value < b->value) std::swap(a, b);
        if (a->value <= 0 || b->value >= 0) continue;
        rows.push_back({z, a->position.x, b->position.x});
    }
    return rows;
}

// What a gate says on the track ("Date Dress"), as a player reads it.
std::string Caption(const ObstacleHandler& o) {
    // A sign with an empty label falls back to the obstacle's enum name, so the caption still
    // tells which gate it was.
    if (const Visual* sign = sign_of(o.object(), true); sign && !sign->label.empty()) return sign->label;
    return plat::name_of(o.obstacleName);
}

// The Dating level's ending, whose floors and steps the story tells; none before it is placed.
Level01Ending* DatingEnding() { return dynamic_cast<Level01Ending*>(StageEndings::Find(LG::LevelType::Dating)); }

// Sits on the heroine's root after the contact dispatcher and hands every contact,
// once handled, to the narration.
class ContactWitness : public plat::Component {
public:
    std::function<void(plat::Object&)> onContact;
    void on_trigger_contact(plat::Object& other) override {
        if (onContact) onContact(other);
    }
};

// The scripted Dating run, step by step as it plays: the level loads, the
// heroine is met, the player presses play, and every frame she is steered for
// the next row of gates while the story tells what happened: her gates and
// pickups (as the contact dispatcher saw them), an ad's outcome, the building,
// the level's cash, the finish line, the walk into the ending set, her arrival
// and the panel.
class DatingRun {
public:
    DatingRun(plat::Engine& engine, std::ostream& out, const DatingRunScript& script)
        : engine_(engine),
          out_(out),
          script_(script),
          dt_(1.0 / script.fps),
          maxFrames_(static_cast<long>(script.maxSeconds * script.fps)),
          adScreen_(engine.service<plat::sdk::AdScreen>()) {}
    ~DatingRun() {
        // The witness outlives the story on the heroine: it must not tell into it.
        if (witness_) witness_->onContact = nullptr;
    }
    DatingRun(const DatingRun&) = delete;
    DatingRun& operator=(const DatingRun&) = delete;

    DatingRunReport Play() {
        if (!LoadTheLevel() || !MeetTheHeroine()) return report_;
        WatchWhatSheTakes();
        if (!PressPlay()) return report_;
        while (frame_ < maxFrames_) {
            SteerForTheNextRow();
            Step();
            TellTheAdsOutcome();
            TellWhatNoContactAccountsFor();
            TellTheBuilding();
            TellTheLevelsCash();
            TellTheFinishLine();
            TellTheWalkIn();
            TellTheArrival();
            if (TellThePanel()) break;
        }
        witness_->onContact = nullptr;
        if (report_.panel.empty()) out_ << "no panel opened within " << script_.maxSeconds << " s\n";
        return report_;
    }

private:
    // One frame. A full-screen ad covers the app as on a phone: she runs on only once it has closed.
    void Step() {
        if (auto covered = adScreen_.covered_for()) engine_.advance_real_time(*covered);
        engine_.frame(dt_);
        ++frame_;
    }

    // Every line starts with where the heroine is, so the story reads in track order.
    std::ostream& At() { return out_ << "  z " << Fixed(heroine_->position().z) << ": "; }

    // Tells the look when it differs from the one told last.
    bool LookChanged() {
        std::string now = run::look_of(*heroine_).text();
        if (now == look_) return false;
        look_ = now;
        At() << "look: " << look_ << "\n";
        report_.looks.push_back(look_);
        return true;
    }

    // ---- before the run ----

    // Boots on the Dating record and waits until its level is built.
    bool LoadTheLevel() {
        engine_.prefs().set_int("GAME_LEVEL_CAL", 1);  // the Dating record
        engine_.boot(0);
        auto lm = [] { return LG::LevelManagement::Instance(); };
        while (frame_ < maxFrames_ && !(lm() && lm()->levelCurrent && lm()->sceneLoaded)) Step();
        if (!lm() || !lm()->levelCurrent) {
            out_ << "Dating run: the level did not load\n";
            return false;
        }
        Step();
        Step();
        return true;
    }

    // The level's rows of gates, the heroine and her starting look.
    bool MeetTheHeroine() {
        runner_ = &MovementController::Instance().checked();
        stats_ = &StatsHandler::Instance().checked();
        ui_ = &UIManager::Instance().checked();
        detection_ = &ObstacleDetection::Instance().checked();
        heroine_ = &runner_->object();
        steer_ = heroine_->get<plat::DragSteer>();
        const LG::Level& level = *LG::LevelManagement::Instance()->levelCurrent;
        rows_ = GateRows(level);
        report_.rowCount = static_cast<int>(rows_.size());
        if (script_.choices.size() > rows_.size()) return false;  // the caller says so, in its own words
        out_ << "Dating run: \"" << level.LevelName << "\", " << rows_.size() << " rows of gates, start health "
             << Fixed(stats_->healthDefaultValue) << "\n";
        health_ = stats_->healthDefaultValue;
        look_ = run::look_of(*heroine_).text();
        At() << "look: " << look_ << "\n";
        report_.looks.push_back(look_);
        return true;
    }

    // What the heroine takes, as the contact dispatcher sees it: the witness sits on
    // her root after the dispatcher, so each contact reaches it already handled.
    void WatchWhatSheTakes() {
        witness_ = plat::Ref<ContactWitness>(&heroine_->add<ContactWitness>());
        witness_->onContact = [this](plat::Object& other) { TellTheContact(other); };
    }

    void TellTheContact(plat::Object& other) {
        plat::Object* parent = other.parent();
        if (!parent || !parent->compare_tag("Obstacle")) return;
        ObstacleHandler* o = parent->get<ObstacleHandler>();
        if (!o) return;
        if (o->obstacleName == LG::ObstacleName::Cash) {
            // In cash, as the level's counter shows it once the pickup has flown there.
            ++report_.cashPickups;
            cashPicked_ += ui_->cashWithInLevel;
            At() << "cash picked up: " << ui_->cashWithInLevel << " (" << cashPicked_ << " so far)\n";
            return;
        }
        DatingRunReport::Gate g{plat::name_of(o->obstacleName), Caption(*o), parent->position().z, health_,
                                stats_->healthDefaultValue,     {}};
        if (o->isAdBased) {
            auto ads = AdsManager::Instance();
            if (ads && ads->RewardCompleted) {
                At() << g.caption << " asks for a rewarded ad; the ad is showing\n";
                adGate_ = plat::Ref<ObstacleHandler>(o);
                adGateName_ = g.name;
                adGateCaption_ = g.caption;
                adGateZ_ = g.z;
            } else {
                At() << g.caption << " asks for a rewarded ad: "
                     << (g.healthAfter != g.healthBefore
                             ? "reward granted, health " + Fixed(g.healthBefore) + " -> " + Fixed(g.healthAfter)
                             : std::string("no ad to watch, so no reward"))
                     << "\n";
            }
        } else {
            At() << g.caption << ", health " << Fixed(g.healthBefore) << " -> " << Fixed(g.healthAfter) << "\n";
        }
        LookChanged();
        g.look = look_;
        report_.gates.push_back(g);
        health_ = stats_->healthDefaultValue;
    }

    // The splash screen covers the menu until it ends: the player presses play then.
    bool PressPlay() {
        while (frame_ < maxFrames_ && !content::ui::ButtonDriver::level_built(engine_)) Step();
        content::ui::ButtonDriver buttons(engine_);
        if (!buttons.press(content::ui::buttons::Play)) {
            out_ << "Dating run: the play button could not be pressed\n";
            return false;
        }
        counterAtStart_ = DataConstants::LevelCalculation();
        report_.counterBefore = counterAtStart_;
        health_ = stats_->healthDefaultValue;
        return true;
    }

    // ---- every frame of the run ----

    // Steers for the next row of gates once the last one is behind her.
    void SteerForTheNextRow() {
        if (next_ < rows_.size() && heroine_->position().z > (next_ == 0 ? -100.0f : rows_[next_ - 1].z + 1.0f)) {
            char c = next_ < script_.choices.size() ? script_.choices[next_] : 'G';
            lane_ = c == 'B' ? rows_[next_].badX : rows_[next_].goodX;
            report_.path.push_back(lane_);
            At() << "steering to x " << Fixed(lane_, 2) << " for the " << (c == 'B' ? "bad" : "good") << " gate of row "
                 << next_ + 1 << " (at z " << Fixed(rows_[next_].z) << ")\n";
            ++next_;
        }
        if (steer_ && !detection_->finishHandled()) steer_->drag_to_x(lane_);
    }

    // The rewarded ad of an ad gate has closed.
    void TellTheAdsOutcome() {
        if (!adGate_.ever_set() || (AdsManager::Instance() && AdsManager::Instance()->RewardCompleted)) return;
        // The ad manager keeps whether the settled ad earned its reward.
        const bool granted = AdsManager::Instance() && AdsManager::Instance()->_mostFrequentRewardWatched;
        At() << "the ad closed: "
             << (granted ? "reward granted, health " + Fixed(health_) + " -> " + Fixed(stats_->healthDefaultValue)
                         : std::string("closed before the reward, so no reward"))
             << "\n";
        if (granted) {
            // What the reward changed counts as the gate's: the game stood still while the ad showed.
            report_.gates.push_back({adGateName_ + " reward",
                                     adGateCaption_ + " reward",
                                     adGateZ_,
                                     health_,
                                     stats_->healthDefaultValue,
                                     {}});
            LookChanged();
            report_.gates.back().look = look_;
        }
        adGate_ = {};
        health_ = stats_->healthDefaultValue;
    }

    // A change of health or look that no contact of this frame accounts for (a reward that arrived later).
    void TellWhatNoContactAccountsFor() {
        if (stats_->healthDefaultValue != health_) {
            At() << "health " << Fixed(health_) << " -> " << Fixed(stats_->healthDefaultValue) << "\n";
            health_ = stats_->healthDefaultValue;
        }
        LookChanged();
    }

    // The Dating building: the zoom on it and the floors risen.
    void TellTheBuilding() {
        Level01Ending* ending = DatingEnding();
        if (!ending) return;
        auto cameras = CameraHandler::Instance();
        if (!report_.zoomed && cameras && cameras->level01EndingZoomIn->object().active_self()) {
            report_.zoomed = true;
            report_.zoomStepCount = ending->floorNo;
            report_.zoomBeforeArrival = !report_.reachedSpot;
            At() << "ending: the camera zooms in on the building (" << ending->floorNo
                 << (ending->floorNo == 1 ? " step" : " steps") << " counted)\n";
        }
        int up = 0;
        for (auto& f : ending->level01Floor) up += f && f->active_self() ? 1 : 0;
        if (up != floorsUp_) {
            floorsUp_ = up;
            At() << "the building rises to " << up << (up == 1 ? " floor\n" : " floors\n");
        }
    }

    void TellTheLevelsCash() {
        if (ui_->UserInLevelCash == levelCash_) return;
        levelCash_ = ui_->UserInLevelCash;
        At() << "the level's cash counter shows " << levelCash_ << "\n";
    }

    // The finish line and what it banked.
    void TellTheFinishLine() {
        if (finished_ || !detection_->finishHandled()) return;
        finished_ = true;
        report_.healthAtFinish = stats_->healthDefaultValue;
        report_.counterAfter = DataConstants::LevelCalculation();
        report_.levelCashBanked = report_.counterAfter != counterAtStart_ ? ui_->UserInLevelCash : 0;
        At() << "finish line with health " << Fixed(report_.healthAtFinish) << "; ";
        if (report_.counterAfter == counterAtStart_)
            out_ << "nothing banked\n";
        else if (engine_.prefs().save_failed())
            out_ << "banked " << report_.levelCashBanked << " cash, but the game could not save it\n";
        else
            out_ << "banked " << report_.levelCashBanked << " cash (saved cash now " << DataConstants::UserCash()
                 << "), level counter " << counterAtStart_ << " -> " << report_.counterAfter << "\n";
        At() << "ending: walking to the set's first point\n";
    }

    // The walk turns from the set's first point to the spot of the floor reached.
    void TellTheWalkIn() {
        if (!finished_ || walkedIn_ || !runner_->endPoint02) return;
        walkedIn_ = true;
        Level01Ending* ending = DatingEnding();
        for (std::size_t i = 0; ending && i < ending->level01PlayerPosition.size(); ++i)
            if (ending->level01PlayerPosition[i] == runner_->endPoint02) report_.finalSpot = static_cast<int>(i);
        static const char* kBoyfriends[] = {"the hobo", "the builder", "the rich boy"};
        At() << "ending: turning to the spot of floor " << report_.finalSpot << " ("
             << (report_.finalSpot >= 0 && report_.finalSpot < 3 ? kBoyfriends[report_.finalSpot] : "?") << ")\n";
    }

    void TellTheArrival() {
        if (!walkedIn_ || report_.reachedSpot || runner_->isMoving) return;
        report_.reachedSpot = true;
        plat::Vec3 p = heroine_->position();
        At() << "ending: arrived by (" << Fixed(p.x, 2) << ", " << Fixed(p.y, 2) << ", " << Fixed(p.z, 2)
             << "), stepping onto the spot\n";
    }

    // True once the win or the fail panel has opened, with its rating.
    bool TellThePanel() {
        if (!ui_->WinPanel->isActive && !ui_->FailPanel->isActive) return false;
        report_.panel = ui_->WinPanel->isActive ? "win" : "fail";
        const std::string& badge = ui_->status ? ui_->status->sprite : std::string();
        const char* rating = badge == ui_->good  ? "good"
                             : badge == ui_->avg ? "average"
                             : badge == ui_->bad ? "bad"
                                                 : "no";
        plat::Vec3 p = heroine_->position();
        At() << "the " << report_.panel << " panel opens with a " << rating << " rating, the heroine at her spot ("
             << Fixed(p.x, 2) << ", " << Fixed(p.y, 2) << ", " << Fixed(p.z, 2) << ")\n";
        return true;
    }

    plat::Engine& engine_;
    std::ostream& out_;
    const DatingRunScript& script_;
    DatingRunReport report_;
    const double dt_;
    const long maxFrames_;
    long frame_ = 0;
    plat::sdk::AdScreen& adScreen_;

    MovementController* runner_ = nullptr;
    StatsHandler* stats_ = nullptr;
    UIManager* ui_ = nullptr;
    ObstacleDetection* detection_ = nullptr;
    plat::Object* heroine_ = nullptr;
    plat::DragSteer* steer_ = nullptr;
    std::vector<Row> rows_;
    plat::Ref<ContactWitness> witness_;

    float health_ = 0;                   // as last told
    std::string look_;                   // as last told
    plat::Ref<ObstacleHandler> adGate_;  // an ad gate whose rewarded ad is still open
    std::string adGateName_, adGateCaption_;
    float adGateZ_ = 0;
    int cashPicked_ = 0;
    std::size_t next_ = 0;  // the next row of gates to steer for
    float lane_ = 0;
    int counterAtStart_ = 0;
    int levelCash_ = 0;
    bool finished_ = false;
    bool walkedIn_ = false;
    int floorsUp_ = 0;
};

}  // namespace

DatingRunReport scripted_dating_run(plat::Engine& engine, std::ostream& out, const DatingRunScript& script) {
    return DatingRun(engine, out, script).Play();
}

}  // namespace content
