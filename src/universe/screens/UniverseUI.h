#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Template.h"
#include "foundation/HangarId.h"
#include "ui/stack/CloseableUI.h"

namespace Engine {
class Canvas;
}
class CinematicUI;
class HangarUI;
class IncomeBoostUIPopup;
class Planet;
class UniverseMap;

/// The screen over the universe map: a marker for every planet, and the letterbox that replaces them and the HUD
/// during a cinematic. It opens and closes with the map, and closing it closes the map.
///
/// It takes the drags that begin on a marker, so that they scroll the map and are no tap.
class UniverseUI final : public CloseableUI, public Engine::DragHandler {
public:
    void Bind(UniverseMap& newMap);
    void Open();
    void Close() override { SilentClose(); }
    /// The back key must not close the map under a cinematic or under the results, while the HUD is hidden.
    bool CanClose() const override;

    Engine::Routine SetCinematicModeRoutine(bool active);
    void HideContent(bool hide) { content->SetActive(!hide); }
    bool IsCinematicActive() const;

    /// In planet order.
    const std::vector<Engine::Ref<HangarUI>>& Hangars() const { return hangars; }
    /// Null for a hangar without a marker.
    Engine::Ref<HangarUI> GetHangarUI(HangarId hangar) const;
    std::vector<Engine::Ref<Engine::Canvas>> Canvases() const;
    /// The map shares the HUD's.
    Engine::Ref<IncomeBoostUIPopup> IncomeBoostPopup() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnClosed() override;

    void UpdateHangars();
    Engine::Ref<HangarUI> CreateHangar(const Planet& planet);

    Engine::Prototype<HangarUI> hangarTemplate;
    Engine::Ref<CinematicUI> cinematic;
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::SceneObject> hangarUIContainer;

    Engine::Ref<UniverseMap> map;
    std::vector<Engine::Ref<HangarUI>> hangars;
};
