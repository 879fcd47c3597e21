#include "app/ApplicationSession.h"
#include "engine/scene/Component.h"

/// Marks an object that outlives scene loads but must not outlive the game that made it.
class DestroyOnReload final : public Engine::Component {
    void OnCreate() override { ApplicationSession::OnReload.Add(this, &DestroyOnReload::DestroySelf); }
    void DestroySelf() const { Object().Destroy(); }
};

ENGINE_REGISTER(DestroyOnReload);
