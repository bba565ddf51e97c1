#pragma once

#include <optional>

#include "battle/fighter/target_type.h"
#include "engine/scene/component.h"

class Button;
class FighterBase;
class Image;
class Portrait;
class Text;
class Widget;

/// One fighter's corner of the heads-up display: portrait, name, health and ki. The bars stay empty
/// until they are revealed, then rise to their values; lost health leaves a pale trail.
class FighterPanel : public Component {
public:
    void Introduce(std::string_view look, const std::string& name, std::optional<int> country);
    /// From here the bars follow the fighter, after filling in from where they stand.
    void Reveal();
    void ShowHealthPercent(bool shown) const;
    void Follow(const FighterBase& fighter);

    Ref<Image> imgHealth, imgTrail, imgKi;

private:
    void Bind(Binder& layout) override;

    Ref<Portrait> avatar;
    Ref<Image> imgNational;
    Ref<Text> txtName, txtKi, txtPercentHp;
    /// A boss with any health left never reads 0 %.
    bool roundsUp = false;
    bool isRevealed = false;
    float revealed = 0, healthFrom = 0, kiFrom = 0;
    float trailHold = 0;
};

/// The fight's heads-up display: both fighters' panels, the clock and the combo banners.
class FightHud : public Component {
public:
    /// Dresses it for the mode and the two fighters who are about to meet.
    void Introduce();
    void RevealBars();
    void ShowCombo(TargetType side, bool shown);
    /// The opponent's combo banner with that count, or hidden.
    void ShowHitPlayer(int hit, bool isActive);
    /// The side's stamp of its serious special.
    void ShowSerious(TargetType side, bool shown);

    Ref<Button> imgPause;
    Ref<GameObject> objNotEnoughKI, objTxtStopAI;
    Ref<Text> txtHitEnemy;
    Ref<Widget> objTxtHitEnemy;
    Ref<Widget> objTextSerious, objTextSeriousEnemy;
    Ref<FighterPanel> heroPanel;

private:
    void Bind(Binder& layout) override;
    void LateUpdate() override;
    FighterPanel& EnemyPanel() const;

    Ref<FighterPanel> objUIEnemyNormal, objUIEnemyOzaru;
    Ref<GameObject> objTimer, objEmblem, btnStopAI;
    Ref<Text> txtTimer, txtHitPlayer;
    Ref<Widget> objTxtHitPlayer;
};
