#pragma once

// Checks that the catalogue tests run over whole tables of message classes (test binary only), in two forms:
// a listing with member names (ExpectedMessage) and a compact text per class (ExpectedTable).
#include "protocol/message_info.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace zev::testing
{
/// One member as the catalogue lists it.
struct ExpectedField
{
    uint32_t tag;
    std::string_view name;
    WireKind kind;
    bool isList;
    bool optional;
    bool absent;  // a list the constructor leaves null
    bool created; // a nested record the constructor makes
};

/// A class and its members; catalogues are constant arrays of these (`const ExpectedMessage Catalogue[]`), so
/// their rows are static data rather than code.
struct ExpectedMessage
{
    std::string_view name;
    std::initializer_list<ExpectedField> fields;
};

/// Each class is registered under its name and its field table and constructor agree with the listing.
void CheckFieldTables(std::span<const ExpectedMessage> messages);

/// A new and a filled instance of each class survive write, read, write with the same bytes.
void CheckRoundTrips(std::span<const ExpectedMessage> messages);

/// The Protocol Buffers library, given descriptors built from the field tables, reads our bytes of
/// each filled class and writes them back identically.
void CheckAgainstProtobuf(std::span<const ExpectedMessage> messages);

/// One class as compact constant data: comma-separated members "tag type[*] [opt] [null] [new]", the type being
/// i32, i64, bool, f32, f64, text, bytes or a record's name, "*" marking a list, "opt" an optional member, "null" a
/// list the constructor leaves absent, "new" a record it creates.
struct ExpectedTable
{
    std::string_view name;
    std::string_view fields;
};

/// Adds a test failure for every class that is not registered or whose table or constructor differs.
void ExpectFieldTables(std::span<const ExpectedTable> tables);
} // namespace zev::testing
