#pragma once

#include "foundation/data/GenericJSONDatabase.h"

enum class SuperWorkerActorTextType { Tip, Facts, Story };

/// One thing that a leader may say.
struct SuperWorkerActorText {
    std::string LongText() const;
    void Describe(Engine::Fields& fields);

    std::string id;
    SuperWorkerActorTextType type = SuperWorkerActorTextType::Tip;
    std::string shortText;
    /// A term.
    std::string expandedText;
};

struct SuperWorkerActorTextJson {
    void Describe(Engine::Fields& fields) { fields("CompanionTexts", companionTexts); }

    std::vector<SuperWorkerActorText> companionTexts;
};

/// The leaders' small talk.
class SuperWorkerActorTextDatabase
    : public GenericJSONDatabase<SuperWorkerActorTextDatabase, SuperWorkerActorTextJson> {
public:
    static constexpr std::string_view Path = "CompanionTexts";

    SuperWorkerActorTextDatabase();

    /// Goes round in an order that is drawn once for each run, so no text returns before all have been heard.
    const SuperWorkerActorText& GetRandomCompanionText() const;

private:
    std::vector<SuperWorkerActorText> shuffled;
    mutable std::size_t index = 0;
};
