#pragma once

#include "core/crypto/session_keys.h"
#include "devserver/server/chat_bridge.h"
#include "devserver/server/connections.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/next_replies.h"
#include "devserver/server/session_table.h"
#include "devserver/setup/game_setup.h"
#include "devserver/store/account_store.h"
#include "devserver/store/log_keeper.h"
#include "devserver/store/player_store.h"
#include "engine/base/result.h"
#include "protocol/messages/login.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zev::devserver
{
class ResourceStore;
class ChatGrants;
struct MailToSend;

/// How a development server is set up; read once, on the thread that makes the server.
struct DevServerOptions
{
    SessionConstants constants;
    std::filesystem::path dataFolder; // holds devserver.sqlite; empty keeps everything in memory
    int port = 0;                     // 0: any free port
    ConnectServer switches;           // the start-up switches of the first-connect reply
    /// Refusals answered, in order, to the first connects before any is served (the client's retry); each
    /// code is 900 to 1154, an empty text lets the client read the code.
    std::vector<ReplyOverride> refuseFirstConnects;
    std::vector<ZoneRecord> zones; // the zone list of a new database
    std::size_t maxRequestBytes = std::size_t(16) << 20;
    std::size_t maxReplyBytes = std::size_t(64) << 20;
    std::size_t maxSessions = 4096; // logged in
    std::size_t maxAnonymousSessions =
        4096; // connected, not logged in: bounded apart, so that they never push a player out
    /// Logins per client address and the idle time after which a logged-in session may give up its place; a live
    /// one never does.
    LoginLimits logins;
    ConnectionLimits connections;
    ChatBridgeLimits chat; // the chat bridge's connections
    LogLimits log;         // the database file's write-ahead log
    /// The generals of a player the zone has not seen yet (none by default); `zev` starts its server with
    /// the sample team.
    std::vector<GeneralRecord> starterGenerals;
    /// What a role starts with when "confirmNickName" creates it (a fresh level-1 player by default); kept as the
    /// player's stored state, so that every later request answers from it.
    NewRoleStart newRole;
    /// The stamina a player the zone has not seen starts with, and its cap.
    StaminaRule stamina;
    /// The level sources of the campaign stages ("level_<chapter>_<stage>.json"); from the settings, the
    /// packaged folder's "levels"; empty answers every stage with an error.
    std::filesystem::path levelFolder;
    /// The horse drop sources table; from the settings, the packaged folder's "tables/dropguide.csv"; empty
    /// lists no horse.
    std::filesystem::path dropGuideTable;
    /// The actor table whose jobs name the generals' weapon models; from the settings, the packaged folder's
    /// "tables/actor.csv"; empty names every weapon with no model.
    std::filesystem::path actorTable;
    /// Login replies carry each account's real-name state (otherwise every account is a verified adult).
    bool realNameCheck = false;
    /// The titles of the carnival's entries that "getActivityList" lists (none: the carnival is off).
    std::vector<std::string> carnivalTitles;
    /// The carnival's activities with their rows (none: one accumulation activity per title above).
    std::vector<CarnivalActivity> carnival;
    /// "InitWiseSkill" answers code -1 (the client then keeps its strategist data unloaded).
    bool wiseSkillInitFails = false;
    /// What finishing a guide step earns the first time (none by default).
    std::vector<GuideStepReward> guideRewards;
    /// The zone chat lines the main city finds.
    MainCityWorld mainCity;
    /// Every tower run under way offers a charge.
    bool towerChargeOpen = false;
    /// A test option: the activity PVE's time left, in milliseconds, as "ActivityPveDetail" reports it.
    int64_t activityPveLeaveMs = DefaultActivityLeaveMs;
    /// The one clock every request reads its time from, once, in milliseconds (the system clock when empty): every
    /// feature's days, waits and cooldowns run on it.
    std::function<int64_t()> clock;
    /// How long after a player's first visit the melee mode opens (0: at once).
    int64_t meleeOpenDelayMs = 0;
    /// A test option: the melee stand-in opponents' strength in percent of the player's, by stand-in number.
    std::vector<int32_t> meleeStandInFightPercents;
    /// A test option: last season's melee result and ranking (none: no last season).
    std::optional<MeleeLastSeason> meleeLastSeason;
    /// A test option: the general fights of the cross-server opponents picked for a player, in percent of their
    /// stored fights, by pick number.
    std::vector<int32_t> crossOppFightPercents;
    /// The tomorrow gift's delay (none: no tomorrow gift).
    TomorrowGiftOptions tomorrowGift;
    /// The waits of the new-role and online gift chains.
    GiftChainOptions giftChains;
    /// Every sleep with a wife brings a descendant (a test switch; otherwise only the player's first one comes).
    bool sleepGivesBirth = false;
    /// How long a named newborn takes to grow up, in milliseconds.
    int64_t descendantGrowMs = 10 * 60 * 1000;

    /// The session constants from the local configuration (main thread), the rest at their defaults.
    [[nodiscard]] static Result<DevServerOptions> FromSettings();
    [[nodiscard]] static std::vector<ZoneRecord> DefaultZones();
};

/// A small game server for development and tests, bound to 127.0.0.1 only. Start runs cpp-httplib's
/// accept loop on a thread of its own and each connection on another; requests are answered one at
/// a time under one lock, so handlers need no locking of their own. Every public function may be
/// called from any thread.
class DevServer final
{
public:
    explicit DevServer(DevServerOptions options);
    ~DevServer(); // stops
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    /// Opens the database, binds and starts answering; the port it listens on. A port that another
    /// socket holds is an error.
    [[nodiscard]] Result<int> Start();
    /// Stops answering and waits for the server's threads: a request being answered is finished
    /// first, every other connection (idle ones kept alive by their client included) is closed at once.
    void Stop();
    [[nodiscard]] bool IsRunning() const;
    [[nodiscard]] int Port() const;
    /// What the connections did so far, over every Start.
    [[nodiscard]] ConnectionCounts Connections() const;
    /// The answers given on a reader beside other readers (requests that usually only read, and did).
    [[nodiscard]] uint64_t AnsweredOnReaders() const;
    /// "http://127.0.0.1:<port>/", the address the client posts to.
    [[nodiscard]] std::string Url() const;

    /// The resource check's scenario and the packs served by GET under "/packs/<name>".
    [[nodiscard]] ResourceStore& Resources();

    /// Adds the handler of a request name, also while running; a name that has one keeps it (logged, false).
    bool Register(std::string name, Handler handler, Access access = Access::Account);
    template <class Request>
    bool RegisterTyped(std::string name, std::function<HandlerReply(Request&, RequestContext&)> handler,
                       Access access = Access::Account)
    {
        return Register(std::move(name), TypedHandler<Request>(std::move(handler)), access);
    }
    /// Test seam: puts a handler in place of the request name's earlier one, also while running (the server's
    /// own registration never replaces).
    void Replace(std::string name, Handler handler, Access access = Access::Account);
    template <class Request>
    void ReplaceTyped(std::string name, std::function<HandlerReply(Request&, RequestContext&)> handler,
                      Access access = Access::Account)
    {
        Replace(std::move(name), TypedHandler<Request>(std::move(handler)), access);
    }

    /// Test hook: the next reply to that request name is the override's error, or carries its side data.
    void SetNextReply(std::string name, ReplyOverride reply);
    /// Test hook: the next general level-up reply answers this status and changes nothing (queued in order).
    void QueueLevelupStatus(int32_t status);
    /// Test hook: the next reply to that legion request answers this status and changes nothing (queued in order).
    void QueueLegionStatus(std::string name, int32_t status);
    /// Test hook: the next battle-spirit potion use answers this status (queued in order).
    void QueueKillItemStatus(int32_t status);
    /// Test hook: the packed bytes of the last "validation" log received; empty before the first.
    [[nodiscard]] std::vector<uint8_t> LastValidationBytes() const;
    /// The port of the chat bridge that runs beside the server while it is started (0 when stopped).
    [[nodiscard]] int ChatPort() const;
    /// The chat bridge itself (its test hooks); it lives as long as the server.
    [[nodiscard]] ChatBridge& Chat();
    /// The paid chat lines accepted for the bridge and the silenced players (its test hooks).
    [[nodiscard]] ChatGrants& PaidChat();
    /// Test hook: the payment platform reports the order of that serial number paid (the server must be started).
    [[nodiscard]] Result<void> MarkOrderPaid(const std::string& serial);
    /// Test hook: the store platform accepts that receipt for the product (the server must be started).
    [[nodiscard]] Result<void> AcceptReceipt(const std::string& receipt, int32_t productId);
    /// Test hook: the legion member of that account sends a red packet of `gold` in `shares` (the server must be
    /// started); its id.
    [[nodiscard]] Result<int32_t> GiveLegionPacket(std::string_view account, int32_t gold, int32_t shares);
    /// Test hook: puts the legion's guild-war season of that zone in that step, ending leaveMs from now on the
    /// server's clock (the server must be started).
    [[nodiscard]] Result<void> SetLegionWarStep(const std::string& zone, int32_t legionId, int32_t step,
                                                int64_t leaveMs);
    /// Hands the mail to the player of that account in his current zone (the server must be started); its id.
    [[nodiscard]] Result<int64_t> SendMail(std::string_view account, const MailToSend& mail);
    /// Test hook: gives the player of that account (made when new) in his current zone a trained descendant of
    /// that sex and quality, offered for marriage (the server must be started); its id.
    [[nodiscard]] Result<std::string> OfferDescendant(std::string_view account, int32_t sex, int32_t quality);

private:
    struct Impl; // keeps <httplib.h> out of every includer
    std::unique_ptr<Impl> impl;
};
} // namespace zev::devserver
