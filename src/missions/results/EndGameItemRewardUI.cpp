/*
 * Fills in a prize's icon and name, then reveals it with an animation; Animate finishes only when
 * the animation helper does, so a caller can await one prize before showing the next.
 */
#include "missions/results/EndGameItemRewardUI.h"

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/effects/AnimatorExtensions.h"

ENGINE_REGISTER(EndGameItemRewardUI);

void EndGameItemRewardUI::Describe(Engine::Fields& fields) {
    fields("itemIcon", itemIcon);
    fields("itemNameText", itemNameText);
}

void EndGameItemRewardUI::Setup(const Engine::Sprite* icon, std::string_view itemName) {
    itemIcon->SetSprite(icon);
    itemNameText->SetText(itemName);
}

Engine::Routine EndGameItemRewardUI::Animate() {
    SetActive(true);
    co_await AnimatorExtensions::PlayAndDisable(Get<Engine::Animator>(), "EndGameItemShow");
}
