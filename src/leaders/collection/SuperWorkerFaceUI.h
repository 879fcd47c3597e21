#pragma once

#include "engine/scene/Component.h"
#include "gamedata/ids/Tier.h"

class SuperWorkerView;

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine

/// What every card of a leader shows: the portrait on a card in the colours of its rarity. Name, rarity and level are
/// there if the template has labels for them.
class SuperWorkerFaceUI final : public Engine::Component {
public:
    /// "Level 3".
    static std::string LevelText(int level);

    void Setup(const SuperWorkerView& leader);
    /// Gives away no more than the outline.
    void SetupSilhouette(const SuperWorkerView& leader);

private:
    struct RarityLook {
        void Describe(Engine::Fields& fields);

        const Engine::Sprite* card = nullptr;
        std::string term;
    };

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> card;
    Engine::Ref<Engine::Image> portrait;
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Engine::Label> rarityText;
    Engine::Ref<Engine::Label> levelText;
    std::map<Tier, RarityLook> rarities;
    bool usesBigPortrait = false;
};
