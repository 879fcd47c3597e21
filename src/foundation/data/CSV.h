#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "foundation/text/Parsing.h"

#include <span>
#include <string>
#include <vector>

/// The cells of one line of a table, from which a record reads its fields.
///
/// A missing cell leaves its field alone. A cell that is no number is logged and does the same, but a number out of
/// range or an unknown enumeration name throws DataError.
class CSVRow {
public:
    explicit CSVRow(std::string_view line);

    /// Fills the fields from the first columns, in order.
    template <class... Values>
    void ReadColumns(Values&... values) const {
        std::size_t column = 0;
        (Read(column++, values), ...);
    }

    template <class T>
    void Read(std::size_t column, T& value) const {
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

    int RowCount() const { return static_cast<int>(rows.size()); }
    /// The rows below the headers. Throws DataError for a table that lacks them.
    std::span<const CSVRow> DataRows() const;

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

} // namespace CSVParser
