/*
 * Sends each impression at once and also adds it to a saved sum kept per AdFormat. The sum goes
 * out and returns to 0 when it reaches MIN_REVENUE_TO_SEND or IsOverdue says so. Impressions that
 * come before AnalyticsStarter::Start are neither sent nor added.
 */
#include "online/analytics/revenue_ads.h"

#include "engine/time/calendar.h"
#include "online/analytics/analytics_starter.h"
#include "platform/analytics.h"
#include "platform/prefs.h"

namespace AnalyticsRevenueAds {
namespace {

constexpr int MAX_DAY_SEND_REVENUE = 1;
constexpr double MIN_REVENUE_TO_SEND = 1;

void Report(const char* name, const ImpressionData& data, double value) {
    Analytics::Send({Analytics::Service::Analytics,
                     name,
                     {{"ad_platform", "kiforge"},
                      {"ad_source", data.NetworkName},
                      {"ad_unit_name", data.AdUnitIdentifier},
                      {"currency", "USD"},
                      {"value", value},
                      {"placement", data.Placement},
                      {"country_code", data.CountryCode},
                      {"ad_format", data.AdFormat}}});
}

bool IsOverdue(const std::string& lastReport) {
    // No date means that no sum has been reported yet, so the first one waits for a full dollar.
    if (lastReport.empty()) return false;
    const auto last = DateTime::Parse(lastReport);
    // The day is counted from midnight, so a report made at 23:50 is overdue ten minutes later. A
    // date that cannot be parsed counts as overdue, and SendEvent then writes a new one.
    return !last || Calendar::Now() >= last->Date().AddDays(MAX_DAY_SEND_REVENUE);
}

}  // namespace

void SendEvent(const ImpressionData& data, AdFormat type) {
    if (!AnalyticsStarter::isInitAnalytics) return;
    Report("ad_impression_mediation", data, data.Revenue);

    const std::string sumKey = "revenueAd" + std::string(EnumName(type));
    const std::string dateKey = "time_login_check_rev" + std::string(EnumName(type));
    const double sum = PlayerPrefs::GetFloat(sumKey) + data.Revenue;
    // With 0.40 saved, 0.50 more is only stored, while 0.70 more makes 1.10 and is reported.
    if (sum < MIN_REVENUE_TO_SEND && !IsOverdue(PlayerPrefs::GetString(dateKey))) {
        PlayerPrefs::SetFloat(sumKey, static_cast<float>(sum));
        return;
    }
    Report("ad_impression_threshold", data, sum);
    PlayerPrefs::SetFloat(sumKey, 0);
    PlayerPrefs::SetString(dateKey, Calendar::Now().ToString());
}

}  // namespace AnalyticsRevenueAds
