#pragma once

namespace Engine {
class SceneObject;
}

namespace LayoutResetter {

/// Lets the layout groups and size fitters below an object run for one frame, and then freezes them.
void ResetLayout(Engine::SceneObject& object, bool includeInactive);

} // namespace LayoutResetter
