// The ad manager with its two network adapters, the events tracker and the A/B
// tester. All three managers keep themselves across reloads (the adapters come
// along on the ad manager's object); the copies each reloaded scene brings remove
// themselves.
#include "content/scene/scene_parts.h"
#include "monetisation/ABTester.h"
#include "monetisation/AdNetworkAdmob.h"
#include "monetisation/AdNetworkAppLovin.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AdsSetting.h"
#include "monetisation/EventsTracker.h"
#include "platform/scene/engine.h"

namespace content::scene {

void add_monetisation(plat::Engine& e) {
    using namespace VeldrinMonetization::AdsManagement;
    using VeldrinMonetization::EventsTracking::EventsTracker;
    auto& tracker = e.create_object("EventsTracker").add<EventsTracker>();
    plat::Object& adsObject = e.create_object("AdsManager");
    auto& ads = adsObject.add<AdsManager>();
    // Each scene gets its own copy: run-time changes to the settings are never written back.
    ads.adsSettings = LoadAdsSetting(e);
    ads.eventsTracker = &tracker;
    ads.admob = &adsObject.add<AdNetworkAdmob>();
    ads.applovin = &adsObject.add<AdNetworkAppLovin>();
    e.create_object("ABTester").add<ABTester>();
}

}  // namespace content::scene
