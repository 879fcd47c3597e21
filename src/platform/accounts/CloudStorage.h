#pragma once

#include "platform/CloudObjectMetadata.h"
#include "platform/accounts/CloudAuth.h"

struct CloudStorageError : CloudError {
    static constexpr int Unknown = -13000;
    static constexpr int ObjectNotFound = -13010;
    static constexpr int NotAuthorized = -13021;

    CloudStorageError(int newCode, int newHttpStatus, const std::string& message)
        : CloudError(newCode, message), httpStatus(newHttpStatus) {}

    int httpStatus;
};

/// What an uploader says about an object.
struct CloudMetadataChange {
    using Entries = std::vector<std::pair<std::string, std::string>>;

    std::string contentType;
    std::string contentEncoding;
    std::string contentLanguage;
    Entries customData;
};

/// The place of one object, whether or not it exists. Failures are CloudStorageError.
class IStorageReference {
public:
    virtual ~IStorageReference() = default;

    /// Replaces the object and its metadata in one step.
    virtual Engine::Task<CloudObjectMetadata> PutBytesAsync(std::string bytes, CloudMetadataChange change) = 0;
    /// An address for the IWebClient.
    virtual Engine::Task<std::string> GetDownloadUrlAsync() = 0;
    virtual Engine::Task<CloudObjectMetadata> GetMetadataAsync() = 0;
};

/// Objects by path, kept in the cloud for whoever is signed in to it.
class ICloudStorage {
public:
    virtual ~ICloudStorage() = default;

    virtual std::shared_ptr<IStorageReference> Child(const std::string& path) = 0;
};
