/*
 * Answers the request for a player's main data, one large record that many features add to.
 * BuildMainData makes the base from the player's state alone: his record, his generals, a default
 * team, the rules and sample values. SyncMainInfo loads that state, then passes the record through
 * the features' parts in a fixed order, later parts writing over earlier ones. Parts the data
 * cannot do without turn a failed read into an error reply; the others log it and leave the record
 * to go out.
 */
#include "devserver/compose/main_data_handlers.h"

#include "devserver/city/fight_reward_handlers.h"
#include "devserver/city/limit_wujiang_handlers.h"
#include "devserver/city/main_city_handlers.h"
#include "devserver/city/main_data_sample.h"
#include "devserver/city/services_handlers.h"
#include "devserver/city/main_data_sample_state.h"
#include "devserver/shop/gift_sample_state.h"
#include "devserver/events/event_handlers.h"
#include "devserver/events/task_handlers.h"
#include "devserver/gamedata/descendant_state.h"
#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/generals/fight_soul_handlers.h"
#include "devserver/generals/forge_handlers.h"
#include "devserver/generals/formation_handlers.h"
#include "devserver/generals/growth_store.h"
#include "devserver/generals/horse_stable.h"
#include "devserver/generals/horse_talent_handlers.h"
#include "devserver/generals/hunt_handlers.h"
#include "devserver/generals/recruit_handlers.h"
#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_tech_handlers.h"
#include "devserver/modes/bazhentu_handlers.h"
#include "devserver/modes/boss_handlers.h"
#include "devserver/modes/campaign_handlers.h"
#include "devserver/modes/explore_handlers.h"
#include "devserver/modes/king_handlers.h"
#include "devserver/modes/pvp_handlers.h"
#include "devserver/modes/run_mode_handlers.h"
#include "devserver/modes/side_campaign_handlers.h"
#include "devserver/modes/stage_mode_handlers.h"
#include "devserver/modes/tower_handlers.h"
#include "devserver/nationwar/escort_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/shop/card_handlers.h"
#include "devserver/shop/condition_gift_handlers.h"
#include "devserver/shop/quick_buy_handlers.h"
#include "devserver/shop/store_handlers.h"
#include "devserver/shop/tomorrow_gift_handlers.h"
#include "devserver/shop/vip_rules.h"
#include "devserver/social/descendant_handlers.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/main_data.h"

#include <string>

namespace zev::devserver
{
namespace
{
// The countdown to the daily refresh, as the time record gives it: without one the client's clock finds the
// refresh due a second after every load of the main data and reloads it again and again.
int32_t MsToDailyRefresh(int64_t now)
{
    constexpr int64_t DayMs = 24LL * 3600 * 1000;
    // The inner remainder can be negative for a negative time; adding a day and taking the
    // remainder again brings it into 0 to DayMs - 1. The result therefore runs from 1 to 86400000,
    // which fits 32 bits, and is never 0: exactly on a day boundary it gives a full day, one
    // millisecond before it gives 1.
    return static_cast<int32_t>(DayMs - ((now % DayMs) + DayMs) % DayMs);
}

// Limits the default team in BuildMainData; the list of generals itself is not cut.
constexpr std::size_t MaxTeamSize = 5;

// The request's own fields are not read; the player comes from the session. Error replies come
// from the early steps: zone, player, roles, campaign, stock, growth and horses.
ReplyOf<ZevMainPBRespExt> SyncMainInfo(ZevMainPBReq&, RequestContext& context)
{
    PlayerStore players(context.database, context.Stamina());
    // A session without an account is looked up as account 0, not turned away here.
    const int64_t accountId = context.session.accountId.value_or(0);
    auto zone = players.CurrentZone(accountId);
    if (!zone)
    {
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + zone.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the zone cannot be read");
    }
    // Runs before the player is loaded, so that whatever it stores for him is part of the state
    // read next.
    if (auto forge = PrepareForge(context); !forge)
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " +
                 forge.error().message); // the kit then waits for the forge
    auto state = players.Load(accountId, *zone);
    if (!state)
    {
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + state.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the player cannot be read");
    }
    // For a player not yet known the starter generals replace the whole list. This must precede
    // BuildMainData, which takes both the summaries and the default team from it.
    if (!state->known && context.starterGenerals)
        state->generals = *context.starterGenerals;
    if (auto kept = players.KeepStamina(accountId, *zone, *state); !kept)
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " +
                 kept.error().message); // later reads start from the default rule
    // The parts below write into this record, so it has to exist, with its base and sample values,
    // before the first of them runs.
    Ref<ZevMainPBRespExt> ext = BuildMainData(*state, PlayerIdOf(accountId));
    ext->refreshTime = MsToDailyRefresh(context.now);
    auto zones = context.accounts.ZonesFor(accountId);
    if (!zones)
    {
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + zones.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the roles cannot be read");
    }
    // An account may have roles in several zones; only the current one counts, and a time of 0 or
    // less leaves regTime as it was.
    for (const AccountZone& z : *zones)
        if (z.zone.name == *zone && z.regTime > 0)
            ext->regTime = Text(std::to_string(z.regTime)); // the role's, in the zone the data is of
    // Must follow BuildMainData, whose default team it replaces.
    if (auto applied = ApplyStoredFormation(context.database, accountId, *zone, *ext); !applied)
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " +
                 applied.error().message); // the first five generals stay the team
    // From here to the horses a failure ends the request: the client gets an error and not a
    // record with these parts missing.
    if (auto campaign = AddCampaignMainData(context.database, accountId, *zone, *ext); !campaign)
    {
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + campaign.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the campaign cannot be read");
    }
    if (auto stock = AddStockMainData(context, *ext); !stock)
    {
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + stock.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the stock cannot be read");
    }
    if (auto growth = AddGrowthMainData(context, *ext); !growth)
    {
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + growth.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the generals' growth cannot be read");
    }
    if (auto horses = stable::AddRiddenHorses(context, *ext); !horses)
    {
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + horses.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the horses cannot be read");
    }
    // The mode parts keep the sample's when their state cannot be read.
    for (const auto add : {&AddTowerMainData, &AddLimitWuJiangMainData, &AddFightSoulMainData, &AddServicesMainData,
                           &AddFightRewardMainData, &AddBiographyMainData, &AddBossMainData, &AddStageModeMainData,
                           &AddMailMainData, &AddTaskMainData, &AddConditionGiftMainData, &AddVipMainData,
                           &AddAlwaysAttackMainData, &AddSampleStateMainData})
        if (auto added = add(context.database, accountId, *zone, *state, *ext); !added)
            LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + added.error().message);
    // The parts that run on time read the request's.
    for (const auto add : {&AddRecruitMainData, &AddExploreMainData, &AddEscortMainData,
                           &AddQuickBuyMainData, &AddStoreMainData, &AddBaZhenTuMainData,
                           &AddArenaMainData, &AddKingMainData, &AddHuntMainData, &AddLegionTechMainData,
                           &AddCourtshipMainData})
        if (auto added = add(context.database, accountId, *zone, *state, *ext, context.now); !added)
            LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + added.error().message);
    // Called on its own because it takes the options as an extra argument, while the list of a
    // loop above needs functions of one type. The tomorrow gift and the cards also differ in their
    // arguments.
    if (auto added = AddEventMainData(context.Service<GiftChainOptions>(), context.database, accountId, *zone, *state,
                                      *ext, context.now);
        !added)
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + added.error().message);
    if (auto added = AddTomorrowGiftMainData(context.Service<TomorrowGiftOptions>(), context.database, accountId, *zone,
                                             *ext, context.now);
        !added)
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + added.error().message);
    if (auto added = AddDescendantMainData(context.database, accountId, *zone, *state, *ext, context.now); !added)
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + added.error().message);
    if (auto cards = AddCardMainData(context.database, accountId, *zone, context.now, *ext); !cards)
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + cards.error().message);
    // Last: the offers a sample state set change what the parts above put in.
    if (auto offers = AddSampleOffersMainData(context.database, accountId, *zone, *state, *ext); !offers)
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + offers.error().message);
    // The reply is made after the last part has written to the record; a new part belongs above
    // this line.
    auto reply = ReplyOf(*ext);
    // The daily tasks travel beside the main data in the reply's side. When they cannot be read
    // the main data still goes out, without them.
    if (auto tasks = DailyTaskSide(context.database, accountId, *zone))
        reply.side = Serialize(*tasks);
    else
        LogError("devserver: " + std::string(Requests::SyncMainInfo.name) + ": " + tasks.error().message);
    return reply;
}
} // namespace

// Works from its arguments and takes no database or request context, so whatever needs stored data
// beyond the player's state is added by SyncMainInfo afterwards.
Ref<ZevMainPBRespExt> BuildMainData(const PlayerState& state, const std::string& playerId)
{
    auto ext = MakeRef<ZevMainPBRespExt>();
    ext->resp = MakeRef<ZevMainPBResponse>();
    ext->resp->playerInfo = PlayerRecordOf(state, playerId);
    ext->resp->formation = MakeRef<ZevFormation>();
    ext->resp->formation->bossID = Text(""); // none: written empty, as every formation the server sends
    for (const auto& g : state.generals)
    {
        // The order of the state's list decides the team: with seven generals, the first five
        // names go into the formation and all seven summaries into the record.
        auto general = SummaryOf(g);
        // The first five generals gained make the battle team.
        if (ext->resp->formation->wuJiangs.Count() < MaxTeamSize)
            ext->resp->formation->wuJiangs.Add(general->name);
        // The move comes last, since the name is still read from the summary above.
        ext->wuJiangs.Add(std::move(general));
    }
    // The rule calls below write into this object, so it is made before them.
    ext->sysInfo = MakeRef<ZevSysInfo>();
    AddMainCityRules(*ext->sysInfo);
    AddLegionRules(*ext->sysInfo);
    AddHorseTalentRules(*ext->sysInfo);
    AddVipRules(*ext->sysInfo); // before the parts that give every VIP row its allowances
    AddFightSeriesRules(*ext->sysInfo);
    descendant_rules::AddBuyRows(*ext->sysInfo);
    // Runs on the whole record once the player, generals and rules are in. The parts of
    // SyncMainInfo come later and put the player's own state over the sample values.
    AddMainDataSample(*ext);
    return ext;
}

void RegisterMainDataHandlers(HandlerTable& table)
{
    // The mark set below rests on SyncMainInfo writing nothing for a player already set up; a part
    // that stores something on each load would break that.
    table.RegisterTyped<ZevMainPBReq>(Requests::SyncMainInfo, &SyncMainInfo);
    // Once a player is set up, his main data only reads: the syncs of many players are answered together.
    table.ReadsFirst(Requests::SyncMainInfo.name);
}
} // namespace zev::devserver
