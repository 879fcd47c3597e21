#include "engine/input/PointerEvent.h"
#include "engine/system/Application.h"
#include "engine/text/Label.h"

namespace {

/// Opens the address of a link that is tapped in the label on its object.
class HyperlinkListener final : public Engine::Component, public Engine::PointerHandler {
    void OnPointerClick(Engine::PointerEvent& event) override {
        if (const auto link = Get<Engine::Label>()->LinkAt(event.position)) {
            Engine::Application::OpenUrl(*link);
        }
    }
};

} // namespace

ENGINE_REGISTER(HyperlinkListener);
