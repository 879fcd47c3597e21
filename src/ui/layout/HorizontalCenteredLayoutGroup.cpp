/*
 * Lays out the rectangles below its object in a centred row and hides those beyond a given count.
 * Both entry points end in UpdateLayout(): callers pass a count, while OnCreate() derives one from
 * the elements that are active at that time. The isSet flag links the two, so whichever comes
 * first decides the initial layout.
 */
#include "ui/layout/HorizontalCenteredLayoutGroup.h"

#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(HorizontalCenteredLayoutGroup);

namespace {

std::vector<Engine::Ref<Engine::RectTransform>> ElementsOf(const Engine::SceneObject& group) {
    // The search also returns the group's own rectangle, which must go, or the group would hide or
    // move itself. Inactive elements are included so that a later, larger count can show them
    // again.
    auto elements = group.GetAllInChildren<Engine::RectTransform>(Engine::Search::IncludeInactive);
    std::erase(elements, group.Get<Engine::RectTransform>());
    return elements;
}

} // namespace

void HorizontalCenteredLayoutGroup::OnCreate() {
    // A caller may have set a count before creation; counting here would then overwrite it.
    if (!isSet) {
        const auto isShown = [](const auto& element) { return element->IsActiveSelf(); };
        UpdateLayout(static_cast<int>(std::ranges::count_if(ElementsOf(Object()), isShown)));
    }
}

void HorizontalCenteredLayoutGroup::UpdateLayout(int enabledCount) {
    isSet = true;
    const float groupWidth = Get<Engine::RectTransform>()->SizeDelta().x;
    // With a width of 500 and paddingX of 20 the gap is 20 * 100 / 500 = 4. A width of zero gives
    // no gap instead of a division by zero.
    const float gap = groupWidth == 0 ? 0 : paddingX * 100 / groupWidth;

    std::vector<Engine::Ref<Engine::RectTransform>> shown;
    // Starts one gap below zero because each element adds a gap, though n elements have only n - 1
    // between them. Two elements of 100 with a gap of 4 give -4 + 104 + 104 = 204.
    float rowWidth = -gap;
    for (const auto& element : ElementsOf(Object())) {
        const bool isShown = std::ssize(shown) < enabledCount;
        element->SetActive(isShown);
        if (isShown) {
            shown.push_back(element);
            rowWidth += element->SizeDelta().x + gap;
        }
    }

    // Continuing that example, left starts at -102, so the centres land at -52 and 52, with the
    // gap from -2 to 2.
    float left = -rowWidth / 2;
    for (const auto& element : shown) {
        element->Object().SetLocalPosition({left + element->SizeDelta().x / 2, 0, 0});
        left += element->SizeDelta().x + gap;
    }
}
