#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}
class ButtonBehaviourUI;

/// One tab of a TabUI. Its contents show while it is selected.
class TabButtonUI : public Engine::Component {
public:
    Engine::Event<TabButtonUI&> OnSelectTab;

    Engine::Ref<ButtonBehaviourUI> Button() const;
    virtual bool Interactable() const;
    virtual void SetInteractable(bool interactable);

    void ClickTab();
    void SetTabActive(bool active);

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

private:
    Engine::Ref<Engine::Image> highlight;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::SceneObject> tabContents;
    Engine::Color selectedColor;
    Engine::Color deselectedColor;
};

/// A row of tabs of which exactly one is selected: the first, each time the row is shown.
class TabUI : public Engine::Component {
public:
    Engine::Event<TabButtonUI&> OnTabSelected;

    void SelectFirst();
    void OnSelectTab(TabButtonUI& selected);

protected:
    void OnCreate() override;
    void OnActivate() override { SelectFirst(); }

private:
    std::vector<Engine::Ref<TabButtonUI>> tabs;
};
