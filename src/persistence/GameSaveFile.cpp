/*
 * Joins a save's metadata and model into one JSON document, leaving the cloud comparison to the
 * metadata.
 */
#include "persistence/GameSaveFile.h"

bool GameSaveFile::ConflictsWithCloud(const GameSaveFile* cloud) const {
    return metadata.ConflictsWithCloud(cloud ? &cloud->metadata : nullptr);
}

std::string GameSaveFile::ToJson(bool minify) const {
    return Engine::ToJson(*this, minify);
}

std::shared_ptr<GameSaveFile> GameSaveFile::Clone() const {
    // Going through JSON rebuilds each record behind a shared pointer, and the copy passes the
    // same checks as a stored save.
    return std::make_shared<GameSaveFile>(Engine::FromJson<GameSaveFile>(ToJson(), {.isStored = true}));
}

void GameSaveFile::Describe(Engine::Fields& fields) {
    // Without this check, a document lacking its model would pass for a new game, which is what a
    // default model is.
    if (fields.IsReading() && !fields.Has("model")) {
        throw Engine::DataError("The save has no model.");
    }
    fields("metadata", metadata);
    fields("model", model);
}
