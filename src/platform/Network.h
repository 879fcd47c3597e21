#pragma once

#include "platform/Platform.h"

/// What the device knows of its connection, without sending anything.
class INetwork {
public:
    virtual ~INetwork() = default;

    /// Through a local network or the mobile carrier.
    virtual bool IsReachable() const = 0;
};

/// Obeys the condition "network".
class LocalNetwork final : public INetwork {
public:
    bool IsReachable() const override { return Platform::IsWorking("network"); }
};
