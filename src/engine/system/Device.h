#pragma once

#include "engine/core/Math.h"

#include <string>

/// What the game runs on.
namespace Engine::Device {

/// Made once for a data folder and kept there, so that two folders are two devices.
std::string UniqueId();
std::string Model();
std::string MachineName();
std::string OperatingSystem();
int MemoryMegabytes();
/// A two-letter code such as "en".
std::string LanguageCode();

} // namespace Engine::Device

/// The picture, in pixels with y up.
namespace Engine::Screen {

Vec2i Size();
int Width();
int Height();
/// The part that no notch or rounded corner covers.
Rect SafeArea();
float Dpi();

/// For the window and for tests. The insets are what is covered at the top and the bottom.
void Resize(Vec2i size, int topInset = 0, int bottomInset = 0);
/// Whether the screen stays on while nobody touches it.
void SetKeepAwake(bool keepAwake);

} // namespace Engine::Screen
