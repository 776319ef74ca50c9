/*
 * Answers the four requests that create a role in the zone the session has entered.
 * ConfirmNickName does the lasting work: it checks the name, then that the account has no role
 * there, then that the name is free, and only after that stores the role, its strategists and its
 * configured start. The first general is offered and confirmed from one fixed table, and the
 * choice goes into the session. The handlers take the account and zone from the session, so a zone
 * must be entered first.
 */
#include "devserver/boot/role_handlers.h"

#include "core/hidden_characters.h"
#include "core/utf8_lossy.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/generals/weapon_models.h"
#include "devserver/generals/wise_skill_handlers.h"
#include "devserver/modes/campaign_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/zone.h"

#include <string>

namespace zev::devserver
{
namespace
{
// Names are the client's to check; the server only refuses what it cannot keep.
constexpr std::size_t MaxNameBytes = 64;

// One row of the fixed offer. The list sent to the client and the check of its choice both read
// these rows, so a general added here is shown and accepted alike.
struct OfferedGeneral
{
    const char* name;
    int32_t weaponHandType; // 2: both hands, each holding the general's weapon model
    float height;
};

constexpr OfferedGeneral Offered[] = {
    {"wujiang_guanyu", 1, 1.9f},
    {"wujiang_zhangfei", 1, 1.85f},
    {"wujiang_zhaoyun", 2, 1.8f},
};

// The limit counts bytes, not characters: 21 characters of three bytes each take 63 bytes and
// pass, while 22 take 66 and are refused.
bool IsKeepableName(std::string_view name)
{
    if (name.empty() || name.size() > MaxNameBytes)
        return false;
    // Where char is signed, a byte such as 0xe6 would be negative and count as below 0x20. Without
    // the cast, names outside ASCII would be refused as control characters.
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    // Ill-formed UTF-8 would be kept as bytes and shown to every player who reads the name; a hidden
    // character is refused by the client's name check too.
    const std::span bytes(reinterpret_cast<const uint8_t*>(name.data()), name.size());
    // The lossy conversion gives back the same bytes only if it had nothing to replace, so the
    // comparison serves as the test for well-formed UTF-8.
    return Utf8Lossy(bytes) == name && !HasHiddenCharacter(name);
}

/// The role of the session's account in its zone, empty when it has none.
Result<std::string> RoleInZone(RequestContext& context)
{
    auto zones = context.accounts.ZonesFor(context.session.accountId.value_or(0));
    if (!zones)
        return zones.error();
    for (const AccountZone& zone : *zones)
        if (zone.zone.name == context.session.zone)
            return zone.nickName;
    // A zone that is not in the account's list gives the same empty result as a zone without a
    // role.
    return std::string();
}

/// Stores what the server gives a new role beyond a fresh player (its option), as the player's own state.
Result<void> GiveNewRoleStart(RequestContext& context)
{
    // With no start configured, or one equal to a fresh player, nothing is stored here.
    if (!context.newRole || context.newRole->IsFresh())
        return {};
    const int64_t accountId = context.session.accountId.value_or(0);
    const std::string& zone = context.session.zone;
    PlayerStore players(context.database, context.Stamina());
    auto player = players.Load(accountId, zone);
    if (!player)
        return player.error();
    // Only a player that was not stored before receives the starter generals; a known one keeps
    // its own. They must be set before the save below, which writes the whole player.
    if (!player->known && context.starterGenerals)
        player->generals = *context.starterGenerals;
    // These values replace the loaded ones and are not added to them.
    player->level = context.newRole->level;
    player->gold = context.newRole->gold;
    player->silver = context.newRole->silver;
    if (auto saved = players.Save(accountId, zone, *player); !saved)
        return saved;
    // The steps run as player, then stock, then stages, and the first error ends the sequence and
    // goes back to ConfirmNickName.
    if (auto stocked = AddNewRoleStock(context, *context.newRole); !stocked)
        return stocked;
    return SetCampaignStagesPassed(context.database, accountId, zone, context.newRole->stagesPassed);
}

ReplyOf<ServerAccept> EnterCreateRole(ZevEnterCreateRoleReq& request, RequestContext& context)
{
    // The request must name the very zone the session is in: a session in zone "1" that asks for
    // "2" gets ZONE_NOT_EXIST, as does one that has entered none.
    if (context.session.zone.empty() || request.zone.view() != context.session.zone)
        return HandlerReply::Error(ServerCode::ZONE_NOT_EXIST, "enter the zone first");
    ServerAccept reply;
    reply.accStr = Text("1");
    return ReplyOf(reply);
}

ReplyOf<ZevSetNicknameResponse> ConfirmNickName(ZevSetNicknameRequest& request, RequestContext& context)
{
    const int64_t accountId = context.session.accountId.value_or(0);
    if (context.session.zone.empty())
        return HandlerReply::Error(ServerCode::ZONE_NOT_EXIST, "enter the zone first");
    const std::string name = request.nickname.str();
    if (!IsKeepableName(name))
        return HandlerReply::Error(ServerCode::WRONG_PB, "the name cannot be kept");
    auto role = RoleInZone(context);
    if (!role)
    {
        LogError("devserver: " + std::string(Requests::ConfirmNickName.name) + ": " + role.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the roles cannot be read");
    }
    // A role is named once per zone. A second attempt is an error, unlike a taken name, which is a
    // normal reply.
    if (!role->empty())
        return HandlerReply::Error(ServerCode::unkownError, "the account has a role in this zone");
    auto taken = context.accounts.IsRoleNameTaken(context.session.zone, name, accountId);
    if (!taken)
    {
        LogError("devserver: " + std::string(Requests::ConfirmNickName.name) + ": " + taken.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the roles cannot be read");
    }
    ZevSetNicknameResponse reply;
    reply.nicknameUsed = *taken;
    reply.regTime = Text("");
    // A taken name returns before any write, with nicknameUsed set and regTime still empty.
    if (*taken)
        return ReplyOf(reply);
    // The request's time is in milliseconds and the role keeps whole seconds: 1700000000500
    // becomes 1700000000.
    const int64_t seconds = context.now / 1000;
    if (auto made = context.accounts.SetRole(accountId, context.session.zone, name, seconds); !made)
    {
        LogError("devserver: " + std::string(Requests::ConfirmNickName.name) + ": " + made.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the role cannot be kept");
    }
    if (auto seeded = SeedWiseSkills(context.database, accountId, context.session.zone); !seeded)
    {
        LogError("devserver: " + std::string(Requests::ConfirmNickName.name) + ": " + seeded.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the new role's strategists cannot be kept");
    }
    if (auto given = GiveNewRoleStart(context); !given)
    {
        LogError("devserver: " + std::string(Requests::ConfirmNickName.name) + ": " + given.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the new role's start cannot be kept");
    }
    // The registration time goes into the reply only after the role, its strategists and its start
    // have all been stored. It is the same number of seconds that SetRole received.
    reply.regTime = Text(std::to_string(seconds));
    return ReplyOf(reply);
}

ReplyOf<FirstWuJiangList> GetFirstWujiangList(ServerAccept&, RequestContext& context)
{
    if (context.session.zone.empty())
        return HandlerReply::Error(ServerCode::ZONE_NOT_EXIST, "enter the zone first");
    auto role = RoleInZone(context);
    if (!role)
    {
        LogError("devserver: " + std::string(Requests::GetPlayerFirstWujiangList.name) + ": " + role.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the roles cannot be read");
    }
    FirstWuJiangList reply;
    // The name is empty when the account has no role in the zone yet, which is not an error here.
    reply.nickName = Text(*role);
    for (const OfferedGeneral& g : Offered)
    {
        auto info = MakeRef<WujiangInfo>();
        info->name = Text(g.name);
        info->weaponHandType = g.weaponHandType;
        // The same model names as the general's equipment pieces in his detail, so the client finds them.
        const std::string weapon = WeaponModels::Of(context.Service<WeaponModels>(), g.name);
        info->weaponName = Text(weapon);
        // Only type 2 fills the second hand: wujiang_zhaoyun gets his model name in both fields,
        // the other two get an empty second name.
        info->assistWeaponName = Text(g.weaponHandType == 2 ? weapon : std::string());
        info->height = g.height;
        reply.wujiangs.Add(std::move(info));
    }
    return ReplyOf(reply);
}

ReplyOf<ServerAccept> ConfirmFirstWujiang(ServerAccept2& request, RequestContext& context)
{
    ServerAccept reply;
    reply.accStr = Text("0");
    // A missing zone is answered with "0" here, the same as a general who is not offered, and not
    // with an error as in the other handlers.
    if (context.session.zone.empty())
        return ReplyOf(reply);
    for (const OfferedGeneral& g : Offered)
        if (request.accStr1.view() == g.name)
        {
            // Reached only for a name in the table, so the session never takes a general the
            // client made up.
            context.session.firstWujiang = g.name;
            reply.accStr = Text("1");
        }
    return ReplyOf(reply);
}
} // namespace

// Each template argument is the message type its handler takes as first parameter, so the two must
// change together. GetFirstWujiangList takes a ServerAccept but reads nothing from it.
void RegisterRoleHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevEnterCreateRoleReq>(Requests::EnterCreateRole, EnterCreateRole);
    table.RegisterTyped<ZevSetNicknameRequest>(Requests::ConfirmNickName, ConfirmNickName);
    table.RegisterTyped<ServerAccept>(Requests::GetPlayerFirstWujiangList, GetFirstWujiangList);
    table.RegisterTyped<ServerAccept2>(Requests::ConfirmFirstWujiang, ConfirmFirstWujiang);
}
} // namespace zev::devserver
