/*
 * Splits text into lines and lines into cells, and loads tables by name or by resource path. Both
 * loaders hand their text to Read.
 */
#include "foundation/data/CSV.h"

#include "engine/assets/Asset.h"
#include "foundation/data/DatabaseAssetCollection.h"

CSVRow::CSVRow(std::string_view line) {
    const auto pieces = Parsing::Split(line, ',');
    // The pieces are copied into strings so that a row can outlive the text it came from.
    cells = std::vector<std::string>(pieces.begin(), pieces.end());
}

std::string CSVRow::DescribeFailure(const std::string& cell, const std::type_info& type) {
    return fmt::format("Failed to parse {} to {}", cell, Engine::TypeName(type));
}

CSV CSV::Read(std::string_view text) {
    CSV table;
    for (const std::string_view line : Parsing::Split(text, '\n')) {
        if (const std::string_view content = Parsing::Trim(line); !content.empty()) {
            table.rows.emplace_back(content);
        }
    }
    return table;
}

CSV CSV::ReadFromPath(std::string_view name) {
    return Read(DatabaseAssetCollection::Get(name));
}

CSV CSV::ReadFromResources(const std::string& path) {
    if (const auto text = Engine::Assets::ReadText(path)) {
        return Read(*text);
    }
    throw Engine::InvalidOperation("There is no table at " + path);
}

std::span<const CSVRow> CSV::DataRows() const {
    // This check must precede subspan, whose offset may not exceed the size. Exactly two rows give
    // an empty span.
    if (RowCount() < HeaderRowCount) {
        throw Engine::DataError("A table must begin with two header rows.");
    }
    return std::span(rows).subspan(HeaderRowCount);
}

std::string CSV::ToString() const {
    std::string text;
    for (const std::string& cell : ValuesEnumerator()) {
        // Rows are not separated: "a,b" above "c" comes out as "a,b,c,".
        text += cell + ',';
    }
    return text;
}
