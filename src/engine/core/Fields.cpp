/*
 * Runs a type's description in one of three modes, and Visit() sends each field the way of that
 * mode: writing collects members, reading fills the fields from the source, and finding keeps what
 * goes by the wanted name. Faults in an asset are logged and reading goes on, while in other data
 * they are thrown.
 */
#include "engine/core/Fields.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

/// A fault in JSON, told under the keys that lead to it from the document's root: "offers[2].price: expected ...".
struct FaultUnderKeys : DataError {
    using DataError::DataError;
};

// The problem may come from a nested reader that has put the same file and line in front already;
// that prefix is cut so that it shows once.
void Report(const Data& where, std::string_view key, std::string_view problem) {
    const Data::Place place = where.Where();
    const std::string prefix = fmt::format("{}:{}: ", place.file ? place.file : "?", place.line);
    if (problem.starts_with(prefix)) {
        problem.remove_prefix(prefix.size());
    }
    Log::Error("{}'{}': {}", prefix, key, problem);
}

} // namespace

void Fields::Read(const Data& source, const ReadContext& context, const std::function<void(Fields&)>& describe) {
    const Data::Map& members = source.AsMap();
    Fields fields(Mode::Read);
    fields.source = &source;
    fields.context = &context;
    // One flag for each member, by its index in the source; ReadField() sets them.
    fields.isKeyKnown.resize(members.size());
    describe(fields);

    // This must follow describe(), since until then no key counts as known. Only assets are
    // checked.
    for (std::size_t index = 0; context.isAsset && index < members.size(); ++index) {
        if (!fields.isKeyKnown[index]) {
            Report(members[index].second, members[index].first, "unknown key");
        }
    }
}

Data Fields::Write(const std::function<void(Fields&)>& describe) {
    Fields fields(Mode::Write);
    describe(fields);
    return Data(std::move(fields.written));
}

Fields Fields::Find(std::string_view name, const std::function<void(Fields&)>& describe) {
    Fields fields(Mode::Find);
    fields.wanted = name;
    describe(fields);
    return fields;
}

// The function holds a bare pointer to the described owner, so it must not be called after that
// owner is gone.
std::function<void()> Fields::FindAction(std::string_view name, const std::function<void(Fields&)>& describe) {
    return Find(name, describe).foundAction;
}

std::function<void(Vec4)> Fields::FindAnimated(std::string_view name, const std::function<void(Fields&)>& describe) {
    return Find(name, describe).foundAnimated;
}

std::optional<Vec4> Fields::FindSample(std::string_view name, const std::function<void(Fields&)>& describe) {
    return Find(name, describe).foundSample;
}

bool Fields::Has(std::string_view name) const {
    // There is a source only while reading, so the answer is false in the other modes.
    const Data* member = source ? source->Find(name) : nullptr;
    return member && !member->IsNull();
}

void Fields::Visit(std::string_view name, void* value, const Access& access, bool isRequired) {
    if (mode == Mode::Write) {
        written.emplace_back(name, access.write(value));
    } else if (mode == Mode::Read) {
        ReadField(name, value, access, isRequired);
    } else if (name == wanted) {
        // If two fields share the name, the later one wins.
        foundSample = access.sample(value);
    }
}

void Fields::ReadField(std::string_view name, void* value, const Access& access, bool isRequired) {
    const Data::Map& members = source->AsMap();
    const auto found = std::ranges::find(members, name, &Data::Map::value_type::first);
    if (found != members.end()) {
        // Marked before the null check, so that a key with a null value is not reported as unknown
        // as well.
        isKeyKnown[static_cast<std::size_t>(found - members.begin())] = true;
    }
    if (found == members.end() || found->second.IsNull()) {
        if (isRequired && context->isAsset) {
            Report(*source, name, "this field is required");
        }
        // The field keeps the value that it had before the read.
        return;
    }
    try {
        access.read(found->second, value, context->Member(name));
    } catch (const std::exception& error) {
        if (!context->isAsset) {
            if (dynamic_cast<const FaultUnderKeys*>(&error)) {
                // A fault from a deeper field has its whole path already; wrapping it at each
                // level on the way out would repeat the keys.
                throw;
            }
            throw FaultUnderKeys(fmt::format("{}: {}", context->Member(name).Path(), error.what()));
        }
        Report(found->second, name, error.what());
    }
}

} // namespace Engine
