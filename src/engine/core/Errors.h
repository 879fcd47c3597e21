#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {

/// An object was asked for something that its state does not allow.
struct InvalidOperation : std::logic_error {
    using std::logic_error::logic_error;
};

/// An asset or a stored document is not what its reader expects. The message says where.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A type's name as the source spells it.
std::string TypeName(const std::type_info& type);

} // namespace Engine
