#pragma once

#include "foundation/data/DatabaseAssetCollection.h"

/// The base of a database that is read from one JSON table on first use and kept for the rest of the process.
/// TDatabase names the table in a `static constexpr std::string_view Path`.
template <class TDatabase, class TList>
class GenericJSONDatabase {
public:
    static const TDatabase& Instance() {
        static const TDatabase instance;
        return instance;
    }

    const TList& Collection() const { return collection; }

protected:
    GenericJSONDatabase() : collection(DatabaseAssetCollection::FromJson<TList>(TDatabase::Path)) {}

private:
    TList collection;
};
