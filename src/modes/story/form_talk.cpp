/*
 * Writes out an opponent's speech and then sends the fight on its way. Init chooses the speech and
 * remembers whether it comes before or after the fight; PlayText reveals it and only then offers
 * the skip button. OnClickSkips uses the remembered flag to start the fight, show the win or open
 * the gift form, which shows the win itself when closed.
 */
#include "modes/story/form_talk.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "core/text/tr.h"
#include "data/heroes/enemy_data.h"
#include "data/modes/story.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/ui/text.h"
#include "modes/story/form_gift_free_heroes.h"

REGISTER_COMPONENT(FormTalk);

using VariableSystem::charEnemySelected;

namespace {

constexpr int kTalkLevels[] = {2, 3, 4, 7};
constexpr float kSecondsPerLetter = 0.02f;
constexpr float kPauseAfterSpeech = 0.4f;

// In UTF-8 every byte of a character after its first has the top bits 10.
bool IsInsideLetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

bool FormTalk::HasTalk(int level) {
    return std::ranges::count(kTalkLevels, level) > 0;
}

void FormTalk::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtDes", txtDes);
    layout.Field("txtDesWhole", txtDesWhole);
    layout.Field("txtNameHero", txtNameHero);
    layout.Field("imgHero", imgHero);
    layout.Field("btnSkips", btnSkips);
    layout.Handler("OnClickSkips", &FormTalk::OnClickSkips);
}

void FormTalk::Init(bool isFirst) {
    isFirstGame = isFirst;
    // An opponent with no speech of its own stays out of sight, and the text is the first key's.
    const std::optional<TalkData> found = TalkData::Of(charEnemySelected);
    const TalkData talk = found.value_or(TalkData{});
    txtNameHero->SetText(VariableSystem::enemySelected->name);
    imgHero->SetActive(found.has_value());
    if (found) imgHero->SetLook(ToIndex(charEnemySelected));
    Open();
    StartSequence(PlayText(Tr(isFirst ? talk.keyTextFirstGame : talk.keyTextEndGame)));
}

// The speech is taken by value because the sequence goes on after Init has returned, when a
// reference to the translated text could dangle.
Sequence FormTalk::PlayText(std::string speech) {
    btnSkips->SetActive(false);
    txtDesWhole->SetText(speech);
    for (size_t shown = 1; shown <= speech.size(); ++shown) {
        // Looks at the byte after the prefix, so a letter is never cut in half. "né" has three
        // bytes: prefix 1 is shown, prefix 2 is skipped without a wait, and prefix 3 is shown,
        // since indexing a std::string at its size yields a null character.
        if (IsInsideLetter(speech[shown])) continue;
        txtDes->SetText(speech.substr(0, shown));
        co_await Seconds{kSecondsPerLetter};
    }
    co_await Seconds{kPauseAfterSpeech};
    btnSkips->SetActive(true);
    GameManager::Instance()->canvasGroup->touchable = true;
}

void FormTalk::OnClickSkips() {
    GameManager& fight = *GameManager::Instance();
    if (isFirstGame) {
        fight.ShowTextAndStartGame();
    } else if (charEnemySelected == CharacterID::OnePunchMan) {
        fight.ShowTextAndPopupWin();
    } else {
        fight.formGiftFreeHeroes->Open();
    }
    Close();
}
