#pragma once

#include "engine/core/Ref.h"
#include "platform/StoreProduct.h"

/// Connects install attribution at the start and at each return to the game, and tells it of purchases.
class TenjinManager final : public Engine::Tracked {
public:
    TenjinManager();

    /// Only a success with a receipt is reported. Throws DataError for a receipt of another shape.
    void LogPayment(const StoreProduct& product, std::string_view result) const;
    void LogCustom(const std::string& eventName, std::optional<int> value = {}) const;
};
