#pragma once

#include "engine/core/Enum.h"

/// Main runs its steps one after another; the steps of Dynamic all wait at once. Start is only reported to analytics.
enum class TutorialSequenceId { Invalid = -2, Start = -1, Main = 0, Dynamic = 1 };

inline Engine::EnumTable<TutorialSequenceId> NamesOf(TutorialSequenceId) {
    using enum TutorialSequenceId;
    return {{Invalid, "Invalid"}, {Start, "Start"}, {Main, "Main"}, {Dynamic, "Dynamic"}};
}
