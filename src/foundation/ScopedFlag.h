#pragma once

#include <utility>

/// Holds a flag up until the end of its scope, however that is left.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& newFlag) : flag(newFlag), previous(std::exchange(newFlag, true)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { flag = previous; }

private:
    bool& flag;
    bool previous;
};
