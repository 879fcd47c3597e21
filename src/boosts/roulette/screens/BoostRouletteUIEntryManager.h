#pragma once

#include "boosts/roulette/screens/BoostRouletteEntryUI.h"
#include "engine/scene/Template.h"
#include "foundation/routines/UniqueCoroutine.h"

/// The wheel's sectors. After a spin it lets the won one blink, takes it out and widens the others to close the gap.
class BoostRouletteUIEntryManager final : public Engine::Component {
public:
    using Sectors = std::vector<Engine::Ref<BoostRouletteEntryUI>>;

    /// The wheel has closed up, or the last won sector has done blinking.
    Engine::Event<> OnEntryRemoved;

    /// Makes the sectors anew.
    void Setup(const std::vector<RouletteSlice>& content);
    /// With a refresh, the sectors that stay take the roulette's new prizes. A hidden wheel skips the show.
    void AwardAndRemoveEntry(RouletteSlice entry, bool refreshEntriesBalance);
    /// After the last spin of a series: the won sector blinks and stays under the pointer until the wheel is built
    /// again.
    void AwardEntry(RouletteSlice entry);

    const Sectors& Entries() const { return entries; }
    /// Throws std::out_of_range for a slice that is not on the wheel.
    BoostRouletteEntryUI& EntryOf(const RouletteSlice& slice) const;
    bool ReadyToSpin() const { return !resizeRoutine.IsRunning(); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Routine AwardAndRemoveRoutine(RouletteSlice entry, bool refreshEntriesBalance);
    Engine::Routine BlinkRoutine(RouletteSlice entry);
    void DestroyEntry(const RouletteSlice& entry, bool refreshEntriesBalance);
    Engine::Routine FillRoulette();

    Engine::Ref<Engine::SceneObject> entriesContainer;
    Engine::Prototype<BoostRouletteEntryUI> entryTemplate;

    Sectors entries;
    UniqueCoroutine resizeRoutine{*this};
};
