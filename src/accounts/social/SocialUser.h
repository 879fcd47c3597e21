#pragma once

#include "accounts/social/FacebookProfile.h"
#include "accounts/social/SocialUserPicture.h"
#include "accounts/social/SocialUserStats.h"
#include "foundation/SerializableDateTime.h"

/// The player or a friend, as the screens see them.
class ISocialUser {
public:
    virtual ~ISocialUser() = default;

    virtual std::string Id() const = 0;
    virtual std::string Name() const = 0;
    /// Never null.
    virtual std::shared_ptr<SocialUserPicture> Picture() const = 0;
    virtual SocialUserStats Stats() const = 0;
    virtual bool IsLocal() const = 0;
};

/// A friend who plays, as the social cache keeps them.
class SocialUser final : public ISocialUser {
public:
    SocialUser() = default;
    SocialUser(const FacebookProfile& profile, const SocialUserStats& newStats);

    std::string Id() const override { return id; }
    std::string Name() const override { return name; }
    std::shared_ptr<SocialUserPicture> Picture() const override { return picture; }
    SocialUserStats Stats() const override { return stats; }
    bool IsLocal() const override { return false; }
    Engine::DateTime LastUpdated() const { return lastUpdated.Value(); }

    /// These two throw std::invalid_argument for someone else's profile.
    void Update(const FacebookProfile& profile, const SocialUserStats& newStats);
    void UpdateProfile(const FacebookProfile& profile);
    void UpdateStats(const SocialUserStats& newStats);

    void Describe(Engine::Fields& fields);

private:
    SerializableDateTime lastUpdated{Engine::DateTime::UtcNow()};
    std::string id;
    std::string name;
    std::shared_ptr<SocialUserPicture> picture = std::make_shared<SocialUserPicture>();
    SocialUserStats stats;
};

using SocialUsers = std::vector<std::shared_ptr<const SocialUser>>;

/// One friend's freshly downloaded statistics.
struct IncomingSocialUserStats {
    FacebookProfile profile;
    SocialUserStats stats;
};
