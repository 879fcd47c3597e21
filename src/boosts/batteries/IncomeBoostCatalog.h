#pragma once

#include "inventory/catalog/BaseCatalog.h"

/// The definition of one battery.
class IncomeBoostCatalogItem : public BaseCatalogItem {
public:
    explicit IncomeBoostCatalogItem(const CatalogItem& item);

    const IncomeBoostModel& Data() const { return data; }
    /// A battery is named after its duration.
    std::string DisplayName() const { return data.FormattedDuration(); }

private:
    IncomeBoostModel data;
};

/// The batteries of the item catalog, and the ids of the boosts that the game knows.
class IncomeBoostCatalog : public BaseCatalog<IncomeBoostCatalogItem, IncomeBoostItem> {
public:
    static constexpr std::string_view ItemClass = ItemClasses::IncomeBoost;
    static constexpr std::string_view Prefix = "boost_income_";

    /// These two boosts have no catalog item.
    static constexpr std::string_view LaikaBoost = "InstantBoost";
    static constexpr std::string_view RouletteBoost = "RouletteBoost";

    static constexpr std::string_view LocalBoost00 = "boost_income_local_00";
    static constexpr std::string_view LocalBoost01 = "boost_income_local_01";
    static constexpr std::string_view LocalBoost02 = "boost_income_local_02";
    static constexpr std::string_view LocalBoost03 = "boost_income_local_03";
    static constexpr std::string_view LocalBoost04 = "boost_income_local_04";
    static constexpr std::string_view LocalBoost05 = "boost_income_local_05";
    static constexpr std::string_view LocalBoost06 = "boost_income_local_06";
    static constexpr std::string_view LocalBoost07 = "boost_income_local_07";
    static constexpr std::string_view LocalBoost08 = "boost_income_local_08";
    static constexpr std::string_view LocalBoost09 = "boost_income_local_09";
    static constexpr std::string_view LocalBoost10 = "boost_income_local_10";
    static constexpr std::string_view LocalBoost15 = "boost_income_local_15";
    static constexpr std::string_view LocalBoost19 = "boost_income_local_19";
    static constexpr std::string_view LocalBoost22 = "boost_income_local_22";
    static constexpr std::string_view LocalBoost25 = "boost_income_local_25";
    static constexpr std::string_view LocalBoost27 = "boost_income_local_27";
    static constexpr std::string_view AdLocalBoost02 = "ad_boost_income_local_02";
    static constexpr std::string_view AdLocalBoost03 = "ad_boost_income_local_03";
    static constexpr std::string_view AdLocalBoost04 = "ad_boost_income_local_04";

    static const IncomeBoostCatalog& Instance();

    const CatalogDatabase::ById<IncomeBoostCatalogItem>& AllIncomeBoosts() const { return Definitions(); }
    /// Null, after a warning, for an id that is no battery.
    const IncomeBoostCatalogItem* GetIncomeBoostData(std::string_view id) const;

    /// These two throw std::out_of_range for an id that is no battery.
    const IncomeBoostCatalogItem& GenerateIncomeBoostItem(std::string_view incomeBoostId) const;
    IncomeBoostItem GenerateIncomeBoostItemAndAddToInventory(std::string_view incomeBoostId) const;

private:
    IncomeBoostCatalog() : BaseCatalog(ItemClass) {}
};
