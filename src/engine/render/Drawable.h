#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace Engine {

class DrawList;

/// Something that shows in the cameras that see its layer, while it is active and enabled.
class Drawable : public Component {
public:
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnActivate() override { Live<Drawable>().Add(*this); }
    void OnDeactivate() override { Live<Drawable>().Remove(*this); }
};

} // namespace Engine
