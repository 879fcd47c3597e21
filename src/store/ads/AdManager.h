#pragma once

#include "engine/core/Event.h"
#include "store/ads/AdSource.h"

#include <functional>

enum class PlacementState { Ready, NotAvailable, Disabled, Waiting, NoFill };

/// The game's side of rewarded videos. A video that was watched to its reward is counted, reported and paid in ad
/// currency before its requester hears of it. Everything here happens on the main thread.
namespace AdManager {

inline Engine::Event<bool> OnAvailabilityChanged;
inline Engine::Event<> OnAdStart;
/// A video has closed, rewarded or not.
inline Engine::Event<> OnAdFinish;

/// Starts the video service.
void Initialize();

bool IsReady();
PlacementState State();
bool IsShowing();

/// Asks for a video, ready or not. The callback runs later, and only if the reward is granted; a newer request replaces
/// it. Wrap it in Engine::WhileAlive if what it captures can go meanwhile.
void DisplayAd(AdSource source, std::function<void()> resultCallback);

} // namespace AdManager
