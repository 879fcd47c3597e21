/*
 * Shows the debug options as rows and runs the whole console from one tick per frame. The rows are
 * built at the first opening and kept. A tap on a value starts an edit, later ticks gather the
 * typed characters, and Enter passes the text to the option. inputCapture also serves as the sign
 * that the console is open, and edited as the sign that an edit is running.
 */
#include "debug/DebugConsole.h"

#include "debug/DebugOptions.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

ENGINE_REGISTER(DebugConsole);

namespace Keys = Engine::Input::Uncaptured;

void DebugConsole::CreateIfAllowed() {
    if (Engine::Application::IsDebug()) {
        Engine::Instantiate("UI/Debug/Console", &Engine::Scenes::Persistent());
    }
}

void DebugConsole::Describe(Engine::Fields& fields) {
    fields("panel", panel);
    fields("list", list);
    fields("buttonRow", buttonRow);
    fields("valueRow", valueRow);
}

void DebugConsole::LateTick() {
    if (Keys::KeyPressed(Engine::Key::Console)) {
        SetOpen(!inputCapture);
    } else if (edited) {
        // Comes before the check for closing, so the back key first drops a running edit and only
        // a second press closes the console.
        HandleTyping();
    } else if (inputCapture && Keys::BackPressed()) {
        SetOpen(false);
    }
    // Both in every frame: a stand-in's sheet may have borrowed the input, and the game changes values by itself.
    if (inputCapture) {
        Engine::Input::Capture(*inputCapture);
        ShowValues();
    }
}

void DebugConsole::SetOpen(bool open) {
    edited = nullptr;
    panel->SetActive(open);
    if (!open) {
        inputCapture.reset();
        return;
    }
    inputCapture.emplace();
    // The rows hold pointers into the option list, so no option may be added once they are built.
    if (valueRows.empty()) {
        for (const DebugOption& option : DebugOptions::Current().All()) {
            AddRow(option);
        }
    }
}

void DebugConsole::AddRow(const DebugOption& option) {
    Engine::SceneObject& row = *(option.IsButton() ? buttonRow : valueRow).Instantiate(list);
    row.Find("Name")->Get<Engine::Label>()->SetText(option.name);
    row.Get<Engine::Button>()->OnClick.Add(this, [this, &option] { HandleClick(option); });
    if (!option.IsButton()) {
        valueRows.push_back({&option, row.Find("Value")->Get<Engine::Label>()});
    }
}

void DebugConsole::HandleClick(const DebugOption& option) {
    typed.clear();
    edited = option.IsButton() ? nullptr : &option;
    if (option.IsButton()) {
        option.press();
    }
}

void DebugConsole::HandleTyping() {
    // Other characters are dropped, so "1a2" adds "12". Whether the result is a valid number is
    // left to the option's write.
    std::ranges::copy_if(Engine::Input::TypedText(), std::back_inserter(typed), [](char letter) {
        return std::string_view("0123456789.-").find(letter) != std::string::npos;
    });
    if (Keys::KeyPressed(Engine::Key::Backspace) && !typed.empty()) {
        typed.pop_back();
    }
    if (Keys::KeyPressed(Engine::Key::Enter) && !typed.empty()) {
        // The edit ends before the write runs, so a text that makes it throw does not leave the
        // edit open.
        std::exchange(edited, nullptr)->write(typed);
    } else if (Keys::BackPressed()) {
        edited = nullptr;
    }
}

void DebugConsole::ShowValues() {
    for (const auto& [option, label] : valueRows) {
        label->SetText(option == edited ? typed + "_" : option->read());
    }
}
