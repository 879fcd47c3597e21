#pragma once

/// Marks a component as an element of the settings screen, so that SettingsUI::GetSettingsElement() finds it.
class ISettingsElement {
public:
    virtual ~ISettingsElement() = default;
};
