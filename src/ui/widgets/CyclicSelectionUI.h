#pragma once

#include "engine/scene/Component.h"
#include "ui/adaptation/KestFingerScript.h"

namespace Engine {
class Button;
}

/// The part of CyclicSelectionUI that does not depend on what is selected: buttons, swipes and the covering slide.
class BaseCyclicSelectionUI : public Engine::Component {
public:
    void GoToNextElement() { GoToElement(1); }
    void GoToPreviousElement() { GoToElement(-1); }
    /// Announces the current element at once.
    void GoToCurrentElement() { GoToElement(0); }
    void GoToElement(int offset);
    /// Shows the buttons only when there is more than one element.
    void EvaluateVisibility();

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Nothing before the selector is set up.
    virtual std::optional<int> ElementCount() const = 0;
    virtual void OnReadyToChangeElement(int offset) = 0;

    Engine::Ref<Engine::Button> nextElementButton;
    Engine::Ref<Engine::Button> previousElementButton;

private:
    void OnSwipe(Engine::Vec2 distance);

    bool disableTransitionAnimation = false;
    SwipeGesture swipe{.failOnDirectionChange = false};
};

/// Steps through a list with two buttons and sideways swipes, wrapping around at both ends. It never changes the
/// current element itself: it tells its owner which one to show next.
template <class T>
class CyclicSelectionUI : public BaseCyclicSelectionUI {
public:
    using EqualityDelegate = std::function<bool(const T&, const T&)>;

    Engine::Event<T> OnTargetChanged;

    void Setup(std::function<std::vector<T>()> getPossibleElements, std::function<T()> getCurrentElement,
               EqualityDelegate equality = std::equal_to<>{}) {
        getPossibleElementsFn = std::move(getPossibleElements);
        getCurrentElementFn = std::move(getCurrentElement);
        equalityFn = std::move(equality);
        EvaluateVisibility();
    }

private:
    std::optional<int> ElementCount() const override {
        if (!getPossibleElementsFn) {
            return std::nullopt;
        }
        return static_cast<int>(getPossibleElementsFn().size());
    }

    void OnReadyToChangeElement(int offset) override {
        const std::vector<T> elements = getPossibleElementsFn();
        const auto count = std::ssize(elements);
        if (count == 0) {
            return;
        }
        const T current = getCurrentElementFn();
        const auto found =
            std::ranges::find_if(elements, [&](const T& element) { return equalityFn(element, current); });
        const auto index = found == elements.end() ? -1 : found - elements.begin();
        OnTargetChanged.Raise(*(elements.begin() + ((index + offset) % count + count) % count));
    }

    std::function<std::vector<T>()> getPossibleElementsFn;
    std::function<T()> getCurrentElementFn;
    EqualityDelegate equalityFn;
};
