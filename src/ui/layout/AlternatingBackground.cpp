/*
 * Colours the listed images by row number, on activation and when UpdateBackgrounds is called.
 */
#include "ui/layout/AlternatingBackground.h"

#include "engine/ui/Image.h"

ENGINE_REGISTER(AlternatingBackground);

void AlternatingBackground::Describe(Engine::Fields& fields) {
    fields("colors", colors);
    fields.Optional("images", images);
}

void AlternatingBackground::UpdateBackgrounds() {
    // An empty palette would make the remainder below divide by zero.
    if (colors.empty()) {
        return;
    }
    for (std::size_t row = 0; row < images.size(); ++row) {
        // With two colours, rows 0, 1 and 2 take colours 0, 1 and 0.
        images[row]->SetColor(colors[row % colors.size()]);
    }
}
