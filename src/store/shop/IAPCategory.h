#pragma once

#include "store/purchases/IAPManager.h"

/// The spinner that stands in for a section's entries while the store cannot be used.
class LoadingUI final : public Engine::Component {
private:
    /// In degrees a second.
    static constexpr float ROTATION_SPEED = -120;

    void Describe(Engine::Fields& fields) override { fields("spinner", spinner); }
    void Tick() override { spinner->Rotate({0, 0, ROTATION_SPEED * Engine::Time::Delta()}); }

    Engine::Ref<Engine::SceneObject> spinner;
};

/// One section of the shop. The shop activates every section when it opens, and one that should not be there yet hides
/// itself again.
class IAPCategory : public Engine::Component {
public:
    IAPCategories Category() const { return category; }
    /// A section without a spinner keeps its entries.
    void SetLoadingActive(bool isLoading);

protected:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

    virtual bool ShouldBeEnabled() const { return true; }
    /// Runs at every activation, even if the section has hidden itself.
    virtual void Setup() = 0;
    virtual void SetOffersActive(bool active) { offersContainer->SetActive(active); }

    template <class Entry>
    Engine::Ref<Entry> CreateEntry(std::string name, Engine::Ref<Engine::SceneObject> container) const {
        const Engine::Ref<Engine::SceneObject> entry = offerTemplate.Instantiate(container);
        entry->SetName(std::move(name));
        return entry->Get<Entry>();
    }

    /// For sections that show the store's prices. Says whether it is ready; if not, Setup() runs again when it is.
    bool AwaitStore();
    static bool HasReachedBatteryLesson();

    Engine::Ref<Engine::SceneObject> offersContainer;
    Engine::Prototype<> offerTemplate;

private:
    IAPCategories category = IAPCategories::None;
    Engine::Ref<LoadingUI> loading;
};
