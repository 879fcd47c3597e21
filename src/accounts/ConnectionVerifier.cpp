/*
 * Compares the platform's answer with the last known one every second and raises an event only
 * when the two differ.
 */
#include "accounts/ConnectionVerifier.h"

#include "foundation/routines/Yielder.h"
#include "platform/Network.h"

void ConnectionVerifier::Initialize() {
    hasConnection = Platform::Get<INetwork>().IsReachable();
    connectionVerifierRoutine.Start(Poll());
}

Engine::Routine ConnectionVerifier::Poll() {
    for (;;) {
        if (const bool isReachable = Platform::Get<INetwork>().IsReachable(); isReachable != hasConnection) {
            // Stored before the event goes out, so a listener that calls HasConnection() already
            // reads the new value.
            hasConnection = isReachable;
            // One listener's fault must not end the polling for all the others.
            Engine::Guard("ConnectionVerifier", [&] { OnConnectionStatusChanged.Raise(isReachable); });
        }
        co_await Yielder::WaitOneSecond;
    }
}
