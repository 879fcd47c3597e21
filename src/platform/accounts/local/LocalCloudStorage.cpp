/*
 * Simulates the cloud's storage with one file per object: a line of JSON for the header, then the
 * raw bytes. A reference only remembers its path. Its calls check access with Authorize(), find
 * the file with FileOf() and leave the file work to a worker through Serve(). Reading the
 * metadata, asking for an address and downloading share Fetch(), which reads the whole object each
 * time.
 */
#include "platform/accounts/local/LocalCloudStorage.h"

#include "engine/core/Fields.h"
#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "platform/Platform.h"
#include "platform/accounts/local/SimulatedAccounts.h"

namespace {

using Path = std::filesystem::path;

struct Header {
    void Describe(Engine::Fields& fields) {
        fields("created", created);
        fields("updated", updated);
        fields("contentType", contentType);
        fields("contentEncoding", contentEncoding);
        fields("contentLanguage", contentLanguage);
        fields("custom", custom);
    }

    CloudObjectMetadata ToMetadata(const Path& file) const {
        // Only the last part of the path becomes the name: "user/7/save" gives "save".
        return {file.filename().string(), created, updated, {custom.begin(), custom.end()}};
    }

    Engine::DateTime created;
    Engine::DateTime updated;
    std::string contentType;
    std::string contentEncoding;
    std::string contentLanguage;
    std::map<std::string, std::string> custom;
};

struct StoredObject {
    Header header;
    std::string bytes;
};

CloudStorageError UnknownError(const std::string& message) {
    return {CloudStorageError::Unknown, 503, message};
}

std::optional<StoredObject> ReadObject(const Path& file) {
    const std::optional<std::string> contents = Engine::Files().Read(file);
    if (!contents) {
        return std::nullopt;
    }
    // The first line break ends the header, so the header's JSON must stay on one line. Later line
    // breaks belong to the object: after the header, "ab\ncd" comes back whole.
    const std::size_t lineEnd = contents->find('\n');
    return StoredObject{Engine::FromJson<Header>(contents->substr(0, lineEnd), {.isStored = true}),
                        contents->substr(lineEnd + 1)};
}

/// The job that stores an object. It is made on the main thread, which knows the time and the device.
auto WriteJob(const Path& file, std::string bytes, const CloudMetadataChange& change) {
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    Header header{now, now, change.contentType, change.contentEncoding, change.contentLanguage};
    // Where customData repeats a key, the first entry wins, as inserting into a map does not
    // overwrite.
    header.custom.insert(change.customData.begin(), change.customData.end());
    // Two devices that write at once must not share a temporary file.
    const std::string suffix = fmt::format(".{}.tmp", Engine::Device::UniqueId());

    // Everything is captured by value, because the job runs after this function has returned. It
    // is mutable as it adjusts its own header.
    return [file, suffix, header, bytes = std::move(bytes)]() mutable {
        if (const std::optional<StoredObject> earlier = ReadObject(file)) {
            // Replacing an object keeps its time of creation. If the earlier update is stamped
            // 12:05 and this device's clock says 12:00, the new stamp is 12:05 plus one TimeSpan
            // unit.
            header.created = earlier->header.created;
            // A real service has one clock, which never runs backwards.
            header.updated = std::max(header.updated, earlier->header.updated + Engine::TimeSpan{1});
        }
        Engine::Files().WriteAtomically(file, Engine::ToJson(header) + '\n' + bytes, suffix);
        return header;
    };
}

void Authorize(const std::string& path) {
    if (!Platform::CanReach("storage")) {
        throw UnknownError("The storage cannot be reached.");
    }
    const ICloudAuth::UserPointer user = Platform::Get<ICloudAuth>().CurrentUser();
    // The slash after the id matters: user "7" may use "user/7/save" but not "user/70/save". Paths
    // outside "user/" are open to whoever is signed in.
    if (!user || (path.starts_with("user/") && !path.starts_with("user/" + user->userId + "/"))) {
        throw CloudStorageError(CloudStorageError::NotAuthorized, 403, "No access to " + path);
    }
}

/// Whatever goes wrong with the folder is, to the game, an error of the service.
template <class Job, class Result = std::invoke_result_t<Job&>>
Engine::Task<Result> Serve(Job job) {
    try {
        // Awaited inside the try, so that what the job throws is caught here and turned into an
        // UnknownError.
        co_return co_await Engine::Worker::Run(std::move(job));
    } catch (const std::exception& error) {
        throw UnknownError(error.what());
    }
}

Engine::Task<StoredObject> Fetch(std::string path) {
    // Comes before the read, so a foreign path is refused whether or not an object exists there.
    Authorize(path);
    // FileOf() runs before Serve() is entered, so its own error for a bad path is not turned into
    // an UnknownError.
    auto object = co_await Serve([file = LocalCloudStorage::FileOf(path)] { return ReadObject(file); });
    if (!object) {
        throw CloudStorageError(CloudStorageError::ObjectNotFound, 404, "There is no object " + path);
    }
    co_return std::move(*object);
}

class LocalStorageReference final : public IStorageReference {
public:
    explicit LocalStorageReference(std::string newPath) : path(std::move(newPath)) {}

    Engine::Task<CloudObjectMetadata> PutBytesAsync(std::string bytes, CloudMetadataChange change) override {
        Authorize(path);
        const Header header = co_await Serve(WriteJob(LocalCloudStorage::FileOf(path), std::move(bytes), change));
        // Checked only after the write: the object is stored although the caller hears of a
        // failure, as when an answer gets lost on its way.
        if (Platform::Condition("storage") == "mute") {
            throw UnknownError("The storage did not answer.");
        }
        co_return header.ToMetadata(path);
    }

    Engine::Task<std::string> GetDownloadUrlAsync() override {
        // The object itself is discarded. Fetching it makes the call fail when it is missing or
        // not accessible.
        co_await Fetch(path);
        co_return fmt::format("{}{}", LocalCloudStorage::UrlScheme, path);
    }

    Engine::Task<CloudObjectMetadata> GetMetadataAsync() override {
        co_return (co_await Fetch(path)).header.ToMetadata(path);
    }

private:
    std::string path;
};

} // namespace

std::shared_ptr<IStorageReference> LocalCloudStorage::Child(const std::string& path) {
    return std::make_shared<LocalStorageReference>(path);
}

Engine::Task<std::string> LocalCloudStorage::DownloadAsync(std::string path) {
    std::string bytes = (co_await Fetch(path)).bytes;
    if (Platform::Condition("storage") == "garbled") {
        // Cuts the object to half its length, rounded down: 9 bytes become 4.
        bytes.resize(bytes.size() / 2);
    }
    co_return bytes;
}

void LocalCloudStorage::Plant(const std::string& path, std::string bytes, CloudMetadataChange change) {
    // Skips Authorize(), so it works with nobody signed in and under any path that FileOf()
    // accepts. The caller does not learn the job's outcome.
    Engine::Worker::Post(WriteJob(FileOf(path), std::move(bytes), change));
}

Path LocalCloudStorage::FileOf(const std::string& path) {
    const Path relative(path);
    // An absolute path would replace the folder when joined to it. Any ".." part is refused, even
    // in "a/../b", which would stay inside, while a name like "a..b" passes.
    if (relative.is_absolute() || std::ranges::count(relative, Path("..")) > 0) {
        throw CloudStorageError(CloudStorageError::NotAuthorized, 400, "The path leaves the storage: " + path);
    }
    return Engine::Application::CloudFolder() / "Storage" / relative;
}
