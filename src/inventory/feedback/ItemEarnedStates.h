#pragma once

#include "engine/scene/Component.h"
#include "inventory/ItemCounts.h"

#include <string>
#include <string_view>

namespace Engine {
class Image;
class Label;
} // namespace Engine

class Currency;
struct CatalogItem;
struct StoreProduct;

/// The item-earned popup's picture and line for one kind of prize.
class ItemEarnedState : public Engine::Component {
protected:
    void Describe(Engine::Fields& fields) override;

    /// "You got" and the prize, which stands out in yellow.
    void Announce(std::string prize);
    void Announce(const std::string& prefix, std::string prize);

private:
    static constexpr const char* YELLOW_STRING = " <color=#FFF000>{0}</color>!";

    Engine::Ref<Engine::Label> itemName;
};

/// The base of the states whose picture is a pooled icon.
class ItemEarnedIconState : public ItemEarnedState {
protected:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> itemSpriteContainer;
};

class ItemEarnedCatalogItem final : public ItemEarnedIconState {
public:
    void Show(const CatalogItem& item, int count);
};

class ItemEarnedCurrency final : public ItemEarnedIconState {
public:
    void Show(const Currency& currency);
};

class ItemEarnedMultiplier final : public ItemEarnedIconState {
public:
    void Show(std::string_view multiplierId, float multiplier);
};

class ItemEarnedIAPPackage final : public ItemEarnedState {
public:
    void Show(const StoreProduct& product);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> itemBigIcon;
};

class ItemEarnedSuperWorker final : public ItemEarnedState {
public:
    void Show(const CatalogItem& worker, int count, bool showBackgroundBox);
    /// Cards of several leaders, as one bundle.
    void Show(const RewardMap& superWorkers);

private:
    void Describe(Engine::Fields& fields) override;
    void SetBoxed(bool boxed);

    Engine::Ref<Engine::Image> superWorkerPortrait;
    Engine::Ref<Engine::SceneObject> superWorkerBoxContainer;
    Engine::Ref<Engine::Image> superWorkerBoxPortrait;
};
