/*
 * Maps each ad format to a fixed text through a switch; a value outside the enumeration falls
 * through to "?".
 */
#include "platform/sdk/ad_values.h"

namespace plat::sdk {

const char* ad_format_name(AdFormat f) {
    switch (f) {
        case AdFormat::Banner: return "Banner";
        case AdFormat::Mrec: return "Mrec";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::AppOpen: return "AppOpen";
    }
    return "?";
}

}  // namespace plat::sdk
