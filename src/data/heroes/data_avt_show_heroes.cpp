/*
 * Fills the portrait list from the hero table, at once when a stored flag is positive, otherwise
 * after a reachability check. If the device is offline, the list stays as it was and nothing here
 * tries again.
 */
#include "data/heroes/data_avt_show_heroes.h"

#include "data/data_cache.h"
#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/prefs.h"

void DataAvtShowHeroes::LoadAdressable() {
    if (PlayerPrefs::GetInt("AddressableFirstLoaded", -1) > 0) {
        LoadData();
        return;
    }
    CheckInternetConnection([](bool isOnline) {
        if (isOnline)
            LoadData();
        else
            Log::Debug("========================> Internet disconnect!!!");
    });
}

void DataAvtShowHeroes::LoadData() {
    for (const CharacterData& hero : DataCache::HeroTable()) lstSprAvtHeroes.push_back(hero.charId);
}

void DataAvtShowHeroes::CheckInternetConnection(const std::function<void(bool)>& callback) {
    // Runs the callback before returning, so LoadAdressable has finished its work when it returns.
    callback(Device::IsReachable());
}
