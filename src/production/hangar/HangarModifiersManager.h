#pragma once

#include "production/hangar/IHangarModifiers.h"

#include <vector>

/// The combined modifiers of several sources: a hangar's research and leader, or the global research. Neutral values
/// are skipped and the others are added, so research of 1.2 beside a leader's 1.5 gives 2.7.
class HangarModifiersManager final : public IHangarModifiers {
public:
    explicit HangarModifiersManager(const std::vector<IHangarModifiers*>& sources);

    /// Follows these sources from now on, in place of the earlier ones.
    void Update(const std::vector<IHangarModifiers*>& sources);
    void EvaluateModifiers();

private:
    std::vector<Engine::Ref<IHangarModifiers>> hangarModifiers;
};
