#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Format.h"
#include "platform/telemetry/Telemetry.h"

/// One named value of an event, or an absent one. It keeps its type for the provider that takes types, and its text
/// for the others.
struct AnalyticsParameter {
    template <class T>
    AnalyticsParameter(std::string newKey, const T& newValue) : key(std::move(newKey)), text(Engine::ToText(newValue)) {
        if constexpr (std::is_arithmetic_v<T>) {
            value = Engine::Codec<T>::Write(newValue);
        } else {
            value = Engine::Data(text);
        }
    }

    template <class T>
    AnalyticsParameter(std::string newKey, const std::optional<T>& newValue) : key(std::move(newKey)) {
        if (newValue) {
            *this = AnalyticsParameter(key, *newValue);
        }
    }

    std::string key;
    std::string text;
    Engine::Data value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// The road that every event takes. Reporting never disturbs the game.
namespace AnalyticsManager {

enum class Audience { Standard, AlsoEngine };

/// Runs the code that builds and sends an event, unless a save is being migrated. What it throws is logged.
void SendSafeEvent(const std::function<void()>& action);
/// Adds the user and the version, and hands the event to the providers.
void SendEvent(const std::string& eventName, AnalyticsParameters parameters = {},
               Audience audience = Audience::Standard);

/// The two together, for an event whose parameters read the game's state.
void Report(const std::string& eventName, const std::function<AnalyticsParameters()>& build = nullptr);

/// The parameters as text, each cut to so many characters.
TextParameters ToTexts(const AnalyticsParameters& parameters, int maxLength = std::numeric_limits<int>::max());

} // namespace AnalyticsManager
