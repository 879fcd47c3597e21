#pragma once

#include <optional>
#include <string>

/// Something that the platform's store sells, with the facts of its latest purchase.
struct StoreProduct {
    std::string id;
    std::string localizedTitle;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    /// How much of its currency the product pays out, if it pays any.
    std::optional<double> payoutQuantity;

    std::string transactionId;
    /// Empty, or a JSON object whose "Payload" is itself JSON, with "json" and "signature".
    std::string receipt;
};
