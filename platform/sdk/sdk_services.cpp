#include "platform/sdk/sdk_services.h"

#include "platform/scene/engine.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/event_analytics.h"
#include "platform/sdk/remote_config_analytics.h"

namespace plat::sdk {

void install_services(Engine& engine) {
    engine.service<SimAttribution>();
    engine.service<SimRemoteConfigAnalytics>();
    engine.service<SimEventAnalytics>();
}

}  // namespace plat::sdk
