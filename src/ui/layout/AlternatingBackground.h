#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

/// Colours the rows of a list in turn.
class AlternatingBackground final : public Engine::Component {
public:
    /// For lists that make their rows at run time.
    void SetImages(std::vector<Engine::Ref<Engine::Image>> rows) { images = std::move(rows); }
    void UpdateBackgrounds();

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override { UpdateBackgrounds(); }

    std::vector<Engine::Color> colors;
    std::vector<Engine::Ref<Engine::Image>> images;
};
