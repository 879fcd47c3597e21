#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Currency;
struct ItemInstance;

namespace Engine {
class Fields;
class Sprite;
} // namespace Engine

/// The class names that tell items apart, in the catalog and in saves.
namespace ItemClasses {
inline constexpr std::string_view SuperWorker = "SuperWorkerCatalogItem";
inline constexpr std::string_view IncomeBoost = "IncomeBoostCatalogItem";
inline constexpr std::string_view LootBox = "LootBoxCatalogItem";
} // namespace ItemClasses

struct CatalogItemConsumableInfo {
    void Describe(Engine::Fields& fields);

    /// The uses that one unit of the item carries.
    std::uint32_t usageCount = 0;
};

struct CatalogItemContainerInfo {
    void Describe(Engine::Fields& fields);

    /// Item ids that every instance contains.
    std::vector<std::string> itemContents;
    /// Drop-table ids; each occurrence is one draw.
    std::vector<std::string> resultTableContents;
};

struct VirtualCurrencyPrice {
    void Describe(Engine::Fields& fields);

    int starCredits = 0;
    int adCurrency = 0;
};

/// The definition of something that the player can own. Its class says whether it is a leader's card, a battery or a
/// loot box, and with that what its custom data holds.
struct CatalogItem {
    const std::string& LocalizationTag() const { return displayName; }
    std::string LocalizedName() const;
    /// Null for an item of no known class.
    const Engine::Sprite* Sprite() const;
    /// In hard currency if it has such a price, else in ad currency, else free.
    Currency Price() const;
    /// A new instance that is in no inventory. A container draws its contents now.
    std::shared_ptr<ItemInstance> ToItemInstance() const;

    void Describe(Engine::Fields& fields);

    std::string catalogVersion;
    CatalogItemConsumableInfo consumable;
    CatalogItemContainerInfo container;
    std::string customData;
    std::string description;
    /// A leader's name; for any other item the term of its name.
    std::string displayName;
    bool isStackable = false;
    std::string itemClass;
    std::string itemId;
    VirtualCurrencyPrice virtualCurrencyPrices;
};

/// The base of the typed definitions, which add what their class keeps in its custom data.
struct BaseCatalogItem : CatalogItem {
    explicit BaseCatalogItem(const CatalogItem& item) : CatalogItem(item) {}
};
