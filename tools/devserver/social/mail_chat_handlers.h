#pragma once

#include "devserver/server/devserver_fwd.h"
#include "devserver/server/handler_table.h"
#include "devserver/setup/game_setup.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev::devserver
{
class ServerDoor;

/// A mail the server hands a player, with at most one attachment stack.
struct MailToSend
{
    bool isPersonal = true;
    std::string title;
    std::string content;
    std::string sender;
    std::string itemId; ///< empty: no attachment; "gold" raises the player's gold
    int32_t itemCount = 0;
    bool expired = false; ///< its collect answers Status_expired and grants nothing
};

/// Stores the mail for the player of that account in that zone under the next free id, sent at `now` (ms of the
/// server's clock); that id.
[[nodiscard]] Result<int64_t> StoreMail(Database& database, int64_t accountId, const std::string& zone,
                                        const MailToSend& mail, int64_t now);

/// The mails the running server (which must be started) hands its players from outside a request.
class MailDesk final
{
public:
    explicit MailDesk(ServerDoor& door) : door(door) {}
    /// Hands the mail to the player of that account in his current zone, sent now on the server's clock; its id.
    [[nodiscard]] Result<int64_t> Send(std::string_view account, const MailToSend& mail);

private:
    ServerDoor& door;
};

/// The player's mails (table player_mails): "RefreshMail", "readMail" (status 1), "clickMailAttachement" (the
/// stack granted once, status 2; a second time Status_Fail), "getAllMailAttachement", "deleteMail" and
/// "deleteAllMail" (status 3, the row kept). The zone's chat (table chat_lines, after the seed's lines):
/// "syncChatInfo" answers the lines of a chat type after
/// a time, "syncMainChatInfo" the newest line or the lines the account has not had. "BlockPlayer" and
/// "UnBlockPlayer" (the block list answered, empty).
void RegisterMailChatHandlers(HandlerTable& table, std::vector<ChatLineRecord> seed);

/// The zone chat's plain line (the polled chat handlers register "doChat" around it): appends a line of the caller.
[[nodiscard]] Handler PlainChat(std::vector<ChatLineRecord> seed);

/// Appends a line of `senderId` (a player id), named `sender`, to the zone's chat of `chatType`, at `now`.
[[nodiscard]] Result<void> StoreChatLine(Database& database, const std::string& zone, int32_t chatType,
                                         const std::string& sender, const std::string& senderId,
                                         const std::string& content, int64_t now);

/// Puts the player's stored mails into the main data in place of the sample's: a mail the store does not hold could
/// be listed but never read.
[[nodiscard]] Result<void> AddMailMainData(Database& database, int64_t accountId, const std::string& zone,
                                           const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
