#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

class GameSaveFile;

/// What the check needs of the signed-in user's cloud save.
class ICloudSave {
public:
    virtual ~ICloudSave() = default;

    virtual std::string UserId() const = 0;
    /// Null only when the storage has confirmed that there is no save. Throws when it could not tell.
    virtual Engine::Task<std::shared_ptr<GameSaveFile>> GetLatestSaveAsync(bool forceFetch) = 0;
    /// Nothing is uploaded while a conflict is pending, which it is from the sign-in until this check clears it.
    virtual void SetSaveConflictPending(bool isPending) = 0;
};

/// Decides, after a sign-in, whether the local save may go up over the user's cloud save or the player has to choose
/// between them. It belongs to one game session, and an answer that arrives after that session is dropped.
class CloudSaveCheck : public Engine::Tracked {
public:
    /// Carries the local save, then the cloud's.
    Engine::Event<std::shared_ptr<GameSaveFile>, std::shared_ptr<GameSaveFile>> OnConflict;

    /// Replaces a check that is still waiting for its download. One that gets no answer asks again every minute.
    void Run(Engine::Ref<ICloudSave> cloud);
    void Stop() { running.Stop(); }

private:
    Engine::Routine Check(Engine::Ref<ICloudSave> cloud);
    Engine::Task<bool> TryCheck(Engine::Ref<ICloudSave> cloud);
    void ValidateIncomingCloudSave(ICloudSave& cloud, const std::shared_ptr<GameSaveFile>& cloudSave) const;

    Engine::RoutineHandle running;
};
