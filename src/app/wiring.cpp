#include "app/wiring.h"

#include "engine/scene/world.h"
#include "online/ads/qx_ads.h"
#include "online/analytics/analytics_starter.h"
#include "online/net_manager.h"
#include "online/qx_interface.h"
#include "platform/settings.h"

namespace {

void StartOnline(World& world) {
    AnalyticsStarter::Start();
    QX_Interface::current->Start();
    QX_Interface::current->LogSessionStart();
    REVozAvev::NetManager::Instance().Start(Settings::Current().loggerUrl);

    world.onInput.Connect(Tracked::Forever(), [] { QX_Ads::Current->Step(); });
}

}  // namespace

void WireRooms(World& world) {
    StartOnline(world);
}
