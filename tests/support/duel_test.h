#pragma once

#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "data/data_extenstions.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "support/data_test.h"

/// The real fight scene, past its intro, with the opponent's AI stopped and round numbers on both
/// sides: 1000 health, 200 ki, 100 damage for the hero and 10 for the opponent.
class Duel : public DataTest {
protected:
    Duel() {
        world.onInput.Connect(Tracked::Forever(), [] { Canvas::Step(); });
        DataCache::charHeroSelected = DataCache::arrCharData.at(0);
        VariableSystem::levelStoryCurrent = DataCache::arrLevelData.at(0);
        VariableSystem::charEnemySelected = VariableSystem::levelStoryCurrent->charId;
        DataCache::enemyDataSelected = DataExtenstions::GetEnemyByLevel();
    }

    /// Loads the scene and leaves the fighters as the mode has set them up.
    void Load(GameMode mode = GameMode::Story) {
        VariableSystem::gameMode = mode;
        Scenes::LoadNow("gameplay");
        Steps(1);
    }

    void Begin(GameMode mode = GameMode::Story) {
        Load(mode);
        Fight().isTesting = true;
        ASSERT_TRUE(Eventually([] { return Fight().isStartMatch; }, 10));
        for (FighterBase* fighter : {&hero().Foe(), &foe().Foe()}) {
            fighter->Hp = fighter->MaxHp = 1000;
            fighter->Ki = fighter->MaxKi = 200;
        }
        hero().Damage = hero().damageSaved = 100;
        foe().Damage = 10;
    }

    static CharController& hero() { return *Fight().charController; }
    static EnemyController& foe() { return *Fight().enemyController; }

    void Place(float heroX, float foeX, float y = Field::kStandingY) {
        hero().SetPosition({heroX, y});
        foe().SetPosition({foeX, y});
        Steps(2);
    }

    /// A skill's hit, with no object behind it.
    static void Hit(FighterBase& victim, float damage, bool knocksDown = false) {
        victim.TakeDamage({.damage = damage, .isHitFalling = knocksDown}, nullptr, {});
    }

    void Tap(std::string_view key) {
        Canvas::KeyDown(key);
        Steps(1);
        Canvas::KeyUp(key);
    }

    /// Steps until the condition holds, for at most that many real seconds.
    bool Eventually(const std::function<bool()>& holds, float seconds) {
        for (int i = RoundToInt(seconds / Time::kStep); i > 0 && !holds(); --i) Steps(1);
        return holds();
    }
};
