#pragma once
// Turns every paid impression of the two ad networks into up to three reports:
// the completed impression to the events tracker (always), "ad_impression" to the
// second analytics back end and an ad-revenue record to the attribution service,
// the last two as the ad settings select. Reporting never fails visibly: a
// missing target drops only its own report.
#include "monetisation/AdEnums.h"
#include "monetisation/AdmobImpressionData.h"
#include "platform/sdk/ad_values.h"

namespace VeldrinMonetization::AdsManagement {

class RevenueManager {
public:
    static void ReportRevenue_Admob(const plat::sdk::AdValue& admobAd, const AdmobImpressionData& data);
    static void ReportRevenue_Applovin(const plat::sdk::MediationAdInfo& maxAd, AdType adType);

    // The first network's micro-units in single precision, as its reports carry them.
    static double AdmobRevenueValue(std::int64_t micros);
};

}  // namespace VeldrinMonetization::AdsManagement
