// The level-end interstitial in the real game, at each of its three places: on the
// win panel a second after it opens, at the finish line, and when the next level's
// loading screen with its MREC ends (only above the starting level there). The ad
// network shows it, the gap permitting; and the rewarded-ad buttons spin their
// loading icon when no ad is ready.
#include <gtest/gtest.h>

#include "monetisation/AB_TestValues.h"
#include "monetisation/AdsManager.h"
#include "monetisation/RewardedAdButton.h"
#include "platform/render/sprite_look.h"
#include "platform/sdk/journal.h"
#include "platform/ui/image.h"
#include "tests/interface/game_fixture.h"

namespace uitest {
namespace {

using VeldrinMonetization::AdsManagement::AdsManager;

class Placements : public Game {
protected:
    int Shown() {
        int n = 0;
        for (auto& c : h.engine().service<plat::sdk::Journal>().calls())
            n += c.call == "show" && c.args.value("format", "") == "Interstitial";
        return n;
    }
    // Wins the level at the counter with the gap over, and says where an
    // interstitial showed: at the finish line, on the win panel, or by the time the
    // next level's loading screen has ended.
    struct Seen {
        bool atFinish = false, onPanel = false, afterLoading = false;
    };
    Seen WinAt(int counter, InterstitialCallLocations place, int startingLevel) {
        Boot(counter);
        testsupport::NoRewardedAds(h);  // no rewarded ad restarts the gap meanwhile
        AB_TestValues::InterstitialCallLocation(place);
        AB_TestValues::InterstitialStartingLevel(startingLevel);
        Seen seen;
        const int before = Shown();
        Press(buttons::Play);
        AdsManager::Instance()->adsGapOver = true;
        Stats().healthDefaultValue = 80;
        plat::Object* line = h.engine().find_with_tag("Finish");
        plat::Object& heroine = MovementController::Instance()->object();
        heroine.set_position({0, heroine.position().y, line->position().z - 1.5f});
        h.run_until([&] { return Ui().WinPanel->isActive; }, 3000);
        seen.atFinish = Shown() > before;
        h.advance_game(Ui().WinPanel->openDelay + 1.1);
        seen.onPanel = Shown() > before && !seen.atFinish;
        h.advance_real(4);  // what showed closes
        AdsManager::Instance()->adsGapOver = true;
        const int beforeLoading = Shown();
        PressWhenShown(buttons::NoAdCash);
        RunUntilReload();  // the next level is built once its loading screen has ended
        seen.afterLoading = Shown() > beforeLoading;
        return seen;
    }
};

TEST_F(Placements, TheInterstitialShowsAtTheConfiguredPlace) {
    using P = InterstitialCallLocations;
    struct Case {
        P place;
        int counter, start;
        bool finish, panel, loading;
    } cases[] = {
        {P::WinPanelContinue, 2, 2, false, true, false},  {P::FinishLine, 2, 2, true, false, false},
        {P::AfterMrec, 2, 2, false, false, true},   // the counter is 3 by the next load: above 2
        {P::AfterMrec, 2, 3, false, false, false},  // 3 is not above 3
        {P::WinPanelContinue, 2, 4, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.place) * 100 + c.start);
        const Seen seen = WinAt(c.counter, c.place, c.start);
        EXPECT_EQ(seen.atFinish, c.finish);
        EXPECT_EQ(seen.onPanel, c.panel);
        EXPECT_EQ(seen.afterLoading, c.loading);
    }
}

TEST_F(Game, TheRewardedAdButtonsSpinTheirLoadingIconWhileNoAdIsReady) {
    Boot(2);
    testsupport::NoRewardedAds(h);
    ASSERT_TRUE(PlayToPanel(80));
    ASSERT_TRUE(PressWhenShown(buttons::AdCash));
    h.steps(1);
    auto* decoration = Driver().find(buttons::AdCash)->object().get<RewardedAdButton>();
    ASSERT_NE(decoration, nullptr);
    EXPECT_EQ(decoration->adIconImage->sprite, "AdLoadingIcon");
    auto& settings = *AdsManager::Instance()->adsSettings;
    EXPECT_EQ(settings.adLoadingIcon, "AdLoadingIcon");
    EXPECT_NE(h.engine().service<plat::SpriteBook>().find(settings.adLoadingIcon), nullptr)
        << "the loading icon has a look of its own";
}

}  // namespace
}  // namespace uitest
