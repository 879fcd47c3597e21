/*
 * Plays one-shot effects and gives a plain click to button presses that nothing else has answered.
 * The named effects go through Play, which marks the frame as sounded and then hands the clip to
 * PlayOneShot, where the sound switch is checked. A press only sets a flag. LateTick reads both
 * flags, clicks if needed and clears them for the next frame.
 */
#include "ui/audio/SoundEffectsManager.h"

#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "app/GameSettings.h"
#include "engine/ui/Button.h"
#include "foundation/Collections.h"
#include "ui/audio/AudioManager.h"

ENGINE_REGISTER(SoundEffectsManager);

void SoundEffectsManager::Describe(Engine::Fields& fields) {
    // The base adds the volume, which PlayOneShot uses when no scale is given.
    BaseAudioManager::Describe(fields);
    fields("upgradeButtonClip", upgradeButtonClip);
    fields("upgradeButtonShortClip", upgradeButtonShortClip);
    fields("popUpClip", popUpClip);
    fields("closePopUpClip", closePopUpClip);
    fields("gainSoftClip", gainSoftClip);
    fields("gainHardClip", gainHardClip);
    fields("assemblyPayloadClip", assemblyPayloadClip);
    fields("resourceCollectClips", resourceCollectClips);
    fields("timeCollectClips", timeCollectClips);
    fields("boostButtonClips", boostButtonClips);
    fields("basicClickClips", basicClickClips);
    fields("wooshClip", wooshClip);
    fields("receiveLootbox", receiveLootbox);
    fields("lootboxStartClip", lootboxStartClip);
    fields("lootboxOpenClip", lootboxOpenClip);
    fields("pigStartClip", pigStartClip);
    fields("pigInteract2Clip", pigInteract2Clip);
    fields("pigInteract3Clip", pigInteract3Clip);
    fields("pigInteract4Clip", pigInteract4Clip);
    fields("pigOpenClip", pigOpenClip);
    fields("minigameButtonClips", minigameButtonClips);
    fields("minigameCollectClips", minigameCollectClips);
    fields("miniGameWrongClip", miniGameWrongClip);
    fields("launchSequenceClip", launchSequenceClip);
    fields("launchRadioClip", launchRadioClip);
    fields("fireSequenceClip", fireSequenceClip);
    fields("launchSuccessClip", launchSuccessClip);
    fields("startRadioClips", startRadioClips);
    fields("affirmativeRadioClips", affirmativeRadioClips);
    fields("negativeRadioClips", negativeRadioClips);
    fields("ticClip", ticClip);
    fields("finalTicClip", finalTicClip);
    fields("cardUpgradeClip", cardUpgradeClip);
    fields("cardShowStatsClip", cardShowStatsClip);
    fields("craneClip", craneClip);
    fields("laikaClip", laikaClip);
    fields("ufoClip", ufoClip);
    fields("tinyRocketClip", tinyRocketClip);
    fields("unlockNewBaseClip", unlockNewBaseClip);
    fields("pirilimPimPimClip", pirilimPimPimClip);
    fields("openGalaxyClip", openGalaxyClip);
    fields("buildCompleteClip", buildCompleteClip);
}

void SoundEffectsManager::OnStart() {
    ApplicationSession::Settings().OnSoundChange.Add(this, &SoundEffectsManager::SetSoundActive);
    // This hears every button, so a button needs no code of its own to click.
    Engine::Button::OnAnyClicked.Add(this, &SoundEffectsManager::NotePress);
}

void SoundEffectsManager::LateTick() {
    // Waiting until here makes the order within the frame irrelevant: a handler may play its sound
    // before or after the press is noted.
    if (isClickDue && !hasSoundedThisFrame) {
        BasicClick();
    }
    isClickDue = false;
    // Cleared after BasicClick, which sets it through Play. In the other order the click would
    // silence a press in the next frame.
    hasSoundedThisFrame = false;
}

bool SoundEffectsManager::IsAudioEnabled() const {
    return ApplicationSession::Settings().IsSoundActive();
}

void SoundEffectsManager::SetSoundActive(bool active) {
    // Turning sound on has nothing to resume, since each effect is played once. Turning it off
    // cuts what is playing.
    if (!active) {
        Stop();
    }
}

void SoundEffectsManager::PlayOneShot(Clip clip, float volumeScale) {
    if (IsAudioEnabled()) {
        audioSource->PlayOneShot(clip, volumeScale);
    }
}

void SoundEffectsManager::Play(Clip clip) {
    // Set even when the sound is switched off, as the switch is checked only in PlayOneShot.
    hasSoundedThisFrame = true;
    PlayOneShot(clip);
}

void SoundEffectsManager::Play(const ClipSet& clips) {
    Play(EnumerableExtensions::Random(clips));
}

void SoundEffectsManager::PigInteract(int interaction) {
    const std::array clips{pigInteract2Clip, pigInteract3Clip, pigInteract4Clip};
    // Checked before the subtraction and cast: 2 maps to index 0 and 4 to index 2, but 1 would
    // wrap to a huge index and make at() throw.
    if (interaction >= 2 && interaction <= 4) {
        Play(clips.at(static_cast<std::size_t>(interaction - 2)));
    }
}

void SoundEffectsManager::PrepareToLaunch() {
    // The music manager is reached through the AudioManager above this object, so this must sit
    // below one. At 0.002 a frame, a volume of 1 fades out in about 500 frames, or some eight
    // seconds at 60 frames a second.
    GetInParents<AudioManager>()->MusicManager()->FadeVolumeOut(0.002f);
    Play(launchSequenceClip);
}

void PlaySound(void (SoundEffectsManager::*effect)()) {
    // Safe to call from menus or during loading in the sense that it plays nothing while the
    // session or its AudioManager is absent.
    if (const auto session = GameSession::Current(); session && session->AudioManager()) {
        std::invoke(effect, *session->AudioManager()->SoundEffectsManager());
    }
}
