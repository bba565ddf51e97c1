/*
 * Shows the star pass and keeps its progress bar on the step the player is working towards. Awake
 * builds one ItemBattlePass for each row of the table, and Init hands each its row and redraws it.
 * A step that pays a gift emits onClaimed, which runs Init again, so the bar and all the steps
 * follow each claim.
 */
#include "menu/rewards/pass/form_battle_pass.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/rewards/gifts.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "menu/heroes/form_hero.h"
#include "menu/menu_manager.h"
#include "menu/rewards/pass/item_battle_pass.h"
#include "modes/story/form_story.h"

REGISTER_COMPONENT(FormBattlePass);

void FormBattlePass::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("cell", cell);
    layout.Field("list", list);
    layout.Field("txtStarCondition", txtStarCondition);
    layout.Field("imgFillAmount", imgFillAmount);
    layout.Handler("OnClickGoPlay", &FormBattlePass::OnClickGoPlay);
}

void FormBattlePass::Awake() {
    while (arrItemBattlePass.size() < BattlePassData::All().size()) {
        auto& step = cell.Instantiate<ItemBattlePass>(&list->Object());
        step.onClaimed.Connect(*this, [this] { Init(); });
        arrItemBattlePass.emplace_back(step);
    }
}

void FormBattlePass::Open() {
    // Init has to come before the search, because IsClaimed builds its key from the row that Init
    // gives each step. The search stops at the first step with either gift unclaimed, whether or
    // not it is reached. When all are claimed the list is not moved.
    FormBase::Open();
    Init();
    const auto firstOpen = std::ranges::find_if(arrItemBattlePass, [](const auto& step) {
        return !step->IsClaimed(ItemBattlePass::kFree) || !step->IsClaimed(ItemBattlePass::kGlory);
    });
    if (firstOpen != arrItemBattlePass.end()) list->CentreOn(*(*firstOpen)->GetComponent<Widget>());
}

void FormBattlePass::Init() {
    // With no step reached the bar goes on measuring the step it measured before.
    const int last = static_cast<int>(arrItemBattlePass.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        ItemBattlePass& step = *arrItemBattlePass[index];
        step.Init(index);
        // The bar stays on the last reached step until its free gift is claimed, then moves on to
        // the next. With steps 0 to 2 reached and the free gifts of 0 and 1 claimed, the value
        // runs 0, 1, 1, 2, 2 and ends at 2; claiming the free gift of 2 makes it 3. The glory gift
        // has no say, and the cap at the last row keeps the table lookup in range.
        if (step.IsReached()) lvBattlePassCurrent = index;
        if (step.IsClaimed(ItemBattlePass::kFree)) {
            lvBattlePassCurrent = std::min(lvBattlePassCurrent + 1, last);
        }
    }
    CheckAmountStarAll();
}

void FormBattlePass::CheckAmountStarAll() {
    const int stars = VariableSystem::StarCollect;
    const int condition = BattlePassData::All().at(lvBattlePassCurrent).valueCondition;
    imgFillAmount->SetFill(Ratio(static_cast<float>(stars), static_cast<float>(condition)));
    txtStarCondition->SetText(fmt::format("{}/{}", stars, condition));
}

void FormBattlePass::OnClickGoPlay() {
    PlaySoundClick();
    // Set before the story form opens, so that its Open already finds the story mode.
    VariableSystem::gameMode = GameMode::Story;
    Menu().formStory->Open();
    if (Menu().formHero->isOpened) Menu().formHero->Close();
    Close();
}
