#pragma once

#include <string>
#include <string_view>

namespace Engine {
class Fields;
}

/// The build number that ships with the game.
class VersionInfo {
public:
    static constexpr std::string_view FILE_NAME = "VersionInfo";

    explicit VersionInfo(std::string newBuildNumber = {}) : buildNumber(std::move(newBuildNumber)) {}
    /// A build without the file has an empty number.
    static VersionInfo LoadVersionInfo();

    const std::string& BuildNumber() const { return buildNumber; }

    void Describe(Engine::Fields& fields);

private:
    std::string buildNumber;
};
