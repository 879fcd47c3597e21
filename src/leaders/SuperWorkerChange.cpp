/*
 * Describes leaders' moves between hangars, including moves that go nowhere, and tells which
 * leader ends up in a given hangar.
 */
#include "leaders/SuperWorkerChange.h"

#include "app/SpaceCenterSession.h"
#include "leaders/SuperWorker.h"

SuperWorkerChange SuperWorkerChange::FromCurrentHangar() {
    SpaceCenterSession& hangar = *SpaceCenterSession::Current();
    return {hangar.SuperWorker(), hangar.Id(), hangar.Id()};
}

SuperWorkerChange SuperWorkerChange::FromDefault() {
    return {SuperWorker::DefaultWorker(), HangarId::Invalid, HangarId::Invalid};
}

// If A moves from 1 to 2 and B from 2 to 1, hangar 2 yields A, hangar 1 yields B, and hangar 3
// null.
Engine::Ref<SuperWorker> LeaderArrivingAt(HangarId hangar, const SuperWorkerChange& removed,
                                          const SuperWorkerChange& added) {
    if (added.to == hangar) {
        return added.superWorker;
    }
    return removed.to == hangar ? removed.superWorker : nullptr;
}
