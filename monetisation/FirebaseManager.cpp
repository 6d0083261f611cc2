/*
 * Brings up the analytics back end asynchronously: the dependency check's callback either creates
 * the default app and turns collection on, or logs the failure and leaves the flag false.
 */
#include "monetisation/FirebaseManager.h"

#include "platform/scene/engine.h"
#include "platform/sdk/event_analytics.h"

namespace VeldrinMonetization::AdsManagement {

void FirebaseManager::InitFirebase() {
    auto& backend = plat::sdk::event_analytics(plat::Engine::current());
    backend.check_and_fix_dependencies([&backend](plat::sdk::DependencyStatus result) {
        auto& log = plat::Engine::current().log();
        if (result == plat::sdk::DependencyStatus::Available) {
            backend.default_app();
            // Until this is set, RevenueManager sends no impression event to this back end.
            hasInitialized = true;
            log.info("Enabling Firebase Analytics");
            backend.set_analytics_collection_enabled(true);
        } else {
            log.error(std::string("Could not resolve all Firebase dependencies: ") +
                      plat::sdk::dependency_status_name(result));
        }
    });
}

}  // namespace VeldrinMonetization::AdsManagement
