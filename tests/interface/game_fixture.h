#pragma once
// The whole game on a scripted clock, played through its buttons: boot at a
// level counter, press what a player presses, walk the heroine into the finish
// line, and read what the panels, the store and the analytics back ends saw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/install.h"
#include "content/ui/button_driver.h"
#include "content/ui/button_names.h"
#include "framework/Data/DataConstants.h"
#include "gameplay/MovementController.h"
#include "gameplay/StatsHandler.h"
#include "interface/PanelManager.h"
#include "interface/UIManager.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/AB_TestValues.h"
#include "monetisation/AdsManager.h"
#include "monetisation/FirebaseManager.h"
#include "platform/scene/engine.h"
#include "platform/sdk/journal.h"
#include "platform/testing/harness.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/scripted_ad_network.h"

namespace uitest {

namespace LG = KZ::Hypercasual::LevelGenerator;
using KZ::Hypercasual::Data::DataConstants;
namespace buttons = content::ui::buttons;

class Game : public ::testing::Test {
protected:
    plat::testing::Harness h{content::install};

    // Launches the game (again: a new process on the same install) with the level
    // counter at `counter` and waits until the level is built and the analytics
    // back ends have started.
    void Boot(int counter = 1) {
        h.engine().prefs().set_int("GAME_LEVEL_CAL", counter);
        if (booted_)
            h.relaunch();
        else
            h.boot();
        booted_ = true;
        WaitForLevel();
        ASSERT_TRUE(
            h.run_until([] { return VeldrinMonetization::AdsManagement::FirebaseManager::hasInitialized.get(); }, 600));
    }
    // After a reload: until the new scene's level is built.
    void WaitForLevel() {
        ASSERT_TRUE(h.run_until([this] { return content::ui::ButtonDriver::level_built(h.engine()); }, 900))
            << "the level was not built";
        h.steps(2);
    }

    // Steps until the scene has been reloaded (the reload runs at the end of the
    // frame that asks for it), then until the new scene's level is built.
    bool RunUntilReload(int maxFrames = 900) {
        plat::Ref<UIManager> old = UIManager::Instance();
        if (!h.run_until([&] { return !old; }, maxFrames)) return false;
        WaitForLevel();
        return true;
    }

    content::ui::ButtonDriver Driver() { return content::ui::ButtonDriver(h.engine()); }
    bool Press(const char* name) { return Driver().press(name); }
    // Steps until the button can be pressed, then presses it.
    bool PressWhenShown(const char* name, int maxFrames = 600) {
        if (!h.run_until([&] { return Driver().pressable(name); }, maxFrames)) return false;
        return Press(name);
    }
    content::ui::Screen Screen() { return Driver().screen(); }
    // Every text a player can read now, wherever it stands.
    std::vector<std::string> ShownTexts() {
        std::vector<std::string> shown;
        for (plat::Object* root : h.engine().roots())
            for (plat::Text* t : root->get_all_in_children<plat::Text>())
                if (content::ui::shown(t->object())) shown.push_back(t->text());
        return shown;
    }
    // The sprite on a button's face (a toggle shows its setting).
    std::string Face(const char* name) { return Driver().find(name)->object().get<plat::Image>()->sprite; }

    // Presses play, puts the heroine just before the finish line with `health`,
    // and lets her run in and through the ending until a panel opens.
    bool PlayToPanel(float health, int maxFrames = 3000) {
        return Press(buttons::Play) && RunToPanel(health, maxFrames);
    }
    // The same for a run already started.
    bool RunToPanel(float health, int maxFrames = 3000) {
        Stats().healthDefaultValue = health;
        plat::Object* line = h.engine().find_with_tag("Finish");
        if (!line) return false;
        plat::Object& heroine = MovementController::Instance()->object();
        heroine.set_position({0, heroine.position().y, line->position().z - 1.5f});
        return h.run_until([&] { return Ui().WinPanel->isActive || Ui().FailPanel->isActive; }, maxFrames);
    }

    // Rewarded ads on the network first in line for them, ready now, and none on the
    // other; they stay open until the test settles them.
    testsupport::ScriptedAdNetwork& AttachAdNetwork() {
        using Net = testsupport::ScriptedAdNetwork::Network;
        bool admobFirst = Ads().adsSettings->rewardedAdPriority == VeldrinMonetization::AdsManagement::AdSdkType::Admob;
        adNetwork_ = std::make_unique<testsupport::ScriptedAdNetwork>(h, admobFirst ? Net::First : Net::Mediation);
        adNetwork_->rewardedReady = true;
        return *adNetwork_;
    }
    std::unique_ptr<testsupport::ScriptedAdNetwork> adNetwork_;

    // Events the second analytics back end received under `name`, all launches.
    int Events(const std::string& name) {
        int n = 0;
        for (auto& c : h.engine().service<plat::sdk::Journal>().calls())
            n += c.backend == "Firebase" && c.call == "log_event" && c.args["name"] == name;
        return n;
    }

    // A parameter of the last event of that name the second back end received; null when none.
    nlohmann::json LastEventParameter(const std::string& event, const std::string& parameter) {
        nlohmann::json found;
        for (auto& c : h.engine().service<plat::sdk::Journal>().calls()) {
            if (c.backend != "Firebase" || c.call != "log_event" || c.args["name"] != event) continue;
            found = nullptr;
            for (auto& p : c.args["parameters"])
                if (p["name"] == parameter) found = p["value"];
        }
        return found;
    }

    UIManager& Ui() { return UIManager::Instance().checked(); }
    StatsHandler& Stats() { return StatsHandler::Instance().checked(); }
    VeldrinMonetization::AdsManagement::AdsManager& Ads() {
        return VeldrinMonetization::AdsManagement::AdsManager::Instance().checked();
    }
    int Counter() { return DataConstants::LevelCalculation(); }
    int Cash() { return DataConstants::UserCash(); }
    std::string Text(const plat::Ref<plat::Text>& t) { return t->text(); }

private:
    bool booted_ = false;
};

}  // namespace uitest
