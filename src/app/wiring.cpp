/*
 * Starts the services that live as long as the process, in a fixed order, and ties the advertising
 * step to the world's input signal.
 */
#include "app/wiring.h"

#include "core/time/sheduler.h"
#include "data/variable_system.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "online/ads/house_videos.h"
#include "online/ads/qx_ads.h"
#include "online/analytics/analytics_starter.h"
#include "online/net_manager.h"
#include "online/qx_interface.h"
#include "online/qx_push_more_games.h"
#include "platform/settings.h"

namespace {

void StartOnline(World& world) {
    AnalyticsStarter::Start();
    QX_Interface::current->Start();
    QX_Interface::current->LogSessionStart();
    QX_PushMoreGames::current->Start();
    REVozAvev::NetManager::Instance().Start(Settings::Current().loggerUrl);

    // Static, so that it stays valid after this function returns, while the connection below keeps
    // stepping QX_Ads.
    static HouseVideos videos;
    QX_Ads::Current->Start(videos);
    world.onInput.Connect(Tracked::Forever(), [] { QX_Ads::Current->Step(); });
}

}  // namespace

void WireRooms(World& world) {
    Core::Sheduler::Init();
    AudioSource::SetEffectsEnabled(VariableSystem::IsSound);
    StartOnline(world);
}
