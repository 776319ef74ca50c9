#pragma once

// Checks that the catalogue tests run over whole tables of message classes (test binary only).
#include "protocol/message_info.h"

#include <cstdint>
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

struct ExpectedMessage
{
    std::string_view name;
    std::vector<ExpectedField> fields;
};

/// Each class is registered under its name and its field table and constructor agree with the listing.
void CheckFieldTables(std::span<const ExpectedMessage> messages);

/// A new and a filled instance of each class survive write, read, write with the same bytes.
void CheckRoundTrips(std::span<const ExpectedMessage> messages);

/// The Protocol Buffers library, given descriptors built from the field tables, reads our bytes of
/// each filled class and writes them back identically.
void CheckAgainstProtobuf(std::span<const ExpectedMessage> messages);
} // namespace zev::testing
