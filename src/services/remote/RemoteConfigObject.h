#pragma once

#include "engine/core/Fields.h"

#include <memory>
#include <string>
#include <vector>

/// One key of the remote configuration. Values enlist themselves, and the manager offers each its remote text.
class BaseRemoteConfigObject {
public:
    /// Every value that exists, in the order of creation.
    static const std::vector<BaseRemoteConfigObject*>& All();

    /// The default text is what the service answers for a key that has no remote value.
    BaseRemoteConfigObject(std::string newKey, std::string newDefaultText, bool newAutoRefresh);
    BaseRemoteConfigObject(const BaseRemoteConfigObject&) = delete;
    BaseRemoteConfigObject& operator=(const BaseRemoteConfigObject&) = delete;
    virtual ~BaseRemoteConfigObject();

    const std::string& Key() const { return key; }
    const std::string& DefaultText() const { return defaultText; }

    /// Without it a value keeps what it holds, whatever is fetched later.
    bool AutoRefresh() const { return autoRefresh; }
    void SetAutoRefresh(bool enabled) { autoRefresh = enabled; }

    /// Takes a remote text. One that does not parse is logged, and the value stays as it was.
    virtual void Refresh(const std::string& text) = 0;
    /// Goes back to how it was made.
    virtual void Reset() { autoRefresh = initialAutoRefresh; }

protected:
    void ReportUnparsed(const std::string& text, const std::type_info& type) const;

private:
    std::string key;
    std::string defaultText;
    bool initialAutoRefresh;
    bool autoRefresh;
};

/// A remote record, which travels as JSON.
///
/// The text is parsed when the value is next read, so that the list of all keys need not include every feature's
/// records: T may be incomplete everywhere but there.
template <class T>
class RemoteConfigObject final : public BaseRemoteConfigObject {
public:
    /// With no default text there is no record until one arrives.
    explicit RemoteConfigObject(std::string newKey, std::string defaultJson = {})
        : BaseRemoteConfigObject(std::move(newKey), std::move(defaultJson), true) {
        Reset();
    }

    /// A record is replaced, never changed, so a reader may keep the one it got.
    std::shared_ptr<const T> Value() {
        for (const std::string& text : std::exchange(unparsed, {})) {
            try {
                value = std::make_shared<const T>(Engine::FromJson<T>(text));
            } catch (const std::exception&) {
                ReportUnparsed(text, typeid(T));
            }
        }
        return value;
    }

    void Refresh(const std::string& text) override {
        if (unparsed.empty() || unparsed.back() != text) {
            unparsed.push_back(text);
        }
    }

    void Reset() override {
        BaseRemoteConfigObject::Reset();
        value = nullptr;
        unparsed.assign(DefaultText().empty() ? 0 : 1, DefaultText());
    }

private:
    std::shared_ptr<const T> value;
    std::vector<std::string> unparsed;
};

/// A remote int, float or bool.
template <class T>
    requires std::is_arithmetic_v<T>
class RemoteConfigObject<T> final : public BaseRemoteConfigObject {
public:
    RemoteConfigObject(std::string newKey, T newDefault, bool newAutoRefresh = true);

    T Value() const { return value; }
    void SetValue(T newValue) { value = newValue; }

    void Refresh(const std::string& text) override;
    void Reset() override;

private:
    T defaultValue;
    T value;
};

extern template class RemoteConfigObject<bool>;
extern template class RemoteConfigObject<int>;
extern template class RemoteConfigObject<float>;
