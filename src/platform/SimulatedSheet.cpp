/*
 * Shows a sheet that takes the input away from the game and records the player's answer. The sheet
 * does not close itself: its owner polls GivenAnswer() and then destroys it.
 */
#include "platform/SimulatedSheet.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"

ENGINE_REGISTER(SimulatedSheet);

Engine::Ref<SimulatedSheet> SimulatedSheet::Show(std::string_view templatePath) {
    return Engine::Instantiate<SimulatedSheet>(templatePath, &Engine::Scenes::Persistent());
}

void SimulatedSheet::SetText(std::string_view labelName, std::string_view text) {
    Object().Find(fmt::format("//{}", labelName))->Get<Engine::Label>()->SetText(text);
}

void SimulatedSheet::Describe(Engine::Fields& fields) {
    fields.Action("Accept", this, &SimulatedSheet::Accept);
    fields.Action("Dismiss", this, &SimulatedSheet::Dismiss);
}

void SimulatedSheet::OnActivate() {
    Engine::Input::Capture(*this);
}

void SimulatedSheet::Tick() {
    // The sheet has captured the input itself, so it reads the back key from the uncaptured side.
    if (Engine::Input::Uncaptured::BackPressed()) {
        Dismiss();
    }
}
