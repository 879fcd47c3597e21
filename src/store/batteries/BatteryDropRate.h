#pragma once

#include <string>
#include <vector>

struct CatalogItem;

/// One battery that a mystery battery can turn out to be.
struct BatteryDropRate {
    /// Halves go to the even neighbour.
    int Percent() const;

    std::string itemId;
    float multiplier = 0;
    /// In seconds.
    float duration = 0;
    /// From 0 to 1.
    float dropRate = 0;
};

/// The batteries of a container's one table: the strongest first, and among equals the longest.
std::vector<BatteryDropRate> DropRatesOf(const CatalogItem& container);
