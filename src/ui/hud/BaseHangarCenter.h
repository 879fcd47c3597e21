#pragma once

#include "engine/scene/Component.h"
#include "foundation/HangarId.h"

class GameInfo;

/// The base of the centres that look at one hangar at a time. They open on the hangar on screen, and closing one takes
/// the player to whichever hangar was selected in it.
class BaseHangarCenter : public Engine::Component {
public:
    Engine::Event<HangarId> OnHangarChanged;

    Engine::Ref<GameInfo> SelectedGameInfo() const { return selectedGameInfo; }
    HangarId SelectedHangar() const;
    virtual void ChangeSelectedHangar(HangarId hangarId);
    void GoToSelectedHangar() const;

    virtual bool IsOpen() const = 0;

protected:
    void PrepareToOpen();

private:
    Engine::Ref<GameInfo> selectedGameInfo;
};
