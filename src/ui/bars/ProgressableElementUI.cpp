/*
 * Picks a row's finished or unfinished look from its progress, then fills its bar; subclasses
 * supply both looks.
 */
#include "ui/bars/ProgressableElementUI.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ButtonBehaviourUI.h"

void ProgressableElementUI::Describe(Engine::Fields& fields) {
    fields.Optional("icon", icon);
    fields.Optional("titleText", titleText);
    fields.Optional("descriptionText", descriptionText);
    fields.Optional("actionButton", actionButton);
    fields.Optional("actionButtonComplete", actionButtonComplete);
    fields("fillBar", fillBar);
}

void ProgressableElementUI::Setup(float current, float max) {
    // A row with 0 of 0 counts as complete, in line with the bar's rule for a goal of zero.
    if (current >= max) {
        SetupComplete();
    } else {
        SetupInProgress();
    }
    SetupFillBar(current, max);
}
