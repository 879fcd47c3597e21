#pragma once

#include "production/hangar/IHangarModifiers.h"

class SuperWorker;
class SuperWorkerBalance;

/// What a leader's passive skills do to the hangar that the leader stands in.
class SuperWorkerHangarModifiers final : public IHangarModifiers {
public:
    /// Follows the leader from level to level.
    explicit SuperWorkerHangarModifiers(SuperWorker& superWorker);
    /// Those of one level; neutral without one.
    explicit SuperWorkerHangarModifiers(const SuperWorkerBalance* balance = nullptr);

private:
    void EvaluateModifiers(const SuperWorkerBalance& balance);
};
