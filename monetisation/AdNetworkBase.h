#pragma once
// What the ad manager asks of every ad network: to start, and whether it has an
// interstitial or a rewarded ad ready. Each network's adapter derives from this and
// adds its own show, hide and destroy operations; the manager decides which network
// serves a request and when an ad may show at all.
#include "platform/scene/component.h"

namespace VeldrinMonetization::AdsManagement {

class AdNetworkBase : public plat::Component {
public:
    // Set once the network's SDK has reported that it started; until then every
    // has-ad query answers false and banners, MRECs and app-open ads do not show.
    bool isInitialized = false;

    // Starts the network's SDK; once it reports back, the formats are preloaded.
    virtual void Initialize() = 0;
    // True when a loaded ad of the format can be shown now. When none can and
    // doRequest is set, a new load is started (and false returned); without
    // doRequest nothing is started.
    virtual bool HasInterstitial(bool doRequest) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;
};

}  // namespace VeldrinMonetization::AdsManagement
