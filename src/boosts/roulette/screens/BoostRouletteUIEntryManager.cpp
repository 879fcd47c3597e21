/*
 * Builds the wheel from a list of slices and changes it after a win. Setup lays equal sectors
 * around the circle, in the order of the list. An award then runs as one routine: the won sector
 * blinks, is destroyed, and the others turn and widen to fill the circle. That routine is also
 * what ReadyToSpin looks at, and its end is passed on as OnEntryRemoved.
 */
#include "boosts/roulette/screens/BoostRouletteUIEntryManager.h"

#include "boosts/roulette/BoostRoulette.h"
#include "foundation/Mathfx.h"
#include "foundation/tweens/Tween.h"

ENGINE_REGISTER(BoostRouletteUIEntryManager);

namespace {

constexpr int BlinkCount = 3;
constexpr float BlinkTime = 0.2f;
constexpr float CloseUpTime = 0.5f;

float SectorAngle(std::size_t sectorCount) {
    // Eight sectors get 45 degrees each. An empty wheel counts as one sector, which avoids a
    // division by zero.
    return 360 / static_cast<float>(std::max<std::size_t>(sectorCount, 1));
}

} // namespace

void BoostRouletteUIEntryManager::Describe(Engine::Fields& fields) {
    fields("entriesContainer", entriesContainer);
    fields("entryTemplate", entryTemplate);
}

void BoostRouletteUIEntryManager::OnCreate() {
    resizeRoutine.OnCoroutineFullyExecuted.Add(this, [this] { OnEntryRemoved.Raise(); });
}

void BoostRouletteUIEntryManager::Setup(const std::vector<RouletteSlice>& content) {
    // A blink or close-up still under way works on the sectors destroyed below, so it has to end
    // first.
    resizeRoutine.Stop();
    for (const auto& sector : std::exchange(entries, {})) {
        sector->Object().Destroy();
    }
    const float angle = SectorAngle(content.size());
    for (const RouletteSlice& slice : content) {
        const auto sector = entryTemplate.Instantiate(entriesContainer);
        // The count so far serves as the index: of eight sectors, the third is added when there
        // are two, and sits at 90 degrees.
        sector->Object().SetLocalEuler({0, 0, angle * static_cast<float>(entries.size())});
        sector->Setup(slice, angle);
        entries.push_back(sector);
    }
}

BoostRouletteEntryUI& BoostRouletteUIEntryManager::EntryOf(const RouletteSlice& slice) const {
    const auto found = std::ranges::find(entries, slice, &BoostRouletteEntryUI::Balance);
    if (found == entries.end()) {
        throw std::out_of_range("The slice " + slice->sliceId + " is not on the wheel");
    }
    return **found;
}

void BoostRouletteUIEntryManager::AwardAndRemoveEntry(RouletteSlice entry, bool refreshEntriesBalance) {
    if (resizeRoutine.CanStart()) {
        resizeRoutine.Start(AwardAndRemoveRoutine(std::move(entry), refreshEntriesBalance));
    } else {
        // The gap is left open here, as the screen builds the wheel anew when it is next
        // activated.
        DestroyEntry(entry, refreshEntriesBalance);
    }
}

void BoostRouletteUIEntryManager::AwardEntry(RouletteSlice entry) {
    if (resizeRoutine.CanStart()) {
        resizeRoutine.Start(BlinkRoutine(std::move(entry)));
    }
}

// The slice is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Engine::Routine BoostRouletteUIEntryManager::AwardAndRemoveRoutine(RouletteSlice entry, bool refreshEntriesBalance) {
    co_await BlinkRoutine(entry);
    DestroyEntry(entry, refreshEntriesBalance);
    co_await FillRoulette();
}

Engine::Routine BoostRouletteUIEntryManager::BlinkRoutine(RouletteSlice entry) {
    for (int blink = 0; blink < BlinkCount; ++blink) {
        // Three blinks of 0.2 seconds on and 0.2 off take 1.2 seconds.
        for (const bool on : {true, false}) {
            EntryOf(entry).Blink(on);
            co_await Engine::Seconds(BlinkTime);
        }
    }
}

void BoostRouletteUIEntryManager::DestroyEntry(const RouletteSlice& entry, bool refreshEntriesBalance) {
    // Held in a reference of its own, since the sector is destroyed after it has left the list.
    const Engine::Ref<BoostRouletteEntryUI> sector = EntryOf(entry);
    std::erase(entries, sector);
    sector->Object().Destroy();
    if (refreshEntriesBalance) {
        const std::vector<RouletteSlice>& slices = BoostRoulette::Current().ActiveBalance();
        for (std::size_t index = 0; index < slices.size(); ++index) {
            // Matched by position, so the roulette's slices must be in the order of the sectors
            // left. More slices than sectors makes at() throw std::out_of_range.
            entries.at(index)->SetBalance(slices[index]);
        }
    }
}

Engine::Routine BoostRouletteUIEntryManager::FillRoulette() {
    // The won sector is already gone, hence the one added. From eight to seven, sectors widen from
    // 45 to about 51.4 degrees.
    const float previousAngle = SectorAngle(entries.size() + 1);
    const float targetAngle = SectorAngle(entries.size());
    std::vector<Engine::Quat> startRotations;
    for (const auto& sector : entries) {
        startRotations.push_back(sector->Object().LocalRotation());
    }

    co_await TweenOver(CloseUpTime, [&](float progress) {
        const float factor = Mathfx::Hermite(0.0f, 1.0f, progress);
        for (std::size_t index = 0; index < entries.size(); ++index) {
            // If the third of eight was taken out, the fourth moves from index 3 to 2 and turns
            // from 135 to about 102.9 degrees.
            const Engine::Quat target = Engine::FromEuler({0, 0, targetAngle * static_cast<float>(index)});
            entries[index]->Object().SetLocalRotation(glm::slerp(startRotations[index], target, factor));
            entries[index]->SetAngle(std::lerp(previousAngle, targetAngle, factor));
        }
    });
}
