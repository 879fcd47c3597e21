/*
 * Passes a colour to the badge's image and a text to its label, both bound through Describe.
 */
#include "ui/widgets/UIBadge.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER(UIBadge);

void UIBadge::Describe(Engine::Fields& fields) {
    fields("badge", badge);
    fields("badgeText", badgeText);
}

void UIBadge::SetColor(Engine::Color color) {
    badge->SetColor(color);
}

void UIBadge::SetText(const std::string& text) {
    badgeText->SetText(text);
}
