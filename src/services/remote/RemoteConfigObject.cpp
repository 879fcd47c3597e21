/*
 * Keeps the list of all remote values and implements the int, float and bool kinds. Constructors
 * enlist a value under a unique key and destructors remove it. Refresh turns text into a number or
 * flag through the ParseString overloads.
 */
#include "services/remote/RemoteConfigObject.h"

#include "engine/core/Log.h"
#include "foundation/text/Parsing.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

/// Made on first use, since the values are statics of other files.
std::vector<BaseRemoteConfigObject*>& Enlisted() {
    // The first value's constructor finishes this list before itself, so at exit the list outlives
    // the static values that erase themselves from it.
    static std::vector<BaseRemoteConfigObject*> values;
    return values;
}

bool ParseString(std::string_view text, int& value) {
    return Parsing::TryReadNumber(text, value);
}

// Takes a copy because it strips commas: "1,250.5" reads as 1250.5, but "1,5" reads as 15.
// Infinity and NaN count as unparsed.
bool ParseString(std::string text, float& value) {
    // Commas may group thousands.
    std::erase(text, ',');
    return Parsing::TryReadNumber(text, value) && std::isfinite(value);
}

bool ParseString(std::string_view text, bool& value) {
    const auto is = [word = Parsing::Trim(text)](std::string_view wanted) {
        return std::ranges::equal(word, wanted, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    // The result says whether the text was a flag at all, so "false" returns true with value
    // false, and "1" returns false.
    value = is("true");
    return value || is("false");
}

} // namespace

const std::vector<BaseRemoteConfigObject*>& BaseRemoteConfigObject::All() {
    return Enlisted();
}

BaseRemoteConfigObject::BaseRemoteConfigObject(std::string newKey, std::string newDefaultText, bool newAutoRefresh)
    : key(std::move(newKey)), defaultText(std::move(newDefaultText)), initialAutoRefresh(newAutoRefresh),
      autoRefresh(newAutoRefresh) {
    // Searches with the member, since newKey has been moved from. Throwing before push_back keeps
    // a half-made object out of the list.
    if (std::ranges::find(All(), key, &BaseRemoteConfigObject::Key) != All().end()) {
        throw Engine::InvalidOperation("Two remote values have the key " + key);
    }
    Enlisted().push_back(this);
}

BaseRemoteConfigObject::~BaseRemoteConfigObject() {
    std::erase(Enlisted(), this);
}

void BaseRemoteConfigObject::ReportUnparsed(const std::string& text, const std::type_info& type) const {
    Engine::Log::Error("Failed to parse remote value. Key={} Value={} TargetType={}", key, text,
                       Engine::TypeName(type));
}

template <class T>
    requires std::is_arithmetic_v<T>
RemoteConfigObject<T>::RemoteConfigObject(std::string newKey, T newDefault, bool newAutoRefresh)
    : BaseRemoteConfigObject(std::move(newKey), fmt::to_string(newDefault), newAutoRefresh), defaultValue(newDefault),
      value(newDefault) {}

template <class T>
    requires std::is_arithmetic_v<T>
void RemoteConfigObject<T>::Refresh(const std::string& text) {
    // Parsing goes into a local because a parser may write to its output and still fail, as the
    // bool one does.
    if (T parsed{}; ParseString(text, parsed)) {
        value = parsed;
    } else {
        ReportUnparsed(text, typeid(T));
    }
}

template <class T>
    requires std::is_arithmetic_v<T>
void RemoteConfigObject<T>::Reset() {
    BaseRemoteConfigObject::Reset();
    value = defaultValue;
}

// These match the extern templates in the header; another arithmetic type would need its own pair
// of lines to link.
template class RemoteConfigObject<bool>;
template class RemoteConfigObject<int>;
template class RemoteConfigObject<float>;
