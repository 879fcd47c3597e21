/*
 * Dresses a price button in its currency's icon, button sprite and text style. Setup must come
 * first for each currency, since UpdatePriceText renews only the number.
 */
#include "production/screens/currency/CurrencyButton.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/text/NumberFormatter.h"
#include "gamedata/databases/CurrencyDatabases.h"

ENGINE_REGISTER(CurrencyButton);

void CurrencyButton::Describe(Engine::Fields& fields) {
    fields("priceText", priceText);
    fields("button", button);
    fields("currencyIcon", currencyIcon);
}

void CurrencyButton::Setup(const Currency& cost) {
    const CurrencyUIInfo& look = cost.UIInfo();
    currencyIcon->SetSprite(look.icon);
    button->GetImage()->SetSprite(look.button);
    priceText->SetStyle(look.fontMaterial);
    UpdatePriceText(cost);
}

void CurrencyButton::UpdatePriceText(const Currency& cost) {
    // The price goes through IntValue, so the label shows a whole number.
    priceText->SetText(NumberFormatter::ToSpacedThousandString(cost.IntValue()));
}
