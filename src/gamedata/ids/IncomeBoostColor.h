#pragma once

#include "engine/core/Enum.h"

/// The colour of a battery, or of the other source that an income boost came from.
enum class IncomeBoostColor { White, Blue, Green, Red, Yellow, Purple, Orange, Pink, Golden, SpaceDog, Gear, Mystery };

inline Engine::EnumTable<IncomeBoostColor> NamesOf(IncomeBoostColor) {
    using enum IncomeBoostColor;
    return {{White, "White"},   {Blue, "Blue"},         {Green, "Green"},   {Red, "Red"},
            {Yellow, "Yellow"}, {Purple, "Purple"},     {Orange, "Orange"}, {Pink, "Pink"},
            {Golden, "Golden"}, {SpaceDog, "SpaceDog"}, {Gear, "Gear"},     {Mystery, "Mystery"}};
}
