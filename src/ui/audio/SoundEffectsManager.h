/*
 * Offers each sound of the game as a method without arguments where possible, so that PlaySound
 * can take it by pointer. Nearly all of them pass a clip, or a set to draw from, to the private
 * Play, which also tells LateTick that this frame needs no click. PlayOneShot and PlayClip skip
 * that mark. The clips themselves are bound by name in Describe, and the volume comes from the
 * base.
 */
#pragma once

#include "ui/audio/BaseAudioManager.h"

/// The game's one-shot sounds, by the moment that they stand for. A button press that has no sound of its own clicks.
class SoundEffectsManager final : public BaseAudioManager {
public:
    using Clip = const Engine::AudioClip*;

    bool IsAudioEnabled() const override;
    // Only switching off has an effect: it stops the source.
    void SetSoundActive(bool active) override;

    // Silent while the sound switch is off. It does not mark the frame, so a button that plays its
    // sound this way clicks as well.
    void PlayOneShot(Clip clip, float volumeScale);
    // Uses the configured volume as the scale.
    void PlayOneShot(Clip clip) { PlayOneShot(clip, Volume()); }
    /// For clips that belong to the caller.
    void PlayClip(Clip clip) { PlayOneShot(clip); }
    // Hands the clip out without playing it or marking the frame.
    Clip WooshClip() const { return wooshClip; }
    /// Clicks at the end of this frame, unless one of the sounds below has answered the press by then.
    void NotePress() { isClickDue = true; }

    // Called while a press is being handled, this takes the place of the basic click, as do the
    // other methods that go through Play.
    void UpgradeButton() { Play(upgradeButtonClip); }
    void UpgradeButtonShort() { Play(upgradeButtonShortClip); }
    void ShowPopup() { Play(popUpClip); }
    void ClosePopup() { Play(closePopUpClip); }
    void GainSoftCurrency() { Play(gainSoftClip); }
    void GainHardCurrency() { Play(gainHardClip); }
    void AssemblyPayload() { Play(assemblyPayloadClip); }
    // Drawn from a set, so repeated collecting can sound different each time.
    void ResourceCollect() { Play(resourceCollectClips); }
    void TimeCollect() { Play(timeCollectClips); }
    void BoostButton() { Play(boostButtonClips); }
    // LateTick calls this for an unanswered press. Calling it directly marks the frame too, so a
    // press in the same frame does not click twice.
    void BasicClick() { Play(basicClickClips); }
    void Woosh() { Play(wooshClip); }

    void ReceiveLootbox() { Play(receiveLootbox); }
    void LootBoxStart() { Play(lootboxStartClip); }
    void LootBoxOpen() { Play(lootboxOpenClip); }

    void PigStart() { Play(pigStartClip); }
    void PigOpen() { Play(pigOpenClip); }
    /// Interactions 2, 3 and 4 have a sound; any other has none.
    void PigInteract(int interaction);

    void MinigameButton() { Play(minigameButtonClips); }
    void MinigameCollect() { Play(minigameCollectClips); }
    void MinigameWrong() { Play(miniGameWrongClip); }
    // Leaves the music's volume alone, unlike PrepareToLaunch.
    void LaunchRadio() { Play(launchRadioClip); }
    void FireRocket() { Play(fireSequenceClip); }
    void LaunchSuccess() { Play(launchSuccessClip); }
    void MinigameStartRadio() { Play(startRadioClips); }
    void MinigameAffirmativeRadio() { Play(affirmativeRadioClips); }
    void MinigameNegativeRadio() { Play(negativeRadioClips); }
    /// Also fades the music out.
    void PrepareToLaunch();

    void RouletteTic() { Play(ticClip); }
    void RouletteFinalTic() { Play(finalTicClip); }

    void CardUpgrade() { Play(cardUpgradeClip); }
    void CardShowStats() { Play(cardShowStatsClip); }

    void CraneStart() { Play(craneClip); }
    void LaikaStart() { Play(laikaClip); }
    void UFOStart() { Play(ufoClip); }

    void TinyRocket() { Play(tinyRocketClip); }
    void UnlockNewBase() { Play(unlockNewBaseClip); }
    void PirilimPimPim() { Play(pirilimPimPimClip); }
    void OpenGalaxy() { Play(openGalaxyClip); }

    void BuildComplete() { Play(buildCompleteClip); }

private:
    /// One of them is drawn each time.
    using ClipSet = std::vector<Clip>;

    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    // Settles the click once per frame, so several presses in one frame give a single click.
    void LateTick() override;

    // Marks the frame as sounded, then plays at the configured volume.
    void Play(Clip clip);
    // Draws one clip and goes on through the other overload, so a set marks the frame as well.
    void Play(const ClipSet& clips);

    // Single clips start as null and sets start empty until the fields named in Describe are
    // filled.
    Clip upgradeButtonClip = nullptr;
    Clip upgradeButtonShortClip = nullptr;
    Clip popUpClip = nullptr;
    Clip closePopUpClip = nullptr;
    Clip gainSoftClip = nullptr;
    Clip gainHardClip = nullptr;
    Clip assemblyPayloadClip = nullptr;
    ClipSet resourceCollectClips;
    ClipSet timeCollectClips;
    ClipSet boostButtonClips;
    ClipSet basicClickClips;
    Clip wooshClip = nullptr;
    Clip receiveLootbox = nullptr;
    Clip lootboxStartClip = nullptr;
    Clip lootboxOpenClip = nullptr;
    Clip pigStartClip = nullptr;
    Clip pigInteract2Clip = nullptr;
    Clip pigInteract3Clip = nullptr;
    Clip pigInteract4Clip = nullptr;
    Clip pigOpenClip = nullptr;
    ClipSet minigameButtonClips;
    ClipSet minigameCollectClips;
    Clip miniGameWrongClip = nullptr;
    Clip launchSequenceClip = nullptr;
    Clip launchRadioClip = nullptr;
    Clip fireSequenceClip = nullptr;
    Clip launchSuccessClip = nullptr;
    ClipSet startRadioClips;
    ClipSet affirmativeRadioClips;
    ClipSet negativeRadioClips;
    Clip ticClip = nullptr;
    Clip finalTicClip = nullptr;
    Clip cardUpgradeClip = nullptr;
    Clip cardShowStatsClip = nullptr;
    Clip craneClip = nullptr;
    Clip laikaClip = nullptr;
    Clip ufoClip = nullptr;
    Clip tinyRocketClip = nullptr;
    Clip unlockNewBaseClip = nullptr;
    Clip pirilimPimPimClip = nullptr;
    Clip openGalaxyClip = nullptr;
    Clip buildCompleteClip = nullptr;

    // A press was noted in this frame. It lasts until the next LateTick, whether or not a click
    // follows.
    bool isClickDue = false;
    // One of the named sounds was asked for in this frame, audible or not.
    bool hasSoundedThisFrame = false;
};

/// Plays one of the running session's sounds, or nothing when there is no session:
/// PlaySound(&SoundEffectsManager::Woosh).
void PlaySound(void (SoundEffectsManager::*effect)());
