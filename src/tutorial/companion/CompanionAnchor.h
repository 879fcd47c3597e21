#pragma once

/// Where on the screen the companion's small bubble stands.
enum class CompanionAnchor { TopLeft, UpperMidLeft, MidLeft, BotLeft, TopRight, MidRight, BotRight };
