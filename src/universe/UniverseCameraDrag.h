#pragma once

#include "ui/cameras/CameraDrag.h"

/// The map's camera. The results screen can lie over the map, so its touches start no drag either.
class UniverseCameraDrag final : public CameraDrag {
private:
    void SetCameraBlockingLayer() override { SetBlockingLayer(Engine::LayerMask::Of({"UI", "EndGameUI"})); }
};
