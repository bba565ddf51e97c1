#pragma once

/// Makes the analytics service ready and starts listening for push messages, which are only logged.
namespace AnalyticsStarter {

inline bool isInitAnalytics = false;

void Start();

}  // namespace AnalyticsStarter
