#pragma once

#include "persistence/GameSaveMetadata.h"
#include "persistence/GameSaveModel.h"

/// The save document: one player's whole game, and where it comes from. The local save file is this, as JSON.
class GameSaveFile {
public:
    GameSaveFile() = default;
    GameSaveFile(GameSaveModel newModel, GameSaveMetadata newMetadata)
        : metadata(std::move(newMetadata)), model(std::move(newModel)) {}

    GameSaveModel& Model() { return model; }
    const GameSaveModel& Model() const { return model; }
    GameSaveMetadata& Metadata() { return metadata; }
    const GameSaveMetadata& Metadata() const { return metadata; }

    bool ConflictsWithCloud(const GameSaveFile* cloud) const;
    /// Indented, for people to read, unless minified.
    std::string ToJson(bool minify = true) const;
    /// A copy that shares no record with this one.
    std::shared_ptr<GameSaveFile> Clone() const;

    /// Reading throws DataError for a document without a model.
    void Describe(Engine::Fields& fields);

private:
    GameSaveMetadata metadata;
    GameSaveModel model;
};
