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

std::string Fixed(float v, int decimals = 1) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimals, static_cast<double>(v));
    return b;
}

struct Row {
    float z;
    float goodX, badX;
};

// Rows of two gates side by side, one good and one bad, in track order.
std::vector<Row> GateRows(const LG::Level& level) {
    std::map<float, std::vector<const LG::ObstacleData*>> byZ;
    for (const auto& o : level.obstacles)
        if (o.name != LG::ObstacleName::Cash && o.name != LG::ObstacleName::MovingCash) byZ[o.position.z].push_back(&o);
    std::vector<Row> rows;
    for (auto& [z, list] : byZ) {
        if (list.size() != 2) continue;
        const auto* a = list[0];
        const auto* b = list[1];
        if (a->value < b->value) std::swap(a, b);
        if (a->value <= 0 || b->value >= 0) continue;
        rows.push_back({z, a->position.x, b->position.x});
    }
    return rows;
}

// What a gate says on the track ("Date Dress"), as a player reads it.
std::string Caption(const ObstacleHandler& o) {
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

}  // namespace

DatingRunReport scripted_dating_run(plat::Engine& engine, std::ostream& out, const DatingRunScript& script) {
    DatingRunReport report;
    const double dt = 1.0 / script.fps;
    const long maxFrames = static_cast<long>(script.maxSeconds * script.fps);
    long frame = 0;
    auto& adScreen = engine.service<plat::sdk::AdScreen>();
    auto step = [&] {
        // A full-screen ad covers the app as on a phone: she runs on only once it has closed.
        if (auto covered = adScreen.covered_for()) engine.advance_real_time(*covered);
        engine.frame(dt);
        ++frame;
    };

    engine.prefs().set_int("GAME_LEVEL_CAL", 1);  // the Dating record
    engine.boot(0);
    auto lm = [] { return LG::LevelManagement::Instance(); };
    while (frame < maxFrames && !(lm() && lm()->levelCurrent && lm()->sceneLoaded)) step();
    if (!lm() || !lm()->levelCurrent) {
        out << "Dating run: the level did not load\n";
        return report;
    }
    step();
    step();

    auto& runner = MovementController::Instance().checked();
    auto& stats = StatsHandler::Instance().checked();
    auto& ui = UIManager::Instance().checked();
    auto& detection = ObstacleDetection::Instance().checked();
    plat::Object& heroine = runner.object();
    auto* steer = heroine.get<plat::DragSteer>();
    const LG::Level& level = *lm()->levelCurrent;
    const std::vector<Row> rows = GateRows(level);
    report.rowCount = static_cast<int>(rows.size());
    if (script.choices.size() > rows.size()) return report;  // the caller says so, in its own words
    out << "Dating run: \"" << level.LevelName << "\", " << rows.size() << " rows of gates, start health "
        << Fixed(stats.healthDefaultValue) << "\n";
    // Every line starts with where the heroine is, so the story reads in track order.
    auto at = [&]() -> std::ostream& { return out << "  z " << Fixed(heroine.position().z) << ": "; };

    // What the heroine takes, as the contact dispatcher sees it: the witness sits on
    // her root after the dispatcher, so each contact reaches it already handled.
    float health = stats.healthDefaultValue;
    std::string look = run::look_of(heroine).text();
    at() << "look: " << look << "\n";
    report.looks.push_back(look);
    // Tells the look when it differs from the one told last.
    auto lookChanged = [&] {
        std::string now = run::look_of(heroine).text();
        if (now == look) return false;
        look = now;
        at() << "look: " << look << "\n";
        report.looks.push_back(look);
        return true;
    };
    plat::Ref<ObstacleHandler> adGate;  // an ad gate whose rewarded ad is still open
    std::string adGateName, adGateCaption;
    float adGateZ = 0;
    int cashPicked = 0;
    auto& witness = heroine.add<ContactWitness>();
    witness.onContact = [&](plat::Object& other) {
        plat::Object* parent = other.parent();
        if (!parent || !parent->compare_tag("Obstacle")) return;
        ObstacleHandler* o = parent->get<ObstacleHandler>();
        if (!o) return;
        if (o->obstacleName == LG::ObstacleName::Cash) {
            // In cash, as the level's counter shows it once the pickup has flown there.
            ++report.cashPickups;
            cashPicked += ui.cashWithInLevel;
            at() << "cash picked up: " << ui.cashWithInLevel << " (" << cashPicked << " so far)\n";
            return;
        }
        DatingRunReport::Gate g{plat::name_of(o->obstacleName), Caption(*o), parent->position().z, health,
                                stats.healthDefaultValue,       {}};
        if (o->isAdBased) {
            auto ads = AdsManager::Instance();
            if (ads && ads->RewardCompleted) {
                at() << g.caption << " asks for a rewarded ad; the ad is showing\n";
                adGate = plat::Ref<ObstacleHandler>(o);
                adGateName = g.name;
                adGateCaption = g.caption;
                adGateZ = g.z;
            } else {
                at() << g.caption << " asks for a rewarded ad: "
                     << (g.healthAfter != g.healthBefore
                             ? "reward granted, health " + Fixed(g.healthBefore) + " -> " + Fixed(g.healthAfter)
                             : std::string("no ad to watch, so no reward"))
                     << "\n";
            }
        } else {
            at() << g.caption << ", health " << Fixed(g.healthBefore) << " -> " << Fixed(g.healthAfter) << "\n";
        }
        lookChanged();
        g.look = look;
        report.gates.push_back(g);
        health = stats.healthDefaultValue;
    };

    std::size_t next = 0;
    float lane = 0;

    // The splash screen covers the menu until it ends: the player presses play then.
    while (frame < maxFrames && !content::ui::ButtonDriver::level_built(engine)) step();
    content::ui::ButtonDriver buttons(engine);
    if (!buttons.press(content::ui::buttons::Play)) {
        out << "Dating run: the play button could not be pressed\n";
        return report;
    }
    const int counterAtStart = DataConstants::LevelCalculation();
    report.counterBefore = counterAtStart;
    health = stats.healthDefaultValue;
    int levelCash = 0;
    bool finished = false;
    bool walkedIn = false;
    int floorsUp = 0;

    while (frame < maxFrames) {
        // Steer for the next row of gates once the last one is behind her.
        if (next < rows.size() && heroine.position().z > (next == 0 ? -100.0f : rows[next - 1].z + 1.0f)) {
            char c = next < script.choices.size() ? script.choices[next] : 'G';
            lane = c == 'B' ? rows[next].badX : rows[next].goodX;
            report.path.push_back(lane);
            at() << "steering to x " << Fixed(lane, 2) << " for the " << (c == 'B' ? "bad" : "good") << " gate of row "
                 << next + 1 << " (at z " << Fixed(rows[next].z) << ")\n";
            ++next;
        }
        if (steer && !detection.finishHandled()) steer->drag_to_x(lane);

        step();

        if (adGate.ever_set() && !(AdsManager::Instance() && AdsManager::Instance()->RewardCompleted)) {
            // The ad manager keeps whether the settled ad earned its reward.
            const bool granted = AdsManager::Instance() && AdsManager::Instance()->_mostFrequentRewardWatched;
            at() << "the ad closed: "
                 << (granted ? "reward granted, health " + Fixed(health) + " -> " + Fixed(stats.healthDefaultValue)
                             : std::string("closed before the reward, so no reward"))
                 << "\n";
            if (granted) {
                // What the reward changed counts as the gate's: the game stood still while the ad showed.
                report.gates.push_back(
                    {adGateName + " reward", adGateCaption + " reward", adGateZ, health, stats.healthDefaultValue, {}});
                lookChanged();
                report.gates.back().look = look;
            }
            adGate = {};
            health = stats.healthDefaultValue;
        }
        // A change that no contact of this frame accounts for (a reward that arrived later).
        if (stats.healthDefaultValue != health) {
            at() << "health " << Fixed(health) << " -> " << Fixed(stats.healthDefaultValue) << "\n";
            health = stats.healthDefaultValue;
        }
        lookChanged();  // a change no contact of this frame accounts for (a reward that arrived later)
        if (Level01Ending* ending = DatingEnding()) {
            auto cameras = CameraHandler::Instance();
            if (!report.zoomed && cameras && cameras->level01EndingZoomIn->object().active_self()) {
                report.zoomed = true;
                report.zoomStepCount = ending->floorNo;
                report.zoomBeforeArrival = !report.reachedSpot;
                at() << "ending: the camera zooms in on the building (" << ending->floorNo
                     << (ending->floorNo == 1 ? " step" : " steps") << " counted)\n";
            }
            int up = 0;
            for (auto& f : ending->level01Floor) up += f && f->active_self() ? 1 : 0;
            if (up != floorsUp) {
                floorsUp = up;
                at() << "the building rises to " << up << (up == 1 ? " floor\n" : " floors\n");
            }
        }
        if (ui.UserInLevelCash != levelCash) {
            levelCash = ui.UserInLevelCash;
            at() << "the level's cash counter shows " << levelCash << "\n";
        }

        if (!finished && detection.finishHandled()) {
            finished = true;
            report.healthAtFinish = stats.healthDefaultValue;
            report.counterAfter = DataConstants::LevelCalculation();
            report.levelCashBanked = report.counterAfter != counterAtStart ? ui.UserInLevelCash : 0;
            at() << "finish line with health " << Fixed(report.healthAtFinish) << "; ";
            if (report.counterAfter == counterAtStart)
                out << "nothing banked\n";
            else if (engine.prefs().save_failed())
                out << "banked " << report.levelCashBanked << " cash, but the game could not save it\n";
            else
                out << "banked " << report.levelCashBanked << " cash (saved cash now " << DataConstants::UserCash()
                    << "), level counter " << counterAtStart << " -> " << report.counterAfter << "\n";
            at() << "ending: walking to the set's first point\n";
        }
        if (finished && !walkedIn && runner.endPoint02) {
            walkedIn = true;
            Level01Ending* ending = DatingEnding();
            for (std::size_t i = 0; ending && i < ending->level01PlayerPosition.size(); ++i)
                if (ending->level01PlayerPosition[i] == runner.endPoint02) report.finalSpot = static_cast<int>(i);
            static const char* kBoyfriends[] = {"the hobo", "the builder", "the rich boy"};
            at() << "ending: turning to the spot of floor " << report.finalSpot << " ("
                 << (report.finalSpot >= 0 && report.finalSpot < 3 ? kBoyfriends[report.finalSpot] : "?") << ")\n";
        }
        if (walkedIn && !report.reachedSpot && !runner.isMoving) {
            report.reachedSpot = true;
            plat::Vec3 p = heroine.position();
            at() << "ending: arrived by (" << Fixed(p.x, 2) << ", " << Fixed(p.y, 2) << ", " << Fixed(p.z, 2)
                 << "), stepping onto the spot\n";
        }
        if (ui.WinPanel->isActive || ui.FailPanel->isActive) {
            report.panel = ui.WinPanel->isActive ? "win" : "fail";
            const std::string& badge = ui.status ? ui.status->sprite : std::string();
            const char* rating = badge == ui.good  ? "good"
                                 : badge == ui.avg ? "average"
                                 : badge == ui.bad ? "bad"
                                                   : "no";
            plat::Vec3 p = heroine.position();
            at() << "the " << report.panel << " panel opens with a " << rating << " rating, the heroine at her spot ("
                 << Fixed(p.x, 2) << ", " << Fixed(p.y, 2) << ", " << Fixed(p.z, 2) << ")\n";
            break;
        }
    }
    witness.onContact = nullptr;
    if (report.panel.empty()) out << "no panel opened within " << script.maxSeconds << " s\n";
    return report;
}

}  // namespace content
