#pragma once

#include "production/wallets/CurrencyManager.h"

enum class AdSource;

/// The coins that production earns.
class SoftCurrencyManager final : public NumberCurrencyManager {
public:
    using BaseCurrencyManager::BaseCurrencyManager;
};

/// Star credits. Every earning is reported to analytics, except the minigame's.
class HardCurrencyManager final : public IntCurrencyManager {
public:
    using BaseCurrencyManager::BaseCurrencyManager;

private:
    void Deposit(int value, CurrencyEarnSource source, SourcePosition position, bool silent) override;
};

/// The tickets that videos pay. Earning any reveals their counter in the HUD.
class AdCurrencyManager final : public IntCurrencyManager {
public:
    using BaseCurrencyManager::BaseCurrencyManager;
    using BaseCurrencyManager::Earn;

    /// Earns under the source that has the video's name.
    void Earn(int value, AdSource source, SourcePosition position = {});

private:
    void Deposit(int value, CurrencyEarnSource source, SourcePosition position, bool silent) override;
};

/// The chips that buy leaders' skills.
class SkillCurrencyManager final : public IntCurrencyManager {
public:
    using BaseCurrencyManager::BaseCurrencyManager;
};
