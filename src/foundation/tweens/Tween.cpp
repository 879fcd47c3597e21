/*
 * Adds up frame times and passes on their share of the duration; zero seconds gives one call, with
 * 1.
 */
#include "foundation/tweens/Tween.h"

#include "engine/core/Time.h"

Engine::Routine TweenOver(float seconds, std::function<void(float progress)> step) {
    for (float elapsed = 0, progress = 0; progress < 1;) {
        elapsed += Engine::Time::Delta();
        progress = elapsed < seconds ? elapsed / seconds : 1;
        step(progress);
        co_await Engine::NextFrame();
    }
}
