/*
 * Splits a list of researches into a base that builds the rows and subclasses that say whose
 * researches they are and when to show them again.
 */
#pragma once

#include "engine/scene/Template.h"
#include "ui/widgets/SelfContainedUI.h"

class BaseResearchInfo;
class ResearchElementUI;

/// A list with a row for each research of one owner.
class ResearchElementListUI : public SelfContainedUI {
public:
    void Setup() override;

protected:
    void Describe(Engine::Fields& fields) override;
    // Open to subclasses so that they can bind it to the event that changes their researches.
    void UpdateElements();

    // Setup already calls this through UpdateElements, so the owner must exist by then.
    virtual const BaseResearchInfo& Researches() const = 0;

private:
    Engine::Prototype<ResearchElementUI> researchElementUITemplate;
    std::vector<Engine::Ref<ResearchElementUI>> researchElements;
};

/// Follows the hangar that is selected in the research centre.
class HangarResearchElementListUI final : public ResearchElementListUI {
private:
    void AddListeners() override;
    void RemoveListeners() override;
    const BaseResearchInfo& Researches() const override;
};

// Lists the researches of the session, which do not depend on a hangar. That is why it listens to
// nothing.
class GlobalResearchElementListUI final : public ResearchElementListUI {
private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void AddListeners() override {}
    void RemoveListeners() override {}
    const BaseResearchInfo& Researches() const override;

    Engine::Ref<Engine::SceneObject> header;
};
