/*
 * Turns a milestone into an event name, with its number, if it has one, put after a fixed prefix:
 * LogRewardAds(3) sends af_rv_3. Nothing is counted or filtered here, so callers choose which
 * numbers are worth sending.
 */
#pragma once

#include <string>

#include "platform/analytics.h"

/// The milestones that the attribution service hears of.
namespace AttributionEvents {

inline void Send(const std::string& name) {
    Analytics::Send({Analytics::Service::Attribution, name});
}

inline void LogInter(int count) {
    Send("af_inters_" + std::to_string(count));
}
inline void LogRewardAds(int count) {
    Send("af_rv_" + std::to_string(count));
}
inline void LogPassTutorial() {
    Send("af_pass_tutorial");
}
inline void LogPassLevel(int level) {
    Send("af_pass_level_" + std::to_string(level));
}
inline void LogSessionStart(int count) {
    Send("af_session_start_" + std::to_string(count));
}

}  // namespace AttributionEvents
