#pragma once

#include "engine/core/Fields.h"

#include <string>

/// The base of a typed text id, stored as {"id": text}. Data written by hand may give the text alone.
template <class Derived>
class SerializableId {
public:
    SerializableId() = default;
    explicit SerializableId(std::string newId) : id(std::move(newId)) {}
    static Derived Parse(std::string text) { return Derived(std::move(text)); }

    const std::string& Id() const { return id; }
    void SetId(std::string newId) { id = std::move(newId); }

    auto operator<=>(const SerializableId&) const = default;

    void Describe(Engine::Fields& fields) { fields("id", id); }

private:
    std::string id;
};
