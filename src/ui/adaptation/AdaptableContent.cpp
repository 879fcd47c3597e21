/*
 * Ties two things on screen to the scene on each frame. The fitter projects two pivots through the
 * camera it found on creation and sizes its rectangle to their distance. The mover turns how far a
 * content is scrolled into a height, measured from the position stored on creation, so that steps
 * never add up.
 */
#include "ui/adaptation/AdaptableContent.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/cameras/HangarCameraManager.h"

ENGINE_REGISTER(AdaptableContentFitter);
ENGINE_REGISTER(AdaptableContentRatioMover);

void AdaptableContentFitter::Describe(Engine::Fields& fields) {
    fields.Optional("upperRightPivot", upperRightPivot);
    fields.Optional("lowerLeftPivot", lowerLeftPivot);
}

void AdaptableContentFitter::OnCreate() {
    const auto cameras = HangarCameraManager::Current();
    mainCamera = cameras ? cameras->Camera() : nullptr;
}

void AdaptableContentFitter::Tick() {
    // A pivot or camera that is absent leaves the rectangle at its last size.
    if (upperRightPivot && lowerLeftPivot && mainCamera) {
        const Engine::Vec2 span(mainCamera->WorldToScreenPoint(upperRightPivot->Position()) -
                                mainCamera->WorldToScreenPoint(lowerLeftPivot->Position()));
        // The span is in screen pixels, while the size is in canvas units: 300 pixels at a scale
        // of 1.5 make 200.
        Get<Engine::RectTransform>()->SetSizeDelta(span / Engine::Canvas::ScaleFactor());
    }
}

void AdaptableContentRatioMover::Describe(Engine::Fields& fields) {
    fields.Optional("groundOffset", groundOffset);
    fields("adjustableContent", adjustableContent);
    fields("upperRightPivot", upperRightPivot);
    fields("lowerLeftPivot", lowerLeftPivot);
}

void AdaptableContentRatioMover::OnCreate() {
    initialPosition = Object().Position();
    camera = GetInChildren<Engine::Camera>(Engine::Search::IncludeInactive);
}

void AdaptableContentRatioMover::Tick() {
    const float ratio = adjustableContent->AnchoredPosition().y / adjustableContent->SizeDelta().y;
    const float rise = -(upperRightPivot->Position().y - lowerLeftPivot->Position().y) * ratio;
    Engine::Vec3 position = initialPosition;
    // A content scrolled 200 of 1000 with pivots 10 apart gives a rise of -2, so a start at 5
    // becomes 3, or groundOffset if that is higher. A content of zero height gives an infinity or
    // NaN, which counts as no rise.
    position.y = std::max(groundOffset, position.y + (std::isfinite(rise) ? rise : 0));
    Object().SetPosition(position);
}
