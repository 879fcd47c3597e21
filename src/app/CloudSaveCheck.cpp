/*
 * Settles the pending conflict by comparing the local save with the downloaded one. Run clears it
 * at once when the local save is already synced with this user; otherwise a routine repeats
 * TryCheck until it returns true or the cloud object is gone.
 */
#include "app/CloudSaveCheck.h"

#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"

void CloudSaveCheck::Run(Engine::Ref<ICloudSave> cloud) {
    running.Stop();
    if (const GameSaveMetadata* local = Persistence::LocalMeta(); local && local->IsSyncedWith(cloud->UserId())) {
        cloud->SetSaveConflictPending(false);
    } else {
        running = Engine::Spawn(*this, Check(cloud));
    }
}

Engine::Routine CloudSaveCheck::Check(Engine::Ref<ICloudSave> cloud) {
    constexpr float RetrySeconds = 60;
    while (cloud && !co_await TryCheck(cloud)) {
        co_await Engine::RealSeconds(RetrySeconds);
    }
}

Engine::Task<bool> CloudSaveCheck::TryCheck(Engine::Ref<ICloudSave> cloud) {
    std::shared_ptr<GameSaveFile> cloudSave;
    try {
        cloudSave = co_await cloud->GetLatestSaveAsync(false);
    } catch (const std::exception& error) {
        Engine::Log::Warning("The cloud save could not be checked, so nothing is uploaded: {}", error.what());
        co_return false;
    }
    // The cloud object may have gone during the download. This false does not lead to another try,
    // as Check tests the reference first.
    if (!cloud) {
        co_return false;
    }
    if (cloudSave) {
        ValidateIncomingCloudSave(*cloud, cloudSave);
    } else {
        cloud->SetSaveConflictPending(false);
    }
    co_return true;
}

void CloudSaveCheck::ValidateIncomingCloudSave(ICloudSave& cloud,
                                               const std::shared_ptr<GameSaveFile>& cloudSave) const {
    if (const std::shared_ptr<GameSaveFile> local = Persistence::GameSaveFile()) {
        // Times and devices say nothing about a save that has been going to another account.
        const bool isAnotherUsers = local->Metadata().HasValue() && !local->Metadata().IsSyncedWith(cloud.UserId());
        // A save without metadata is not taken for another user's, so ConflictsWithCloud alone
        // decides. On a conflict the pending flag stays set, which holds uploads back.
        if (isAnotherUsers || local->ConflictsWithCloud(cloudSave.get())) {
            OnConflict.Raise(local, cloudSave);
            return;
        }
    }
    cloud.SetSaveConflictPending(false);
    // A save loaded from 1.30.0 under 1.31.0 is flushed with a forced upload. The flag has to be
    // cleared first, or the upload would be held back.
    if (Persistence::LoadedVersion() < ApplicationSession::Version()) {
        Persistence::Flush(true);
    }
}
