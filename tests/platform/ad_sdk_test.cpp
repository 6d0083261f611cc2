// The simulated ad-network, consent and mediation services: what they answer and
// when, how a shown ad plays out (stand-in, app pause, events in order), the
// scripts that change it, and that every callback reaches the main thread in a
// later services phase.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdk/app_preferences.h"
#include "platform/sdk/consent.h"
#include "platform/sdk/deliveries.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/mediation.h"
#include "platform/sdk/sdk_services.h"
#include "platform/testing/harness.h"

namespace {

using plat::sdk::AdFormat;
using plat::sdk::AdSize;
using plat::sdk::FullScreenAd;

// Exercises the simulated ad services through a booted harness, with no game code on top. The
// tests script an answer, make a call, check that nothing has come back inside that call, then
// advance steps or real time and check what arrived. Callbacks wait in a queue until a later
// services phase, so an assertion placed before the next step sees the state without them. Ad
// events and the app's pause and resume are written as text into one shared list, which lets a
// single comparison check their order against each other.
struct PauseLog : plat::Component {
    std::vector<std::string>* out = nullptr;
    void on_app_pause(bool paused) override { out->push_back(paused ? "pause" : "resume"); }
};

class AdSdk : public ::testing::Test {
protected:
    // Declared before the harness because the scene hands its address to PauseLog: members are
    // destroyed in reverse order, so the list outlives the engine that writes to it.
    std::vector<std::string> events;
    plat::testing::Harness h{[this](plat::Engine& e) {
        plat::sdk::install_services(e);
        e.register_scene(
            0, [this](plat::Engine& engine) { engine.create_object("Pauses").add<PauseLog>().out = &events; });
    }};
    void SetUp() override { h.boot(); }
    plat::sdk::SimAdNetwork& net() { return h.engine().service<plat::sdk::SimAdNetwork>(); }
    plat::sdk::SimMediation& med() { return h.engine().service<plat::sdk::SimMediation>(); }
    plat::sdk::SimConsent& consent() { return h.engine().service<plat::sdk::SimConsent>(); }
    plat::sdk::AdScreen& screen() { return h.engine().service<plat::sdk::AdScreen>(); }
    int journal_count(const std::string& backend, const std::string& call) {
        int n = 0;
        for (auto& c : h.engine().service<plat::sdk::Journal>().calls()) n += c.backend == backend && c.call == call;
        return n;
    }
    // Loads one ad of `format` and steps until it is answered.
    std::shared_ptr<FullScreenAd> Loaded(AdFormat format, const std::string& unit = "u1") {
        std::shared_ptr<FullScreenAd> got;
        net().load(format, unit, {}, [&](std::shared_ptr<FullScreenAd> ad, auto) { got = std::move(ad); });
        // A load answered with an error leaves got null, so the wait then runs to its limit of 120
        // and the caller receives null.
        h.run_until([&] { return got != nullptr; }, 120);
        return got;
    }
    // Subscribe before calling show, or early events are missed. Payments are recorded in micros,
    // as in "paid 1500".
    void Watch(FullScreenAd& ad) {
        ad.opened.add([this] { events.push_back("opened"); });
        ad.paid.add(
            [this](const plat::sdk::AdValue& v) { events.push_back("paid " + std::to_string(v.value_micros)); });
        ad.closed.add([this] { events.push_back("closed"); });
        ad.failed_to_show.add([this](const plat::sdk::LoadError& e) { events.push_back("failed: " + e.message); });
    }
};

TEST_F(AdSdk, ACallbackHandedInFromAnotherThreadRunsOnTheMainThreadInTheNextServicesPhase) {
    auto& d = h.engine().service<plat::sdk::Deliveries>();
    const auto main = std::this_thread::get_id();
    std::thread::id ran_on;
    std::thread sdk_thread([&] { d.post_from_any_thread([&] { ran_on = std::this_thread::get_id(); }); });
    // Joining first proves that the callback has been posted, so the empty id checked next means
    // it is waiting, not that the thread was late.
    sdk_thread.join();
    EXPECT_EQ(ran_on, std::thread::id());
    h.steps(1);
    EXPECT_EQ(ran_on, main);

    // The first network's executor takes work from any thread too, in posting order.
    std::vector<int> order;
    std::thread other([&] {
        net().post_to_main_thread([&] { order.push_back(1); });
        net().post_to_main_thread([&] { order.push_back(2); });
    });
    other.join();
    EXPECT_TRUE(order.empty());
    h.steps(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(AdSdk, LoadsAnswerAfterTheirLatencyAsScripted) {
    net().on_load(AdFormat::Interstitial).fails("Network error", 0.2).times(1);
    // "bad" matches both rules and takes this one, which leaves the one-use rule above unspent.
    // The first "u1" load then uses that up, and the second gets the default fill.
    net().on_load(AdFormat::Interstitial, "bad").fails("No fill", 0.1);  // the later rule wins for its unit
    struct Case {
        const char* unit;
        bool fills;
        std::string error;
    };
    const Case cases[] = {
        {"bad", false, "No fill"},       // the unit's rule
        {"u1", false, "Network error"},  // the one-use rule, spent now
        {"u1", true, ""},                // the default again
    };
    for (const Case& c : cases) {
        std::optional<bool> filled;
        std::string error;
        // The optional separates no answer yet from an answer without an ad. The check right after
        // the call therefore asks whether there was an answer, not what it was.
        net().load(AdFormat::Interstitial, c.unit, {}, [&](std::shared_ptr<FullScreenAd> ad, auto err) {
            filled = ad != nullptr;
            if (err) error = err->message;
        });
        EXPECT_FALSE(filled) << "never inside the call";
        h.run_until([&] { return filled.has_value(); }, 120);
        EXPECT_EQ(filled, c.fills) << c.unit;
        EXPECT_EQ(error, c.error) << c.unit;
    }
}

TEST_F(AdSdk, ARewardedAdPlaysItsTimelineBehindAStandInWithTheAppPausedAroundIt) {
    auto ad = Loaded(AdFormat::Rewarded);
    ASSERT_TRUE(ad && ad->can_show());
    Watch(*ad);
    ad->show([this] { events.push_back("reward"); });
    ASSERT_EQ(screen().showing().size(), 1u);
    EXPECT_TRUE(screen().covered());
    EXPECT_EQ(screen().showing()[0].length, 5.0);
    EXPECT_TRUE(h.log().contains("[stand-in ad] Admob Rewarded u1 on screen for 5.0 s"));
    // Slightly longer than the ad's 5.0 s, so that the closing events and the resume after them
    // are also delivered.
    h.advance_real(5.2);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "pause", "paid 1500", "reward", "closed", "resume"}));
    EXPECT_FALSE(screen().covered());

    // Shown once only: a second show fails, delivered like any event.
    events.clear();
    ad->show();
    EXPECT_TRUE(events.empty());
    h.steps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"failed: The ad has already been shown"}));
}

TEST_F(AdSdk, AScriptedShowFailsOrStaysOpenUntilClosedAndADestroyedAdSaysNothingMore) {
    net().on_show(AdFormat::AppOpen).fails("Ad expired").times(1);
    auto failing = Loaded(AdFormat::AppOpen);
    Watch(*failing);
    failing->show();
    h.steps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"failed: Ad expired"}));
    EXPECT_TRUE(screen().showing().empty());

    events.clear();
    // Without a use limit this rule also covers the "u2" ad further down. Unpaid keeps a payment
    // entry out of the expected lists.
    net().on_show(AdFormat::Interstitial).stays_open().unpaid();
    auto held = Loaded(AdFormat::Interstitial);
    Watch(*held);
    held->show();
    // Far longer than a normal showing, so the missing "closed" comes from the script and not from
    // stopping too early.
    h.advance_real(30);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "pause"}));
    EXPECT_TRUE(net().close_showing(AdFormat::Interstitial));
    h.steps(2);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "pause", "closed", "resume"}));

    events.clear();
    auto dropped = Loaded(AdFormat::Interstitial, "u2");
    Watch(*dropped);
    dropped->show();
    dropped->destroy();
    h.advance_real(4);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(screen().showing().empty());
}

TEST_F(AdSdk, ABannerViewShowsWhatItLoadedOnlyOnceShownAndPaysOncePerLoad) {
    auto view = net().create_banner_view("b1", net().anchored_adaptive_banner_size(320), plat::sdk::AdPosition::Bottom);
    int loaded = 0, paid = 0;
    view->loaded.add([&] { ++loaded; });
    view->paid.add([&](const plat::sdk::AdValue&) { ++paid; });
    view->load({});
    h.advance_real(1);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(screen().showing().empty()) << "a new view is hidden";
    view->show();
    EXPECT_EQ(screen().showing().size(), 1u);
    // Hiding and showing again reuses the same loaded ad, so it must not count as a second paid
    // impression.
    view->hide();
    view->show();
    h.advance_real(1);
    EXPECT_EQ(paid, 1);

    // A view destroyed while loading takes no late answer.
    view->load({});
    // The request is still pending here. The count staying at 1 shows that its answer was
    // discarded.
    view->destroy();
    h.advance_real(1);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(screen().showing().empty());
}

TEST_F(AdSdk, AdaptiveBannerSizesFollowTheWidthAsked) {
    h.engine().service<plat::Device>().set_screen({1080, 2400, 2300, 2.75f});
    // A width given outright is used as it is, whatever the screen. The full width is derived from
    // the device instead: 1080 / 2.75 is 392.7, rounded to 393.
    EXPECT_EQ(net().anchored_adaptive_banner_size(320), (AdSize{320, 50}));
    EXPECT_EQ(net().anchored_adaptive_banner_size(AdSize::kFullWidth), (AdSize{393, 59}));  // 1080 px / 2.75
}

TEST_F(AdSdk, TheConsentFormWritesTheFrameworkValuesAndIsNotShownAgainAfterAnAnswer) {
    std::vector<std::string> answers;
    auto note = [&](const char* what) {
        // The returned callback runs after note has returned, so it holds its own copy of the
        // label; answers lives in the test body and can be held by reference.
        return [&answers, what](std::optional<plat::sdk::ConsentError> e) {
            answers.push_back(std::string(what) + (e ? ": " + e->message : ""));
        };
    };
    consent().update_consent_info({}, note("info"));
    h.advance_real(0.5);
    // Learning that consent is needed does not grant it: ads stay barred until the form has been
    // answered.
    EXPECT_EQ(consent().status(), plat::sdk::ConsentState::Needed);
    EXPECT_FALSE(consent().can_request_ads());
    consent().load_and_show_form_if_required(note("form"));
    h.advance_real(0.5);
    EXPECT_EQ(answers, (std::vector<std::string>{"info", "form"}));
    EXPECT_EQ(consent().status(), plat::sdk::ConsentState::Given);
    EXPECT_TRUE(consent().can_request_ads());
    auto& prefs = plat::sdk::app_preferences(h.engine());
    EXPECT_EQ(prefs.get_string("IABTCF_PurposeConsents"), "11111111111");
    EXPECT_EQ(prefs.get_int("IABTCF_gdprApplies"), 1);
    EXPECT_EQ(net().preference_int("IABTCF_gdprApplies"), 1) << "the ad network's reader sees them";

    // The next launch remembers the answer: no form, ads allowed at once.
    h.relaunch();
    consent().update_consent_info({}, note("info"));
    // Called without waiting for the information update, which works here because the earlier
    // answer was kept across the relaunch.
    consent().load_and_show_form_if_required(note("form"));
    h.advance_real(0.5);
    EXPECT_EQ(consent().status(), plat::sdk::ConsentState::Given);
    EXPECT_TRUE(consent().can_request_ads());
    // One call from each launch. The journal records the request even when no form has to appear,
    // so this counts calls and not forms.
    EXPECT_EQ(journal_count("Consent", "load_and_show_form"), 2);

    // An information error is handed back as it came.
    consent().script().info_error = plat::sdk::ConsentError{3, "Offline"};
    answers.clear();
    consent().update_consent_info({}, note("info"));
    h.advance_real(0.5);
    EXPECT_EQ(answers, (std::vector<std::string>{"info: Offline"}));
}

TEST_F(AdSdk, TheMediationStartsLoadsAndShowsAndFailsToShowWhatIsNotReady) {
    std::vector<std::string> got;
    auto& ev = med().events(AdFormat::Rewarded);
    for (int subscriber = 0; subscriber < 2; ++subscriber)
        ev.displayed.add([&, subscriber](const std::string& u, const auto&) {
            got.push_back("displayed " + u + " by " + std::to_string(subscriber));
        });
    ev.display_failed.add(
        [&](const std::string& u, const auto& e, const auto&) { got.push_back("failed " + u + ": " + e.message); });
    ev.reward_received.add([&](const std::string&, const auto&) { got.push_back("reward"); });
    ev.revenue_paid.add([&](const std::string&, const plat::sdk::MediationAdInfo& i) {
        // std::to_string writes six decimals, so 0.0015 becomes "0.001500", and its first six
        // characters are "0.0015".
        got.push_back("paid " + i.network_name + " " + std::to_string(i.revenue).substr(0, 6));
    });
    ev.hidden.add([&](const std::string&, const auto&) { got.push_back("hidden"); });
    med().on_load(AdFormat::Rewarded).network("NetB");

    med().initialize();
    EXPECT_FALSE(med().is_initialized());
    h.advance_real(0.6);
    EXPECT_TRUE(med().is_initialized());
    // Showing an ad that is not loaded is not refused in the call itself; the failure comes as an
    // event one step later.
    med().show(AdFormat::Rewarded, "r1");  // not loaded
    h.steps(1);
    EXPECT_EQ(got, (std::vector<std::string>{"failed r1: The ad is not ready"}));

    got.clear();
    med().load(AdFormat::Rewarded, "r1");
    h.advance_real(0.6);
    ASSERT_TRUE(med().is_ready(AdFormat::Rewarded, "r1"));
    med().show(AdFormat::Rewarded, "r1");
    // Showing uses up the loaded ad at once, so another show would need another load.
    EXPECT_FALSE(med().is_ready(AdFormat::Rewarded, "r1"));
    h.advance_real(5.2);
    EXPECT_EQ(got, (std::vector<std::string>{"displayed r1 by 0", "displayed r1 by 1", "paid NetB 0.0015", "reward",
                                             "hidden"}));
}

TEST_F(AdSdk, AMediationBannerWithoutFillIsAskedForAgainAfterAWhile) {
    // The first two requests fail and the third falls back to the default, which fills.
    med().on_load(AdFormat::Banner).fails("No fill", 0.1).times(2);
    int failures = 0;
    med().events(AdFormat::Banner).load_failed.add([&](const std::string&, const auto&) { ++failures; });
    med().create_banner("mb", plat::sdk::AdViewPosition::BottomCenter);
    // Asked for before there is an ad, the wish to show is remembered, so the banner appears by
    // itself when a request finally fills.
    med().show_banner("mb");
    h.advance_real(5);
    // The first failure comes after about 0.1 s. A single failure by 5 s means the next request
    // waits instead of following at once.
    EXPECT_EQ(failures, 1) << "no busy loop";
    // Brings the total to 21 s, enough for the second request to fail and the third to be
    // answered.
    h.advance_real(16);
    EXPECT_EQ(failures, 2);
    ASSERT_EQ(screen().showing().size(), 1u) << "the third request filled";
    EXPECT_EQ(screen().showing()[0].network, "Applovin");
    med().destroy_banner("mb");
    EXPECT_TRUE(screen().showing().empty());
}

}  // namespace
