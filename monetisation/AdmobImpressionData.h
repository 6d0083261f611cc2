#pragma once
// The unit and format of the first network's last request of a format, attached
// to that format's impression reports.
#include <string>

#include "monetisation/AdEnums.h"

struct AdmobImpressionData {
    std::string adUnit;
    AdType adType = AdType::Banner;

    AdmobImpressionData() = default;
    AdmobImpressionData(std::string unit, AdType type) : adUnit(std::move(unit)), adType(type) {}
};
