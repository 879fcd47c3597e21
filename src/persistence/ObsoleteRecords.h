#pragma once

#include "engine/core/Fields.h"

/// A hired worker, from before workers came with their leader.
struct WorkerModel {
    void Describe(Engine::Fields& fields) {
        fields("ItemInstanceId", itemInstanceId);
        fields("defaultWorkerId", defaultWorkerId);
        fields("hasValue", hasValue);
    }

    std::string itemInstanceId;
    std::string defaultWorkerId;
    bool hasValue = false;
};

/// An entry of a floor's list of hired workers. Only older saves have any, and a migration removes them.
struct WorkerInfoObsolete {
    void Describe(Engine::Fields& fields) { fields("model", model); }

    WorkerModel model;
};
