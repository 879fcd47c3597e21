/*
 * Switches layout components on at once and off again through a call delayed to the next frame.
 * Both kinds are gathered into one list first, so the same components that were enabled get
 * disabled.
 */
#include "ui/layout/LayoutResetter.h"

#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/routines/CoroutineRunner.h"

void LayoutResetter::ResetLayout(Engine::SceneObject& object, bool includeInactive) {
    const auto search = includeInactive ? Engine::Search::IncludeInactive : Engine::Search::ActiveOnly;
    std::vector<Engine::Ref<Engine::Widget>> layouts;
    std::ranges::copy(object.GetAllInChildren<Engine::LayoutGroup>(search), std::back_inserter(layouts));
    std::ranges::copy(object.GetAllInChildren<Engine::SizeFitter>(search), std::back_inserter(layouts));

    for (const auto& layout : layouts) {
        layout->SetEnabled(true);
    }
    // The list is captured by value because this function has returned by the time the call runs.
    CoroutineRunner::Instance().DelayCall(Engine::NextFrame(), [layouts] {
        for (const auto& layout : layouts) {
            // A component may have been destroyed during the frame in between.
            if (layout) {
                layout->SetEnabled(false);
            }
        }
    });
}
