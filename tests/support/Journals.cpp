/*
 * Reads back the telemetry journals, which hold one JSON record per line. One function filters the
 * records by call, and the other two pick names or a parameter out of what it returns.
 */
#include "support/Journals.h"

#include "engine/core/Worker.h"
#include "engine/system/Files.h"
#include "platform/telemetry/Journal.h"

using Engine::Data;

std::vector<Data> JournalEntries(std::string_view journal, std::string_view call) {
    // Work still queued on the worker is drained first, so that the read does not miss the entries
    // it was about to write.
    Engine::Worker::Drain();
    std::istringstream lines(Engine::Files().Read(Journal::PathOf(journal)).value_or(""));
    std::vector<Data> entries;
    for (std::string line; std::getline(lines, line);) {
        if (const Data entry = Data::FromJson(line); entry.Find("call")->AsText() == call) {
            entries.push_back(entry);
        }
    }
    return entries;
}

std::vector<std::string> EventNames(std::string_view journal) {
    std::vector<std::string> names;
    for (const Data& entry : JournalEntries(journal)) {
        names.push_back(entry.Find("name")->AsText());
    }
    return names;
}

std::string EventParameter(std::string_view event, std::string_view key, std::string_view journal) {
    // A later entry overwrites an earlier one, so the latest event that carries the key wins.
    std::string found = "(not sent)";
    for (const Data& entry : JournalEntries(journal)) {
        if (const Data* value = entry.Find("parameters")->Find(key); value && entry.Find("name")->AsText() == event) {
            found = value->AsText();
        }
    }
    return found;
}
