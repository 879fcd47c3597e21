/*
 * Defines a pooled single-picture icon and the component that lends it. Initialize() must run
 * first, as it fetches the pool; after that each getter takes an icon from it and sets its picture
 * in one step.
 */
#pragma once

#include "ui/feedback/BaseSpriteContainer.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine
struct CatalogItem;
class Currency;

/// A pooled icon that is just one picture: an item's, a currency's or any other.
class GenericSprite final : public BaseSpriteContainer {
public:
    void Setup(std::string_view itemId);
    void Setup(const CatalogItem& item);
    void Setup(const Currency& currency);
    void Setup(const Engine::Sprite* sprite);

    bool Equals(const ISpriteContainer* other) const override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> itemSprite;
};

/// Hands out GenericSprites. Whoever takes one gives it back with Despawn().
class GenericSpritePool final : public Engine::Component {
public:
    void Initialize();

    Engine::Ref<GenericSprite> GetSprite(const CatalogItem& item) { return Take(item); }
    Engine::Ref<GenericSprite> GetCurrencySprite(const Currency& currency) { return Take(currency); }
    Engine::Ref<GenericSprite> GetCustomSprite(const Engine::Sprite* sprite) { return Take(sprite); }

private:
    // The name under which Initialize() gets or creates the pool.
    static constexpr const char* SPRITE_POOL = "GenericSpritePool";

    void Describe(Engine::Fields& fields) override { fields("spriteTemplate", spriteTemplate); }

    // The type of the subject selects the Setup() overload at compile time, so a new kind of
    // subject needs only an overload and a getter.
    template <class Subject>
    Engine::Ref<GenericSprite> Take(const Subject& subject) {
        const auto icon = spritePool->GetElement<GenericSprite>();
        // OnDespawn() clears nothing, so a reused icon carries its last picture until this line.
        icon->Setup(subject);
        return icon;
    }

    Engine::Prototype<GenericSprite> spriteTemplate;
    Engine::Ref<ObjectPool> spritePool;
};
