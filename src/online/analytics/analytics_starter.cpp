/*
 * Sets the flag that lets SendEvent and LogEvent reach the analytics service, then logs the push
 * messages waiting now and again whenever the game resumes.
 */
#include "online/analytics/analytics_starter.h"

#include "engine/base/log.h"
#include "platform/application.h"
#include "platform/push_messages.h"

namespace {

void LogPushMessages() {
    for (const PushMessage& message : TakePushMessages()) {
        Log::Debug("Push message from {}: {}: {} {}", message.sender, message.title, message.body,
                   message.link);
        for (const auto& [key, value] : message.data) Log::Debug("  {}: {}", key, value);
    }
}

}  // namespace

void AnalyticsStarter::Start() {
    isInitAnalytics = true;
    LogPushMessages();
    // Connected for good, so a second Start would add a second listener.
    Application::paused.Connect(Tracked::Forever(), [](bool paused) {
        if (!paused) LogPushMessages();
    });
}
