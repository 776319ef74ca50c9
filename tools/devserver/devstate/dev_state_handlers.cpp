#include "devserver/devstate/dev_state_handlers.h"

#include "devserver/social/chat_sample_state.h"
#include "devserver/nationwar/conquest_sample_state.h"
#include "devserver/nationwar/country_war_sample_state.h"
#include "devserver/social/descendants_sample_state.h"
#include "devserver/city/main_data_sample_state.h"
#include "devserver/generals/drop_sample_state.h"
#include "devserver/social/mail_sample_state.h"
#include "devserver/generals/generals_main_data_state.h"
#include "devserver/generals/generals_sample_state.h"
#include "devserver/shop/gift_sample_state.h"
#include "devserver/legion/legion_packet_sample_state.h"
#include "devserver/legion/legion_sample_state.h"
#include "devserver/legion/legion_war_sample_state.h"
#include "devserver/shop/pay_sample_state.h"
#include "devserver/modes/pvp_sample_state.h"
#include "devserver/devstate/sample_neighbour.h"
#include "devserver/events/carnival_handlers.h"
#include "devserver/events/carnival_sample.h"
#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_store.h"
#include "devserver/modes/campaign_handlers.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/nationwar/escort_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/social/friend_handlers.h"
#include "devserver/store/account_store.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/dev_state.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
// A legion's name as the legion's own create request bounds it.
constexpr std::size_t MaxLegionNameBytes = 64;

Result<std::string> JoinLegion(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    LegionStore store(context.database, player.zone);
    auto own = store.LegionOf(player.accountId);
    if (!own)
        return own.error();
    auto legions = store.All();
    if (!legions)
        return legions.error();
    const LegionRecord* named = nullptr;
    for (const LegionRecord& legion : *legions)
        if (legion.name == name)
            named = &legion;
    if (*own)
    {
        if (named && named->id == **own)
            return "already a member of the legion \"" + name + "\"";
        return MakeError("the player is a member of another legion");
    }
    if (auto withdrawn = store.RemoveApplicationsOf(player.accountId); !withdrawn)
        return withdrawn.error();
    if (named)
    {
        if (auto joined = store.AddMember(named->id, player.accountId, "Soldier"); !joined)
            return joined.error();
        return "joined the legion \"" + name + "\" as a soldier";
    }
    LegionRecord legion;
    legion.name = name;
    legion.flag = SampleLegionFlag;
    auto id = store.Create(legion);
    if (!id)
        return id.error();
    if (auto joined = store.AddMember(*id, player.accountId, "Chief"); !joined)
        return joined.error();
    return "founded the legion \"" + name + "\" as its chief";
}

Result<std::string> AddSampleFriend(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    auto id = SampleNeighbour(context, player, name);
    if (!id)
        return id.error();
    auto made =
        MakeFriendship(context.database, player.zone, PlayerIdOf(player.accountId), PlayerIdOf(*id), context.now);
    if (!made)
        return made.error();
    if (!*made)
        return MakeError("a friend list is full");
    return "\"" + name + "\" is a friend";
}

Result<std::string> AddSampleLegionMember(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    LegionStore store(context.database, player.zone);
    auto own = store.LegionOf(player.accountId);
    if (!own)
        return own.error();
    if (!*own)
        return MakeError("the player belongs to no legion for \"" + name + "\" to join");
    auto id = SampleNeighbour(context, player, name);
    if (!id)
        return id.error();
    auto theirs = store.LegionOf(*id);
    if (!theirs)
        return theirs.error();
    if (*theirs)
    {
        if (**theirs == **own)
            return "\"" + name + "\" is a member of the legion already";
        return MakeError("\"" + name + "\" is a member of another legion");
    }
    if (auto withdrawn = store.RemoveApplicationsOf(*id); !withdrawn)
        return withdrawn.error();
    if (auto joined = store.AddMember(**own, *id, "Soldier"); !joined)
        return joined.error();
    return "\"" + name + "\" joined the legion as a soldier";
}

Result<std::string> SendNeighbourConvoy(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    if (player.state.generals.empty())
        return MakeError("the player has no general to lend the convoy");
    auto id = SampleNeighbour(context, player, name);
    if (!id)
        return id.error();
    if (auto sent =
            SendSampleConvoy(context.database, *id, player.zone, player.state.generals.front().name, context.now);
        !sent)
        return sent.error();
    return "\"" + name + "\" sent a convoy out";
}

} // namespace

std::span<const std::string_view> SampleStateKeys()
{
    static constexpr std::string_view keys[] = {
        "legion",    "legionLevel",   "legionWarStep", "generals",  "sworn",        "descendants", "mainGeneral",
        "mainGeneralType", "bond",      "mail",          "chatType",      "payType",   "carnival",     "specialDrop", "friend",
        "convoy",    "arenaAttacker", "kingAttacker",  "trumpets",  "legionPacket", "cards",       "offers",
        "levelUpIn", "warEncounter",  "conquered",     "reviewPay", "platformPays", "legionMember",
        "rechargeOnLoss"};
    return keys;
}

namespace
{
ReplyOf<ServerAccept> SetState(ServerAccept& request, RequestContext& context)
{
    const nlohmann::json state = nlohmann::json::parse(request.accStr.str(), nullptr, false);
    if (state.is_discarded() || !state.is_object() || state.empty())
        return BadRequestReply(context, "the sample state is a JSON object such as {\"legion\": \"NAME\"}");
    for (const auto& [key, value] : state.items())
    {
        if (key == "legionLevel")
        {
            if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > LegionRules::MaxLevel)
                return BadRequestReply(context, "\"legionLevel\" takes a level of 1 to " +
                                                    std::to_string(LegionRules::MaxLevel));
            continue;
        }
        if (key == "generals" || key == "sworn")
        {
            const bool names = value.is_array() && !value.empty() && value.size() <= MaxSampleGenerals &&
                               std::all_of(value.begin(), value.end(),
                                           [](const nlohmann::json& name) {
                                               return name.is_string() && IsSampleGeneralName(name.get<std::string>());
                                           });
            if (!names)
                return BadRequestReply(context, "\"" + key + "\" takes 1 to " + std::to_string(MaxSampleGenerals) +
                                                    " general names \"wujiang_...\"");
            continue;
        }
        if (key == "descendants")
        {
            const bool stages = value.is_array() && !value.empty() && value.size() <= MaxSampleDescendants &&
                                std::all_of(value.begin(), value.end(),
                                            [](const nlohmann::json& stage) {
                                                return stage.is_number_integer() && stage.get<int64_t>() >= 0 &&
                                                       stage.get<int64_t>() <= MaxSampleDescendantStage;
                                            });
            if (!stages)
                return BadRequestReply(context, "\"descendants\" takes 1 to " + std::to_string(MaxSampleDescendants) +
                                                    " stages of 0 to " + std::to_string(MaxSampleDescendantStage));
            continue;
        }
        if (key == "mainGeneralType")
        {
            if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
                value.get<int64_t>() > MaxSampleMainGeneralType)
                return BadRequestReply(context, "\"mainGeneralType\" takes a gain place 0 to " +
                                                    std::to_string(MaxSampleMainGeneralType));
            continue;
        }
        if (key == "mainGeneral")
        {
            if (!value.is_string() ||
                (!value.get<std::string>().empty() && !IsSampleGeneralName(value.get<std::string>())))
                return BadRequestReply(context,
                                       "\"mainGeneral\" takes a general's name \"wujiang_...\" (\"\" for none)");
            continue;
        }
        if (key == "bond")
        {
            const bool names = value.is_array() && value.size() != 1 && value.size() <= MaxSampleBondGenerals &&
                               std::all_of(value.begin(), value.end(),
                                           [](const nlohmann::json& name) {
                                               return name.is_string() && IsSampleGeneralName(name.get<std::string>());
                                           });
            if (!names)
                return BadRequestReply(context, "\"bond\" takes 2 to " + std::to_string(MaxSampleBondGenerals) +
                                                    " general names \"wujiang_...\" ([] for none)");
            continue;
        }
        if (key == "legionWarStep")
        {
            if (!value.is_string() || !IsSampleLegionWarStep(value.get<std::string>()))
                return BadRequestReply(context, "\"legionWarStep\" takes \"register\", \"prepare\" or \"fight\"");
            continue;
        }
        if (key == "payType")
        {
            if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > MaxSamplePayType)
                return BadRequestReply(context, "\"payType\" takes a whole number from 0 to " +
                                                    std::to_string(MaxSamplePayType));
            continue;
        }
        if (key == "specialDrop")
        {
            if (!value.is_string() || value.get<std::string>().empty() ||
                value.get<std::string>().size() > MaxSampleItemNameBytes)
                return BadRequestReply(context, "\"specialDrop\" takes an item's name of 1 to " +
                                                    std::to_string(MaxSampleItemNameBytes) + " bytes");
            continue;
        }
        if (key == "friend" || key == "convoy" || key == "arenaAttacker" || key == "kingAttacker" ||
            key == "legionMember")
        {
            if (!value.is_string() || value.get<std::string>().empty() ||
                value.get<std::string>().size() > MaxNeighbourNameBytes)
                return BadRequestReply(context, "\"" + key + "\" takes a sample player's name of 1 to " +
                                                    std::to_string(MaxNeighbourNameBytes) + " bytes");
            continue;
        }
        if (key == "carnival")
        {
            const std::vector<CarnivalActivity> catalogue = SampleCarnivalCatalogue();
            std::set<int64_t> seen;
            const bool types = value.is_array() &&
                               std::all_of(value.begin(), value.end(),
                                           [&](const nlohmann::json& type)
                                           {
                                               return type.is_number_integer() &&
                                                      seen.insert(type.get<int64_t>()).second &&
                                                      std::any_of(catalogue.begin(), catalogue.end(),
                                                                  [&](const CarnivalActivity& a)
                                                                  { return a.activityType == type.get<int64_t>(); });
                                           });
            if (!types)
                return BadRequestReply(context, "\"carnival\" takes a list of distinct activity types of the "
                                                "sample's catalogue ([] for the sample's own)");
            continue;
        }
        if (key == "trumpets" || key == "legionPacket")
        {
            const int64_t most = key == "trumpets" ? MaxSampleTrumpets : MaxSamplePacketGold;
            if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > most)
                return BadRequestReply(context,
                                       "\"" + key + "\" takes a whole number from 1 to " + std::to_string(most));
            continue;
        }
        if (key == "levelUpIn")
        {
            if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > MostExpShort)
                return BadRequestReply(context, "\"levelUpIn\" takes the experience short of the next level, 1 to " +
                                                    std::to_string(MostExpShort));
            continue;
        }
        if (key == "cards" || key == "offers")
        {
            const bool cards = key == "cards";
            std::set<std::string> seen;
            const bool names = value.is_array() && (!cards || !value.empty()) &&
                               std::all_of(value.begin(), value.end(),
                                           [&](const nlohmann::json& name)
                                           {
                                               return name.is_string() && seen.insert(name.get<std::string>()).second &&
                                                      (cards ? IsSampleCardName(name.get<std::string>())
                                                             : IsSampleOfferName(name.get<std::string>()));
                                           });
            if (!names)
                return BadRequestReply(context, cards ? "\"cards\" takes a list of distinct cards: \"month\", "
                                                        "\"lifetime\""
                                                      : "\"offers\" takes a list of distinct offers: \"huodong\", "
                                                        "\"buyGift\", \"leiJiLogin\", \"eatWatermelon\" ([] for none)");
            continue;
        }
        if (key == "reviewPay")
        {
            if (!value.is_boolean())
                return BadRequestReply(context, "\"reviewPay\" takes true or false");
            continue;
        }
        if (key == "conquered")
        {
            if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > ConquestStates)
                return BadRequestReply(context, "\"conquered\" takes a whole number of states from 1 to " +
                                                    std::to_string(ConquestStates));
            continue;
        }
        if (key == "warEncounter")
        {
            if (!value.is_boolean() || !value.get<bool>())
                return BadRequestReply(context, "\"warEncounter\" takes true");
            continue;
        }
        if (key == "rechargeOnLoss")
        {
            if (!value.is_number_integer() || value.get<int64_t>() < 1 ||
                value.get<int64_t>() > MaxSampleRechargeOnLoss)
                return BadRequestReply(context, "\"rechargeOnLoss\" takes a level from 1 to " +
                                                    std::to_string(MaxSampleRechargeOnLoss));
            continue;
        }
        if (key == "platformPays")
        {
            if (!value.is_boolean())
                return BadRequestReply(context, "\"platformPays\" takes true or false");
            continue;
        }
        if (std::find(SampleStateKeys().begin(), SampleStateKeys().end(), key) == SampleStateKeys().end())
        {
            std::string known;
            for (std::size_t i = 0; i < SampleStateKeys().size(); ++i)
                known += std::string(i == 0                              ? ""
                                     : i + 1 == SampleStateKeys().size() ? " and "
                                                                         : ", ") +
                         "\"" + std::string(SampleStateKeys()[i]) + "\"";
            return BadRequestReply(context, "the sample state has no key \"" + key + "\" (it takes " + known + ")");
        }
        if (key == "chatType" &&
            (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > MaxSampleChatType))
            return BadRequestReply(context, "\"chatType\" takes a whole number from 0 to 6");
        if (key == "legion" && (!value.is_string() || value.get<std::string>().empty() ||
                                value.get<std::string>().size() > MaxLegionNameBytes))
            return BadRequestReply(context, "\"legion\" takes a legion's name of 1 to 64 bytes");
        if (key == "mail" && (!value.is_string() || value.get<std::string>().empty() ||
                              value.get<std::string>().size() > MaxSampleMailTitleBytes))
            return BadRequestReply(context, "\"mail\" takes a mail's title of 1 to 64 bytes");
    }
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error().message);
    // The generals first, saved before the legion's own records; then the legion: a level asked with it is the new
    // legion's.
    std::string said;
    if (state.contains("generals"))
    {
        auto done = GrantSampleGenerals(context, *player, state.at("generals").get<std::vector<std::string>>());
        if (!done)
            return HandlerReply::Error(923, done.error().message);
        said = *done;
    }
    // Sworn after any granted, so that a general granted by the same state can be marked.
    if (state.contains("sworn"))
    {
        auto done = MarkSampleSworn(context, *player, state.at("sworn").get<std::vector<std::string>>());
        if (!done)
            return HandlerReply::Error(923, done.error().message);
        said += (said.empty() ? "" : "; ") + *done;
    }
    // After any general granted, who may be a descendant's master.
    if (state.contains("descendants"))
    {
        auto done = GrantSampleDescendants(context, *player, state.at("descendants").get<std::vector<int32_t>>());
        if (!done)
            return HandlerReply::Error(923, done.error().message);
        said += (said.empty() ? "" : "; ") + *done;
    }
    if (state.contains("legion"))
    {
        auto done = JoinLegion(context, *player, state.at("legion").get<std::string>());
        if (!done)
            return HandlerReply::Error(923, done.error().message);
        said += (said.empty() ? "" : "; ") + *done;
    }
    if (state.contains("legionLevel"))
    {
        auto done = SetSampleLegionLevel(context, *player, state.at("legionLevel").get<int32_t>());
        if (!done)
            return HandlerReply::Error(923, done.error().message);
        said += (said.empty() ? "" : "; ") + *done;
    }
    if (state.contains("legionPacket"))
    {
        auto done = SendSampleLegionPacket(context, *player, state.at("legionPacket").get<int32_t>());
        if (!done)
            return HandlerReply::Error(923, done.error().message);
        said += (said.empty() ? "" : "; ") + *done;
    }
    if (state.contains("trumpets"))
    {
        auto done = SetSampleTrumpets(context, state.at("trumpets").get<int32_t>());
        if (!done)
            return ServerFailure(context.name, done.error().message);
        said += (said.empty() ? "" : "; ") + *done;
    }
    if (state.contains("legionWarStep"))
    {
        auto done = SetSampleLegionWarStep(context, *player, state.at("legionWarStep").get<std::string>());
        if (!done)
            return HandlerReply::Error(923, done.error().message);
        said += (said.empty() ? "" : "; ") + *done;
    }
    if (state.contains("mail"))
    {
        auto put = PutSampleMail(context.database, player->accountId, player->zone, state.at("mail").get<std::string>(),
                                 context.now);
        if (!put)
            return ServerFailure(context.name, put.error().message);
        said += (said.empty() ? "" : "; ") + *put;
    }
    if (state.contains("chatType"))
    {
        auto set = SetSampleChatType(context.database, player->accountId, player->zone,
                                     static_cast<int32_t>(state.at("chatType").get<int64_t>()));
        if (!set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + *set;
    }
    if (state.contains("payType"))
    {
        auto set = SetSamplePayType(context.database, player->accountId, player->zone,
                                    static_cast<int32_t>(state.at("payType").get<int64_t>()));
        if (!set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + *set;
    }
    if (state.contains("mainGeneral"))
    {
        auto set = SetSampleMainGeneral(context.database, player->accountId, player->zone,
                                        state.at("mainGeneral").get<std::string>());
        if (!set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + *set;
    }
    if (state.contains("mainGeneralType"))
    {
        auto set = SetSampleMainGeneralType(context.database, player->accountId, player->zone,
                                            static_cast<int32_t>(state.at("mainGeneralType").get<int64_t>()));
        if (!set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + *set;
    }
    if (state.contains("bond"))
    {
        auto set = SetSampleBond(context.database, player->accountId, player->zone,
                                 state.at("bond").get<std::vector<std::string>>());
        if (!set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + *set;
    }
    if (state.contains("carnival"))
    {
        auto set = SetSampleCarnival(context.database, player->accountId, player->zone,
                                     state.at("carnival").get<std::vector<int32_t>>());
        if (!set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + *set;
    }
    if (state.contains("specialDrop"))
    {
        auto set = SetSampleSpecialDrop(context.database, player->accountId, player->zone,
                                        state.at("specialDrop").get<std::string>());
        if (!set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + *set;
    }
    if (state.contains("cards"))
    {
        auto bought = BuySampleCards(context.database, player->accountId, player->zone,
                                     state.at("cards").get<std::vector<std::string>>(), context.now);
        if (!bought)
            return ServerFailure(context.name, bought.error().message);
        said += (said.empty() ? "" : "; ") + *bought;
    }
    if (state.contains("levelUpIn"))
    {
        const auto shortBy = static_cast<int32_t>(state.at("levelUpIn").get<int64_t>());
        if (auto set = SetCampaignExpShortOfNextLevel(context.database, player->accountId, player->zone, shortBy); !set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + ("the next " + std::to_string(shortBy) + " experience raise the level");
    }
    if (state.contains("reviewPay"))
    {
        auto set = SetSampleReviewPay(context.database, player->accountId, player->zone,
                                      state.at("reviewPay").get<bool>());
        if (!set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + *set;
    }
    if (state.contains("conquered"))
    {
        auto set = SetSampleConquered(context.database, player->accountId, player->zone,
                                      static_cast<int32_t>(state.at("conquered").get<int64_t>()));
        if (!set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + *set;
    }
    if (state.contains("warEncounter"))
    {
        auto set = SetSampleWarEncounter(context.database, player->accountId, player->zone, context.now);
        if (!set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + *set;
    }
    if (state.contains("rechargeOnLoss"))
    {
        auto set = SetSampleRechargeOnLoss(context.database, player->accountId, player->zone,
                                           static_cast<int32_t>(state.at("rechargeOnLoss").get<int64_t>()));
        if (!set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + *set;
    }
    if (state.contains("platformPays"))
    {
        auto set = SetSamplePlatformPays(context.database, player->accountId, player->zone,
                                         state.at("platformPays").get<bool>());
        if (!set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + *set;
    }
    if (state.contains("offers"))
    {
        auto set = SetSampleOffers(context.database, player->accountId, player->zone,
                                   state.at("offers").get<std::vector<std::string>>());
        if (!set)
            return ServerFailure(context.name, set.error().message);
        said += (said.empty() ? "" : "; ") + *set;
    }
    for (const auto& [key, act] : {std::pair{"friend", &AddSampleFriend}, std::pair{"convoy", &SendNeighbourConvoy},
                                   std::pair{"arenaAttacker", &RecordArenaAttack},
                                   std::pair{"kingAttacker", &RecordKingDefenceLost},
                                   std::pair{"legionMember", &AddSampleLegionMember}})
        if (state.contains(key))
        {
            auto done = act(context, *player, state.at(key).get<std::string>());
            if (!done)
                return HandlerReply::Error(923, done.error().message);
            said += (said.empty() ? "" : "; ") + *done;
        }
    ServerAccept reply;
    reply.accStr = Text(said);
    return ReplyOf(reply);
}
} // namespace

void RegisterDevStateHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>(Requests::DevSampleState, SetState);
}
} // namespace zev::devserver
