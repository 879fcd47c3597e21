#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class ChallengeCenterUI;

/// Owns the screen of the daily missions and the resource goals, and announces when it opens and closes.
class ChallengeCenter final : public Engine::Component {
public:
    Engine::Event<> OnChallengeCenterOpen;
    Engine::Event<> OnChallengeCenterClose;
    /// Raised once for each save, before that opening is announced.
    Engine::Event<> OnChallengeCenterFirstVisit;

    /// Null until the first opening.
    Engine::Ref<::ChallengeCenterUI> ChallengeCenterUI() const { return challengeCenterUI; }
    bool IsOpen() const;

    void Open();
    void Close() { OnChallengeCenterClose.Raise(); }

private:
    void Describe(Engine::Fields& fields) override;
    void VisitChallengeCenter();

    Engine::Prototype<::ChallengeCenterUI> challengeCenterUITemplate;

    Engine::Ref<::ChallengeCenterUI> challengeCenterUI;
};
