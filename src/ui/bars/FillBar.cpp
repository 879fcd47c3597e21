/*
 * Hands the ratio on to the image as it comes, without clamping it.
 */
#include "ui/bars/FillBar.h"

#include "engine/ui/Image.h"

ENGINE_REGISTER(FillBar);

void FillBar::Describe(Engine::Fields& fields) {
    fields("fillBar", fillBar);
}

void FillBar::UpdateFillBar(float ratio) {
    fillBar->SetFill(ratio);
}
