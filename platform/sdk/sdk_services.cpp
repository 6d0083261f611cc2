/*
 * Names each simulated SDK service to the engine by its concrete type, in one fixed order, with
 * attribution first and mediation last, so that a new service needs only one more line here.
 */
#include "platform/sdk/sdk_services.h"

#include "platform/scene/engine.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/consent.h"
#include "platform/sdk/event_analytics.h"
#include "platform/sdk/mediation.h"
#include "platform/sdk/remote_config_analytics.h"

namespace plat::sdk {

void install_services(Engine& engine) {
    engine.service<SimAttribution>();
    engine.service<SimRemoteConfigAnalytics>();
    engine.service<SimEventAnalytics>();
    engine.service<AdScreen>();
    engine.service<SimAdNetwork>();
    engine.service<SimConsent>();
    engine.service<SimMediation>();
}

}  // namespace plat::sdk
