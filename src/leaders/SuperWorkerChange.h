#pragma once

#include "engine/core/Ref.h"
#include "foundation/HangarId.h"

class SuperWorker;

/// One move of one leader. HangarId::Invalid stands for the bench.
struct SuperWorkerChange {
    /// The leader of the hangar on screen, staying where it is.
    static SuperWorkerChange FromCurrentHangar();
    static SuperWorkerChange FromDefault();

    Engine::Ref<SuperWorker> superWorker;
    HangarId from;
    HangarId to;
};

/// Who comes into a hangar through an assignment's two moves; null when neither ends there.
Engine::Ref<SuperWorker> LeaderArrivingAt(HangarId hangar, const SuperWorkerChange& removed,
                                          const SuperWorkerChange& added);
