/*
 * Once the analytics back end is running, a single remote configuration update is requested, and
 * its callback turns four text values into stored A/B settings. Numbers are parsed and clamped by
 * fetch_int, while letters select a variant. Since each value is drawn only once, later launches
 * work from what AB_TestValues holds.
 */
#include "monetisation/ABTester.h"

#include "monetisation/AB_TestValues.h"
#include "monetisation/AdsManager.h"
#include "platform/core/text.h"
#include "platform/core/utf8.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/sdk/remote_config_analytics.h"

using VeldrinMonetization::AdsManagement::AdsManager;

namespace {
plat::sdk::RemoteConfigAnalytics& backend() { return plat::sdk::remote_config_analytics(plat::Engine::current()); }

// Runs the block only once per install; the guard is written before the fetch,
// so an interrupted block is never repeated.
template <class F>
void once(const char* guard, F&& block) {
    auto& prefs = plat::Engine::current().prefs();
    if (prefs.has_key(guard)) return;
    prefs.set_int(guard, 1);
    block();
}

// Out-of-range numbers are clamped, while text that is not a number gives on_error. For the gap,
// limited to 10 to 150, "5" becomes 10, "200" becomes 150 and "abc" becomes 20.
int fetch_int(const char* key, const char* fallback, int lo, int hi, int on_error) {
    const std::string text = backend().remote_value(key, fallback);
    auto value = plat::parse_int(text);
    if (!value) {
        // The value is the server's: a long one is shown by its start only.
        plat::Engine::current().log().error(std::string("Failed to fetch remote config int value form key: ") + key +
                                            ", fetched value is : " + plat::printable(text));
        return on_error;
    }
    if (*value < lo) return lo;
    if (*value >= hi) return hi;
    return *value;
}
}  // namespace

void ABTester::on_create() { s_Instance.Register(*this, KZ::Hypercasual::System::Lifetime::DetachedKept); }

void ABTester::on_first_frame() {
    start_routine(CheckABTestCallBack(), "CheckABTestCallBack");
    // Applies the stored gap, or the default, without waiting for the remote answer. On later
    // launches the guard skips the gap block below, so this call is what passes the value on.
    AdsManager::Instance()->AdsGapTime(AB_TestValues::AdsIntervalGapTime());
}

// Checks once per second until the back end has started, then sends one request and ends.
plat::Routine ABTester::CheckABTestCallBack() {
    for (;;) {
        if (backend().library_initialized()) {
            // The callback may arrive after this component is gone, so it holds a weak reference
            // and then does nothing.
            plat::Ref<ABTester> self(this);
            backend().request_remote_config_update([self] {
                if (auto* tester = self.get()) tester->OnRemoteConfigUpdate();
            });
            co_return;
        }
        co_await plat::wait_seconds(1);
    }
}

void ABTester::OnRemoteConfigUpdate() {
    // Each value has its own guard, so one already drawn does not block another.
    once("ABConducted_AdsGapTime", [] {
        const int gap = fetch_int("InterAdsGapTime", "20", 10, 150, 20);
        AB_TestValues::AdsIntervalGapTime(gap);
        AdsManager::Instance()->AdsGapTime(gap);
    });
    once("ABConducted_InterCallLoc", [] {
        const std::string v = backend().remote_value("InterAdLocation", "A");
        // "A" and any unrecognised text keep this choice.
        auto place = InterstitialCallLocations::WinPanelContinue;
        if (v == "B" || v == "b")
            place = InterstitialCallLocations::FinishLine;
        else if (v == "C" || v == "c")
            place = InterstitialCallLocations::AfterMrec;
        AB_TestValues::InterstitialCallLocation(place);
    });
    once("ABConducted_NoInternetPanel", [] {
        const std::string v = backend().remote_value("ShowNoInternetPanel", "A");
        AB_TestValues::ShowNoInternetPanel(v == "B" || v == "b");
    });
    // "0" is raised to level 1 and "25" is lowered to 10.
    once("ABConducted_InterStartLevel",
         [] { AB_TestValues::InterstitialStartingLevel(fetch_int("InterStartLevel", "1", 1, 10, 1)); });
}
