/*
 * Paints a leader's portrait, card and labels from a view of that leader, with the card sprite and
 * rarity term looked up by tier. The silhouette is the normal look with the portrait and name then
 * overridden, so one component can switch between both.
 */
#include "leaders/collection/SuperWorkerFaceUI.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "leaders/SuperWorkerView.h"

ENGINE_REGISTER(SuperWorkerFaceUI);

std::string SuperWorkerFaceUI::LevelText(int level) {
    return Engine::Format(Engine::Localization::Translate("Main/collection_card_level"), level);
}

void SuperWorkerFaceUI::Setup(const SuperWorkerView& leader) {
    // The lookup throws std::out_of_range for a tier without an entry, so the template must
    // describe each rarity that a leader can have.
    const RarityLook& look = rarities.at(leader.Rarity());
    card->SetSprite(look.card);
    portrait->SetSprite(usesBigPortrait ? leader.BigPortrait() : leader.Portrait());
    // Undoes the black tint that an earlier SetupSilhouette may have left on this portrait.
    portrait->SetColor({1, 1, 1, 1});
    if (nameText) {
        nameText->SetText(leader.Name());
    }
    if (rarityText) {
        rarityText->SetTerm(look.term);
    }
    if (levelText) {
        levelText->SetText(LevelText(leader.Level()));
    }
}

void SuperWorkerFaceUI::SetupSilhouette(const SuperWorkerView& leader) {
    // Has to run first, since it resets the tint to white and writes the real name.
    Setup(leader);
    portrait->SetColor({0, 0, 0, 1});
    if (nameText) {
        nameText->SetText("???");
    }
}

void SuperWorkerFaceUI::RarityLook::Describe(Engine::Fields& fields) {
    fields("card", card);
    fields("term", term);
}

void SuperWorkerFaceUI::Describe(Engine::Fields& fields) {
    fields("card", card);
    fields("portrait", portrait);
    fields("rarities", rarities);
    fields.Optional("nameText", nameText);
    fields.Optional("rarityText", rarityText);
    fields.Optional("levelText", levelText);
    fields.Optional("usesBigPortrait", usesBigPortrait);
}
