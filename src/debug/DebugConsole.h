#pragma once

#include "engine/scene/Template.h"

namespace Engine {
class Label;
}

struct DebugOption;

/// Lists the testers' options over the game while the console key has it open. A tap presses a button or begins to
/// edit a value; Enter writes what was typed, and the back key drops it.
class DebugConsole final : public Engine::Component {
public:
    /// Only a run with --debug gets one.
    static void CreateIfAllowed();

private:
    struct ValueRow {
        const DebugOption* option;
        Engine::Ref<Engine::Label> label;
    };

    void Describe(Engine::Fields& fields) override;
    /// Late, so that the key that closes the console has passed the game by.
    void LateTick() override;

    void SetOpen(bool open);
    void AddRow(const DebugOption& option);
    void HandleClick(const DebugOption& option);
    void HandleTyping();
    void ShowValues();

    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<Engine::SceneObject> list;
    /// Both are buttons with a label Name; the second also has a label Value.
    Engine::Prototype<> buttonRow;
    Engine::Prototype<> valueRow;

    std::vector<ValueRow> valueRows;
    const DebugOption* edited = nullptr;
    std::string typed;
    /// Keeps the keys from the game for as long as it lives.
    std::optional<Engine::Tracked> inputCapture;
};
