/*
 * Answers questions about the machine and the picture. The device id is read from the data folder
 * or made there, then remembered per folder for the rest of the process. The screen values are
 * plain shared state that Resize() sets and the other Screen functions read or compute from.
 */
#include "engine/system/Device.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"

#include <SDL.h>
#include <sys/utsname.h>

namespace Engine {
namespace {

Vec2i screenSize{540, 1170};
int coveredAtTop = 0;
int coveredAtBottom = 0;

utsname SystemNames() {
    // Zeroed first, so that the names are empty texts if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

/// The id goes into names of files and cloud objects, so it is a short run of letters, digits, dashes and underscores.
bool IsPlainToken(std::string_view id) {
    constexpr std::size_t MostCharacters = 64;
    return !id.empty() && id.size() <= MostCharacters && std::ranges::all_of(id, [](char character) {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
               (character >= '0' && character <= '9') || character == '-' || character == '_';
    });
}

std::string LoadOrMakeId(const std::filesystem::path& file) {
    // Made before the file is touched, so that there is an id to return even when reading or
    // writing fails.
    std::string id = Random::NewGuid();
    try {
        // A folder or a pipe under its name goes aside once, so that the new id is kept.
        const std::optional<std::string> stored = ReadOrSetAside(file);
        if (stored && IsPlainToken(*stored)) {
            return *stored;
        }
        if (stored) {
            Log::Warning("The device id in {} is no short plain token, and is replaced by {}", file.string(), id);
        }
        Files().WriteAtomically(file, id);
    } catch (const std::system_error& error) {
        Log::Warning("The device id cannot be kept: {}", error.what());
    }
    return id;
}

} // namespace

std::string Device::UniqueId() {
    static std::map<std::filesystem::path, std::string> idsByFolder;
    // The reference stays valid because a std::map does not move its elements. An id that could
    // not be stored still stays the same until the process ends.
    std::string& id = idsByFolder[Application::DataFolder()];
    if (id.empty()) {
        id = LoadOrMakeId(Application::DataFolder() / "DeviceId");
    }
    return id;
}

std::string Device::Model() {
    return fmt::format("Desktop ({})", SystemNames().machine);
}

std::string Device::MachineName() {
    return SystemNames().nodename;
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

int Device::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::string Device::LanguageCode() {
    // SDL hands over the list as one allocation, so one SDL_free releases it. The first entry is
    // the most preferred; without a list or a language the answer is "en".
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    return locales && locales->language ? locales->language : "en";
}

Vec2i Screen::Size() {
    return screenSize;
}

int Screen::Width() {
    return screenSize.x;
}

int Screen::Height() {
    return screenSize.y;
}

Rect Screen::SafeArea() {
    // With y up, the bottom inset raises the lower edge and the top inset lowers the upper one. At
    // 540 by 1170 with 100 covered above and 40 below, the points are (0, 40) and (540, 1070).
    return {Vec2(0, coveredAtBottom), Vec2(screenSize.x, screenSize.y - coveredAtTop)};
}

float Screen::Dpi() {
    // The window stands for a phone held upright, whatever its size on the desk.
    constexpr float PhoneWidthInInches = 2.7f;
    // The default width of 540 gives 540 / 2.7 = 200.
    return std::round(static_cast<float>(screenSize.x) / PhoneWidthInInches);
}

void Screen::Resize(Vec2i size, int topInset, int bottomInset) {
    // Neither side falls below one pixel, so that dividing by the size stays possible while a
    // window reports zero.
    screenSize = glm::max(size, Vec2i(1));
    coveredAtTop = topInset;
    coveredAtBottom = bottomInset;
}

void Screen::SetKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace Engine
