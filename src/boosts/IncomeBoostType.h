#pragma once

/// A boost's scope. It is saved, but every boost counts in every hangar.
enum class IncomeBoostType { Local, Regional, Global };
