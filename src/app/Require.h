#pragma once

#include "engine/core/Errors.h"

#include <memory>

/// A service that start-up makes at some point; asking for it earlier is an error that says which one it was.
template <class Service>
Service& Require(const std::shared_ptr<Service>& service) {
    if (!service) {
        throw Engine::InvalidOperation(Engine::TypeName(typeid(service)) + " was used before it was made.");
    }
    return *service;
}
