#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::devserver
{
class Database;

/// The guest account of one device (or of one publisher login), and whether it has been bound to a name.
struct GuestRecord
{
    int64_t accountId = 0;
    std::string boundDigest; ///< the digest the binding set; empty while the account is a guest
};

/// A player's real-name registration as the server keeps it (the name and number themselves are not kept).
struct RealNameRecord
{
    int32_t status = 0; ///< 0 not verified, 2 verified
    int32_t failCount = 0;
};

/// What the login side keeps beside the accounts: guest accounts per device, real-name states and the guide
/// progress (each guide as its serialised message). The tables are made on first use. Not thread-safe.
class LoginRecords final
{
public:
    explicit LoginRecords(Database& database) : database(database) {}

    [[nodiscard]] Result<std::optional<GuestRecord>> GuestOfDevice(std::string_view device);
    [[nodiscard]] Result<std::optional<GuestRecord>> GuestOfAccount(int64_t accountId);
    [[nodiscard]] Result<void> AddGuest(std::string_view device, int64_t accountId);
    [[nodiscard]] Result<void> Bind(int64_t accountId, std::string_view digest);

    [[nodiscard]] Result<RealNameRecord> RealName(int64_t accountId);
    [[nodiscard]] Result<void> SetRealName(int64_t accountId, const RealNameRecord& record);

    /// Every stored guide of the account, by guide number.
    [[nodiscard]] Result<std::vector<std::pair<int32_t, std::vector<uint8_t>>>> Guides(int64_t accountId);
    [[nodiscard]] Result<void> SaveGuide(int64_t accountId, int32_t index, const std::vector<uint8_t>& body);

private:
    Database& database;
};
} // namespace zev::devserver
