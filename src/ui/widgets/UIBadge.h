#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

/// A coloured tag with a word on it.
class UIBadge final : public Engine::Component {
public:
    void SetColor(Engine::Color color);
    void SetText(const std::string& text);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> badge;
    Engine::Ref<Engine::Label> badgeText;
};
