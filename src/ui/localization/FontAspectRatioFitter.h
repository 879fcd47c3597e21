#pragma once

namespace FontAspectRatioFitter {

/// Scales a font that was chosen for one rectangle to another, following whichever side limits the fit.
constexpr float GetFontSize(float referenceWidth, float referenceHeight, float referenceFontSize, float currentWidth,
                            float currentHeight) {
    const float ratio = referenceWidth / referenceHeight;
    if (currentWidth / currentHeight < ratio) {
        return currentWidth / ratio * referenceFontSize / referenceHeight;
    }
    return ratio * currentHeight * referenceFontSize / referenceWidth;
}

} // namespace FontAspectRatioFitter
