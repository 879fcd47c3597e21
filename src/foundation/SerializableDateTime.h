#pragma once

#include "engine/core/Fields.h"

/// A moment that is stored as a record of its own: {"value": the binary form}.
class SerializableDateTime {
public:
    SerializableDateTime() = default;
    SerializableDateTime(Engine::DateTime moment) : value(moment) {}

    Engine::DateTime Value() const { return value; }
    void SetValue(Engine::DateTime moment) { value = moment; }

    void Describe(Engine::Fields& fields) { fields("value", value); }

private:
    Engine::DateTime value;
};
