#pragma once

#include "engine/scene/Component.h"
#include "ui/toggles/ToggleableImage.h"

/// What toggles and check boxes share: they are on or off, and worked by the button on their object.
class ButtonSwitch : public Engine::Component {
public:
    bool Selected() const { return selected; }
    bool Interactable() const;
    void SetInteractable(bool interactable);

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    virtual void OnClick() = 0;
    virtual void ShowState() = 0;

    /// Stores and shows the state, and says whether it changed.
    bool ChangeState(bool value);

private:
    bool selected = false;
};

/// A button that a click selects but does not unselect. T is the subclass.
template <class T>
class BaseKestToggle : public ButtonSwitch {
public:
    Engine::Event<T&> OnSelect;

    void SetSelected(bool value) {
        if (ChangeState(value) && value) {
            OnSelect.Raise(static_cast<T&>(*this));
        }
    }

protected:
    void Describe(Engine::Fields& fields) override {
        ButtonSwitch::Describe(fields);
        image.Describe(fields);
    }

    void OnClick() override { SetSelected(true); }
    void ShowState() override { image.Toggle(Selected()); }

private:
    ToggleableImage image;
};

class KestToggle final : public BaseKestToggle<KestToggle> {};

/// A toggle that stands for a number.
class KestValuedToggle final : public BaseKestToggle<KestValuedToggle> {
public:
    int Value() const { return value; }

private:
    void Describe(Engine::Fields& fields) override;

    int value = 0;
};
