/*
 * Registers both region components and names their serialized fields; a region stores its camera
 * flag before announcing the change, so a listener that asks the region back gets the new value.
 */
#include "universe/Regions.h"

ENGINE_REGISTER(GalaxyRegion);
ENGINE_REGISTER(ArtifactRegion);

void GalaxyRegion::Describe(Engine::Fields& fields) {
    fields("regionId", regionId);
    fields.Optional("ufoPivots", ufoPivots);
}

void GalaxyRegion::SetCameraOverRegion(bool isOver) {
    cameraOverRegion = isOver;
    OnCameraOverRegionChange.Raise(*this, isOver);
}

void ArtifactRegion::Describe(Engine::Fields& fields) {
    fields("uiPivot", uiPivot);
    fields("lowerPivot", lowerPivot);
    fields("referencePivot", referencePivot);
}
