#pragma once

#include <string>

#include "engine/base/enum.h"

/// Reports what advertisements earn: each impression, and the running sum whenever it reaches a
/// dollar or a day has turned since it was last reported.
namespace AnalyticsRevenueAds {

NAMED_ENUM(AdFormat, interstitial, video_rewarded);

struct ImpressionData {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    std::string CountryCode;
    double Revenue = 0;
    std::string AdFormat;
};

void SendEvent(const ImpressionData& data, AdFormat type);

}  // namespace AnalyticsRevenueAds
