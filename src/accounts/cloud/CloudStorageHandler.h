#pragma once

#include "engine/core/Fields.h"
#include "engine/system/Gzip.h"
#include "platform/accounts/CloudStorage.h"

/// The form in which objects travel and rest.
namespace CloudCompressedDataHandler {
using Engine::Gzip::Compress;
using Engine::Gzip::Decompress;
} // namespace CloudCompressedDataHandler

/// Records in the cloud storage, as compressed JSON under their path plus ".json.gzip". Text and compression are the
/// background thread's work. Nothing is caught here: the caller decides what a failure means.
namespace CloudStorageHandler {

/// Takes the record as Engine::WriteValue() gave it, so what goes up cannot change on the way.
Engine::Task<CloudObjectMetadata> UploadJson(std::string path, Engine::Data record,
                                             CloudMetadataChange::Entries customMetadata);
/// Throws DataError for an object that holds no record.
Engine::Task<Engine::Data> DownloadData(std::string path);
Engine::Task<CloudObjectMetadata> DownloadJsonMetadata(std::string path);
CloudMetadataChange GenerateMetadata(CloudMetadataChange::Entries customMetadata);

template <class T>
Engine::Task<T> DownloadJson(std::string path) {
    const Engine::Data data = co_await DownloadData(std::move(path));
    T record;
    Engine::ReadValue(data, record, {.isStored = true});
    co_return record;
}

/// For an id from outside that is to be one part of a path. Throws std::invalid_argument when it would be more or less.
const std::string& CheckedId(const std::string& id);

} // namespace CloudStorageHandler
