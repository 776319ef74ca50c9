#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace zev
{
/// The fields a message read but has no member for, kept as they came (key and value, in the
/// order read) so that writing the message sends them back unchanged. Empty costs one pointer.
class UnknownFields final
{
public:
    UnknownFields() = default;
    UnknownFields(const UnknownFields& other) { *this = other; }
    UnknownFields(UnknownFields&&) noexcept = default;
    UnknownFields& operator=(const UnknownFields& other)
    {
        if (this != &other)
            bytes = other.empty() ? nullptr : std::make_unique<std::vector<uint8_t>>(*other.bytes);
        return *this;
    }
    UnknownFields& operator=(UnknownFields&&) noexcept = default;

    [[nodiscard]] bool empty() const { return !bytes || bytes->empty(); }
    [[nodiscard]] std::span<const uint8_t> view() const
    {
        return bytes ? std::span<const uint8_t>(*bytes) : std::span<const uint8_t>();
    }
    /// Adds whole fields (each with its key) after those already kept.
    void Append(std::span<const uint8_t> fields)
    {
        if (!bytes)
            bytes = std::make_unique<std::vector<uint8_t>>();
        bytes->insert(bytes->end(), fields.begin(), fields.end());
    }
    void Clear() { bytes.reset(); }

    friend bool operator==(const UnknownFields& a, const UnknownFields& b)
    {
        const auto x = a.view();
        const auto y = b.view();
        return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size()) == 0);
    }

private:
    std::unique_ptr<std::vector<uint8_t>> bytes;
};

/// Base of every message class: what travels with a message without being one of its members.
/// A copy of the message copies it; a CopyFrom takes it with CopyUnknownFields (protocol/copy.h).
struct MessageBase
{
    UnknownFields unknownFields;
};
} // namespace zev
