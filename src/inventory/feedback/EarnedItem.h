#pragma once

#include "inventory/ItemCounts.h"

#include <string>

namespace Engine {
class Sprite;
}

enum class EarnedItemType { CatalogItem, Currency, IAPPackage, SuperWorker, IncomeBoost };

/// Everything that a screen needs to show a prize, whatever its kind.
struct EarnedItem {
    EarnedItemType type = EarnedItemType::CatalogItem;
    std::string id;
    std::string name;
    int quantity = 0;
    const Engine::Sprite* sprite = nullptr;
    bool useBigIcon = false;
    std::string itemClass;
    /// The cards, by leader id.
    ItemCounts superWorkers;
    bool showSuperWorkerBox = false;
};
