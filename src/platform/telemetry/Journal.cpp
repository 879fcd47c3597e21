#include "platform/telemetry/Journal.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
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
            // Left by a version that kept the older half of a journal in a file of its own.
            files.Remove(path.string() + ".old");
            size = files.ReadOwn(path).value_or("").size();
        }
        if (line.size() > MaxBytes || files.FreeSpace(path.parent_path()) < ReservedBytes + line.size()) {
            return;
        }
        if (*size + line.size() <= MaxBytes) {
            files.Append(path, line);
            *size += line.size();
            return;
        }
        // A quarter is left free, so that the file is rewritten only now and then.
        std::string kept = files.ReadOwn(path).value_or("") + line;
        std::size_t start = 0;
        while (kept.size() - start > std::max(MaxBytes * 3 / 4, line.size())) {
            start = kept.find('\n', start) + 1;
        }
        kept.erase(0, start);
        files.WriteAtomically(path, kept);
        size = kept.size();
    }

    /// A link, a pipe or a folder under the journal's name is moved out of the way, so that the journal starts anew.
    /// Says whether it was.
    bool SetAside() {
        try {
            const std::filesystem::path backup = Engine::SetAsideUnusable(path);
            Engine::Log::Warning("The journal {} was no plain file, and was moved to {}", path.string(),
                                 backup.string());
            return true;
        } catch (const std::exception& error) {
            if (!isSkipped) {
                Engine::Log::Warning("The journal {} is no plain file, and is left out: {}", path.string(),
                                     error.what());
            }
            isSkipped = true;
            return false;
        }
    }

    std::filesystem::path path;
    std::optional<std::size_t> size;
    /// Its name holds something that cannot be moved away.
    bool isSkipped = false;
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
        const std::string text = line.ToJson() + "\n";
        for (int attempt = 0; attempt < 2 && !file->isSkipped; ++attempt) {
            try {
                file->Append(text);
                return;
            } catch (const std::system_error& error) {
                // Not logged: the log is itself reported, so a full disk would feed on its own complaints.
                file->size.reset();
                if (!Engine::IsNotPlainFile(error) || !file->SetAside()) {
                    return;
                }
            }
        }
    });
}
