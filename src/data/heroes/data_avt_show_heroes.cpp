#include "data/heroes/data_avt_show_heroes.h"

#include "data/data_cache.h"
#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/prefs.h"

void DataAvtShowHeroes::LoadAdressable() {
    if (!lstSprAvtHeroes.empty()) return;
    if (PlayerPrefs::GetInt("AddressableFirstLoaded") <= 0 && !Device::IsReachable()) {
        Log::Debug("========================> Internet disconnect!!!");
        return;
    }
    for (const CharacterData& hero : DataCache::HeroTable()) lstSprAvtHeroes.push_back(hero.charId);
}
