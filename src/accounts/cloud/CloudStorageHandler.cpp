/*
 * Uploads turn a record into JSON text, compress it and hand it to the Firebase storage; downloads
 * go the same way back and end with a check of the result. The extension is added here, so callers
 * pass paths without it.
 */
#include "accounts/cloud/CloudStorageHandler.h"

#include "accounts/cloud/FirebaseCloudStorage.h"
#include "app/ApplicationSession.h"
#include "engine/core/Worker.h"
#include "services/cloud/FirebaseManager.h"

namespace CloudStorageHandler {
namespace {

constexpr const char* Extension = ".json.gzip";

FirebaseCloudStorage& Storage() {
    return ApplicationSession::Firebase().Storage();
}

} // namespace

Engine::Task<CloudObjectMetadata> UploadJson(std::string path, Engine::Data record,
                                             CloudMetadataChange::Entries customMetadata) {
    std::string bytes =
        co_await Engine::Worker::Run([record] { return CloudCompressedDataHandler::Compress(record.ToJson()); });
    co_return co_await Storage().PutBytesAsync(path + Extension, std::move(bytes),
                                               GenerateMetadata(std::move(customMetadata)));
}

Engine::Task<Engine::Data> DownloadData(std::string path) {
    std::string bytes = co_await Storage().GetBytesAsync(path + Extension);
    const Engine::Data data = co_await Engine::Worker::Run([bytes = std::move(bytes)] {
        return Engine::Data::FromStoredJson(CloudCompressedDataHandler::Decompress(bytes));
    });
    // Readable JSON may still be a list or a number. It is refused here, before DownloadJson()
    // reads fields from it.
    if (!data.IsMap()) {
        throw Engine::DataError("The object " + path + " holds no record.");
    }
    co_return data;
}

Engine::Task<CloudObjectMetadata> DownloadJsonMetadata(std::string path) {
    return Storage().GetMetadataAsync(path + Extension);
}

CloudMetadataChange GenerateMetadata(CloudMetadataChange::Entries customMetadata) {
    return {"application/octet-stream", "utf-8", "en", std::move(customMetadata)};
}

// Returns its argument, so the result lives only as long as the string passed in. "abc" passes,
// while "a/b" would make two parts and ".." would climb a level.
const std::string& CheckedId(const std::string& id) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero byte in the set. As a plain C string the set would end after
    // the two slashes.
    if (id.empty() || id == "." || id == ".." || id.find_first_of("/\\\0"sv) != std::string::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" cannot be a part of a path.", id));
    }
    return id;
}

} // namespace CloudStorageHandler
