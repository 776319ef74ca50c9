#pragma once

// Test support: checks registered field tables against a written-out description of each class.

#include <span>
#include <string_view>

namespace zev
{
/// One class as its catalogue entry lists it: comma-separated members "tag type[*] [opt] [null] [new]",
/// the type being i32, i64, bool, f32, f64, text, bytes or a record's name, "*" marking a list,
/// "opt" an optional member, "null" a list the constructor leaves absent, "new" a record it creates.
struct ExpectedTable
{
    std::string_view name;
    std::string_view fields;
};

/// Adds a test failure for every class that is not registered or whose table differs.
void ExpectFieldTables(std::span<const ExpectedTable> tables);
} // namespace zev
