#pragma once

#include "engine/core/Fields.h"

#include <string>

/// Fingerprints that tell whether something has changed. They are no defence against somebody who means to change it.
namespace MD5Hash {

/// The digest of some bytes, in Base64.
std::string ComputeHash(std::string_view bytes);

/// The digest of a record's saved form.
template <class Record>
std::string GetMD5Hash(const Record& record) {
    return ComputeHash(Engine::ToJson(record));
}

} // namespace MD5Hash
