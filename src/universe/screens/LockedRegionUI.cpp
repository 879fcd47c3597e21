/*
 * Writes a region's name into its heading and has the heading's background coloured in turn with
 * its neighbours in the list, using references bound by name in Describe.
 */
#include "universe/screens/LockedRegionUI.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/widgets/RowColors.h"

ENGINE_REGISTER(LockedRegionUI);

void LockedRegionUI::Describe(Engine::Fields& fields) {
    fields("cardContainer", cardContainer);
    fields("regionNameText", regionNameText);
    fields("background", background);
    fields("backgroundColors", backgroundColors);
}

void LockedRegionUI::Setup(std::string_view regionName) {
    regionNameText->SetText(regionName);
    ColorRowInTurn(*background, Object(), backgroundColors);
}
