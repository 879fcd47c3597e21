#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "foundation/text/Parsing.h"

#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <vector>

/// The cells of one line of a table, from which a record reads its fields.
///
/// A missing cell reads as zero or as an empty text. A cell that is no number is logged and reads as zero too, but a
/// number out of range or an unknown enumeration name throws DataError.
class CSVRow {
public:
    explicit CSVRow(std::string_view line);

    const std::vector<std::string>& Cells() const { return cells; }

    /// Fills the fields from the first columns, in order.
    template <class... Values>
    void ReadColumns(Values&... values) const {
        std::size_t column = 0;
        (Read(column++, values), ...);
    }

    template <class T>
    void Read(std::size_t column, T& value) const {
        value = T();
        if (column < cells.size()) {
            Convert(cells[column], value);
        }
    }

private:
    static void Convert(const std::string& cell, std::string& text) { text = cell; }

    template <class T>
        requires std::is_arithmetic_v<T>
    static void Convert(const std::string& cell, T& number) {
        const std::errc error = Parsing::ReadNumber(cell, number);
        if (error == std::errc::result_out_of_range) {
            throw Engine::DataError(DescribeFailure(cell, typeid(T)));
        }
        if (error != std::errc{}) {
            Engine::Log::Error("{}", DescribeFailure(cell, typeid(T)));
        }
    }

    template <Engine::NamedEnum T>
    static void Convert(const std::string& cell, T& value) {
        if (const auto named = Engine::ParseEnum<T>(Parsing::Trim(cell))) {
            value = *named;
        } else if (int number = 0; Parsing::TryReadNumber(cell, number)) {
            value = static_cast<T>(number);
        } else {
            throw Engine::DataError(DescribeFailure(cell, typeid(T)));
        }
    }

    static std::string DescribeFailure(const std::string& cell, const std::type_info& type);

    std::vector<std::string> cells;
};

/// A comma-separated table without quoting. Blank lines are dropped, and the first two rows are headers.
class CSV {
public:
    static constexpr int HeaderRowCount = 2;

    static CSV Read(std::string_view text);
    /// The table of this name in the database asset collection.
    static CSV ReadFromPath(std::string_view name);
    /// The table at a resource path, with its extension. Throws InvalidOperation when there is none.
    static CSV ReadFromResources(const std::string& path);

    int RowCount() const { return static_cast<int>(rows.size()); }
    /// The rows below the headers. Throws DataError for a table that lacks them.
    std::span<const CSVRow> DataRows() const;

    /// Rows count from the first header. Nothing for a cell that the table lacks.
    template <class T>
    std::optional<T> GetValue(std::size_t row, std::size_t column) const {
        std::optional<T> value;
        if (row < rows.size() && column < rows[row].Cells().size()) {
            rows[row].Read(column, value.emplace());
        }
        return value;
    }

    /// Every cell, row by row.
    auto ValuesEnumerator() const { return rows | std::views::transform(&CSVRow::Cells) | std::views::join; }
    std::string ToString() const;

private:
    std::vector<CSVRow> rows;
};

/// Turns tables into records that have a `void Read(const CSVRow&)`.
namespace CSVParser {

template <class Record>
std::vector<Record> Parse(const CSV& table) {
    std::vector<Record> records;
    for (const CSVRow& row : table.DataRows()) {
        records.emplace_back().Read(row);
    }
    return records;
}

template <class Record>
std::vector<Record> ParseFromPath(std::string_view name) {
    return Parse<Record>(CSV::ReadFromPath(name));
}

template <class Record>
std::vector<Record> ParseFromResources(const std::string& path) {
    return Parse<Record>(CSV::ReadFromResources(path));
}

} // namespace CSVParser
