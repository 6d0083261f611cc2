// The ad manager, the events tracker and the A/B tester. All three keep
// themselves across reloads; the copies each reloaded scene brings remove themselves.
#include "content/scene/scene_parts.h"
#include "monetisation/ABTester.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AdsSetting.h"
#include "monetisation/EventsTracker.h"
#include "platform/scene/engine.h"

namespace content::scene {

void add_monetisation(plat::Engine& e) {
    using VeldrinMonetization::AdsManagement::AdsManager;
    using VeldrinMonetization::EventsTracking::EventsTracker;
    auto& tracker = e.create_object("EventsTracker").add<EventsTracker>();
    auto& ads = e.create_object("AdsManager").add<AdsManager>();
    // Each scene gets its own copy: run-time changes to the settings are never written back.
    ads.adsSettings = VeldrinMonetization::AdsManagement::LoadAdsSetting(e);
    ads.eventsTracker = &tracker;
    e.create_object("ABTester").add<ABTester>();
}

}  // namespace content::scene
