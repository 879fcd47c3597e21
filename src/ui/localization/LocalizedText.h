#pragma once

#include "engine/core/Format.h"

/// A translated text that a screen or a service keeps in a field. It is looked up on first use, and again only when
/// the language has changed.
class LocalizedText {
public:
    explicit LocalizedText(std::string newTerm) : term(std::move(newTerm)) {}

    const std::string& Value() const;
    operator const std::string&() const { return Value(); }

    /// Fills in the translation's {0}, {1} and so on.
    template <class... Args>
    std::string Format(const Args&... args) const {
        return Engine::Format(Value(), args...);
    }

private:
    std::string term;
    mutable std::string value;
    mutable std::optional<std::string> valueLanguage;
};

/// The same for a static field, which outlives the reload that follows a change of language.
using StaticLocalizedText = LocalizedText;
