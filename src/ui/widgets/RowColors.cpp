#include "ui/widgets/RowColors.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

void ColorRowInTurn(Engine::Image& background, const Engine::SceneObject& row,
                    const std::vector<Engine::Color>& colors) {
    if (!colors.empty()) {
        background.SetColor(colors[static_cast<std::size_t>(row.SiblingIndex()) % colors.size()]);
    }
}
