#pragma once

#include "engine/scene/Component.h"

/// What a stand-in shows where a phone would show the service's own screen. It lies over the whole game, which hears
/// no touch or key until the sheet is gone.
class SimulatedSheet final : public Engine::Component {
public:
    enum class Answer { None, Accepted, Dismissed };

    /// The sheet outlives every scene; whoever shows it destroys it.
    static Engine::Ref<SimulatedSheet> Show(std::string_view templatePath);

    /// The button that the player pressed. The back key dismisses.
    Answer GivenAnswer() const { return answer; }
    /// Writes into the label of that name.
    void SetText(std::string_view labelName, std::string_view text);

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void Tick() override;

    void Accept() { answer = Answer::Accepted; }
    void Dismiss() { answer = Answer::Dismissed; }

    Answer answer = Answer::None;
};
