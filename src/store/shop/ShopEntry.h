#pragma once

#include "engine/scene/Component.h"

/// Anything on sale, for real money or for a currency of the game. Its object carries the button that the player taps.
class ShopEntry : public Engine::Component {
public:
    /// A product id or an item id.
    virtual std::string Id() const = 0;
    bool IsDisabledRemotely() const;
    /// Shows the entry unless the remote configuration has taken it out of the shop.
    void EvaluateVisibility() { SetActive(!IsDisabledRemotely()); }

protected:
    void OnCreate() override;
    virtual void OnClick() = 0;
};
