#pragma once

#include "engine/core/Data.h"

/// The entries of one call ("event", "property") in a telemetry stand-in's journal, oldest first.
std::vector<Engine::Data> JournalEntries(std::string_view journal, std::string_view call = "event");
std::vector<std::string> EventNames(std::string_view journal = "SessionAnalytics");
/// A parameter of the latest event of that name.
std::string EventParameter(std::string_view event, std::string_view key, std::string_view journal = "SessionAnalytics");
