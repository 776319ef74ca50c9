/*
 * Keeps a sample chat type for a player as a row in player_claims and puts it into his main data.
 * The type is part of the row's key, as in "chatType:3", so setting it means deleting the old key
 * and inserting a new one.
 */
#include "devserver/devstate/dev_state_chat.h"

#include "devserver/store/database.h"
#include "protocol/messages/main_data.h"

#include <charconv>
#include <string_view>

namespace zev::devserver
{
namespace
{
constexpr const char* SampleKind = "devSample";
// The LIKE patterns below spell this prefix out again, so they must change together.
constexpr std::string_view ChatTypeKey = "chatType:";
} // namespace

Result<std::string> SetSampleChatType(Database& database, int64_t accountId, const std::string& zone, int32_t chatType)
{
    // The old row goes first, since a new type has a different key and would otherwise stand
    // beside it.
    if (auto cleared = database.Execute("DELETE FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND "
                                        "key LIKE 'chatType:%'",
                                        {accountId, zone, std::string(SampleKind)});
        !cleared)
        return cleared.error();
    // Zero stores no row, which leaves the main data's own chat type in place.
    if (chatType != 0)
        if (auto kept = database.Execute(
                "INSERT INTO player_claims (account_id, zone, kind, key) VALUES (?, ?, ?, ?)",
                {accountId, zone, std::string(SampleKind), std::string(ChatTypeKey) + std::to_string(chatType)});
            !kept)
            return kept.error();
    return "set the chat type " + std::to_string(chatType);
}

Result<void> AddSampleStateMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                                    ZevMainPBRespExt& ext)
{
    auto rows = database.Query("SELECT key FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND key "
                               "LIKE 'chatType:%'",
                               {accountId, zone, std::string(SampleKind)});
    if (!rows)
        return rows.error();
    for (const auto& row : *rows)
    {
        const std::string key = SqlText(row[0]);
        int32_t type = 0;
        // The query matched the prefix, so the key is long enough to skip it.
        const char* first = key.data() + ChatTypeKey.size();
        const char* last = key.data() + key.size();
        // The rest must be a whole int32: "chatType:3x" or an overflowing number is passed over.
        if (const auto [end, ec] = std::from_chars(first, last, type); ec == std::errc() && end == last)
            ext.chatType = type;
    }
    return {};
}
} // namespace zev::devserver
