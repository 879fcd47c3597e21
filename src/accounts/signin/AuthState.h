/*
 * Names how far a sign-in has got and which kind of account it concerns, for the handlers and
 * authenticators to share.
 */
#pragma once

#include "engine/core/Enum.h"

enum class AuthState { Disconnected, Connecting, Connected };

inline Engine::EnumTable<AuthState> NamesOf(AuthState) {
    using enum AuthState;
    return {{Disconnected, "Disconnected"}, {Connecting, "Connecting"}, {Connected, "Connected"}};
}

/// Where an account comes from.
enum class SocialPlatform { None, GameCenter, GameCenterObsolete, PlayGames, Facebook, Custom };
