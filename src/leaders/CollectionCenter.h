#pragma once

#include "engine/scene/Template.h"
#include "leaders/SuperWorkerView.h"
#include "ui/hud/BaseHangarCenter.h"

class CollectionCenterUI;

/// Owns the screen on which leaders are collected, levelled and assigned, and the views through which it reads them.
class CollectionCenter final : public BaseHangarCenter {
public:
    Engine::Event<> OnCollectionOpen;
    Engine::Event<> OnCollectionClose;

    /// Null until the first opening.
    Engine::Ref<::CollectionCenterUI> CollectionCenterUI() const { return collectionCenterUI; }
    bool IsOpen() const override;

    /// Every leader but the default one, by id. The views live as long as this does.
    const std::vector<SuperWorkerView>& AllWorkers() const { return allWorkers; }
    /// Throws InvalidOperation for an id that is not among them.
    const ISuperWorkerInfo& GetSuperWorkerInfo(std::string_view workerId) const;

    void Open();
    void Close() { OnCollectionClose.Raise(); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Prototype<::CollectionCenterUI> collectionCenterUITemplate;
    Engine::Ref<::CollectionCenterUI> collectionCenterUI;
    std::vector<SuperWorkerView> allWorkers;
};
