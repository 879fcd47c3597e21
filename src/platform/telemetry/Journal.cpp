#include "platform/telemetry/Journal.h"

#include "engine/core/DateTime.h"
#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "platform/Platform.h"

using Engine::Data;

struct Journal::File {
    void Append(const std::string& line) {
        Engine::FileSystem& files = Engine::Files();
        if (!size) {
            files.CreateFolders(path.parent_path());
            size = files.Read(path).value_or("").size();
        }
        if (*size > 0 && *size + line.size() > MaxBytes) {
            files.Rename(path, path.string() + ".old");
            size = 0;
        }
        files.Append(path, line);
        *size += line.size();
    }

    std::filesystem::path path;
    std::optional<std::size_t> size;
};

std::filesystem::path Journal::PathOf(std::string_view name) {
    return Engine::Application::DataFolder() / "Telemetry" / (std::string(name) + ".jsonl");
}

Journal::Journal(std::string_view name) : file(std::make_shared<File>(PathOf(name))) {}

void Journal::Write(std::string call, const Data::Map& facts) const {
    if (!Platform::IsWorking("telemetry")) {
        return;
    }
    Data::Map line{{"time", Data(Engine::DateTime::UtcNow().ToString())}, {"call", Data(std::move(call))}};
    line.insert(line.end(), facts.begin(), facts.end());
    Engine::Worker::Post([file = file, line = Data(std::move(line))] {
        try {
            file->Append(line.ToJson() + "\n");
        } catch (const std::system_error&) {
            // Not logged: the log is itself reported, so a full disk would feed on its own complaints.
            file->size.reset();
        }
    });
}
