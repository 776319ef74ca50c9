#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace httplib
{
struct Response;
} // namespace httplib

namespace zev::devserver
{
class ChatGrants;
class Database;
class HandlerTable;
class ResourceStore;
class WeaponModels;
struct DevServerOptions;
struct MailToSend;

/// The game's features as the server holds them: what its test hooks and the chat bridge reach of them. The
/// server knows no feature; the composition (compose/) makes this and registers every feature's requests. Used
/// under the server's lock, but Resources(), which locks itself.
class Game
{
public:
    virtual ~Game() = default;

    /// The resource check's scenario and the packs served by GET.
    [[nodiscard]] virtual ResourceStore& Resources() = 0;
    /// Answers a GET of the pack of that name.
    virtual void AnswerPackGet(const std::string& name, httplib::Response& response) = 0;
    /// Lets every stalled pack download go on (the server stops).
    virtual void ReleasePackStalls() = 0;
    /// The paid chat lines accepted for the chat bridge and the silenced players.
    [[nodiscard]] virtual ChatGrants& PaidChat() = 0;
    /// Takes the paid chat line the player may send to that group (false: none accepted, or he is silenced).
    [[nodiscard]] virtual bool TakeChatLine(const std::string& zone, const std::string& playerId, int32_t group) = 0;
    /// The generals' weapon models the requests see.
    [[nodiscard]] virtual const WeaponModels* Weapons() const = 0;
    /// The legion of the account in that zone, for the chat bridge; none without one.
    [[nodiscard]] virtual std::optional<int32_t> LegionOf(Database& database, const std::string& zone,
                                                          int64_t accountId) = 0;

    virtual void QueueLevelupStatus(int32_t status) = 0;
    virtual void QueueLegionStatus(std::string name, int32_t status) = 0;
    virtual void QueueKillItemStatus(int32_t status) = 0;
    [[nodiscard]] virtual Result<void> MarkOrderPaid(Database& database, const std::string& serial) = 0;
    [[nodiscard]] virtual Result<void> AcceptReceipt(Database& database, const std::string& receipt,
                                                     int32_t productId) = 0;
    [[nodiscard]] virtual Result<int32_t> GiveLegionPacket(Database& database, int64_t accountId, int32_t gold,
                                                           int32_t shares) = 0;
    [[nodiscard]] virtual Result<void> SetLegionWarStep(Database& database, const std::string& zone, int32_t legionId,
                                                        int32_t step, int64_t now, int64_t leaveMs) = 0;
    [[nodiscard]] virtual Result<int64_t> SendMail(Database& database, int64_t accountId, const std::string& zone,
                                                   const MailToSend& mail, int64_t now) = 0;
    [[nodiscard]] virtual Result<std::string> OfferDescendant(Database& database, int64_t accountId, int32_t sex,
                                                              int32_t quality, int64_t now) = 0;
};

/// Registers every feature's requests in `table` from the options, each name once, and keeps what the features
/// share with the server. Defined by the composition, the one file that knows every feature.
[[nodiscard]] std::unique_ptr<Game> ComposeGame(HandlerTable& table, const DevServerOptions& options);
} // namespace zev::devserver
