#pragma once

#include "engine/core/Enum.h"

/// The text styles that a label can take at run time.
enum class TextMaterialColor { Black, DarkBlue, LightBlue, Purple, Red, Yellow, Green };

inline Engine::EnumTable<TextMaterialColor> NamesOf(TextMaterialColor) {
    using enum TextMaterialColor;
    return {{Black, "Black"}, {DarkBlue, "DarkBlue"}, {LightBlue, "LightBlue"}, {Purple, "Purple"},
            {Red, "Red"},     {Yellow, "Yellow"},     {Green, "Green"}};
}
