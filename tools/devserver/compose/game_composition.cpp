// The composition: the one file that knows every feature of the development server. It registers each
// feature's requests, each name once (a second owner fails the start), so the order of these calls decides no
// answer.
#include "devserver/api/facade_handlers.h"
#include "devserver/boot/login_handlers.h"
#include "devserver/boot/role_handlers.h"
#include "devserver/boot/zone_handlers.h"
#include "devserver/city/bagua_handlers.h"
#include "devserver/city/fight_reward_handlers.h"
#include "devserver/city/inventory_handlers.h"
#include "devserver/city/limit_wujiang_handlers.h"
#include "devserver/city/reward_wujiang_handlers.h"
#include "devserver/city/services_handlers.h"
#include "devserver/city/tavern_handlers.h"
#include "devserver/compose/main_data_handlers.h"
#include "devserver/devstate/dev_state_drop.h"
#include "devserver/devstate/dev_state_handlers.h"
#include "devserver/events/carnival_handlers.h"
#include "devserver/events/donation_handlers.h"
#include "devserver/events/event_handlers.h"
#include "devserver/events/task_handlers.h"
#include "devserver/generals/book_handlers.h"
#include "devserver/generals/equipment_handlers.h"
#include "devserver/generals/fight_soul_handlers.h"
#include "devserver/generals/forge_handlers.h"
#include "devserver/generals/formation_handlers.h"
#include "devserver/generals/general_actions_handlers.h"
#include "devserver/generals/generals_handlers.h"
#include "devserver/generals/horse_bag_handlers.h"
#include "devserver/generals/horse_drop_handlers.h"
#include "devserver/generals/horse_gift_handlers.h"
#include "devserver/generals/horse_handlers.h"
#include "devserver/generals/horse_talent_handlers.h"
#include "devserver/generals/hunt_handlers.h"
#include "devserver/generals/recruit_handlers.h"
#include "devserver/generals/skill_handlers.h"
#include "devserver/generals/weapon_models.h"
#include "devserver/generals/wise_skill_handlers.h"
#include "devserver/legion/legion_boss_handlers.h"
#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_member_handlers.h"
#include "devserver/legion/legion_store.h"
#include "devserver/legion/legion_tech_handlers.h"
#include "devserver/legion/legion_war_fight_handlers.h"
#include "devserver/legion/legion_war_handlers.h"
#include "devserver/modes/battle_handlers.h"
#include "devserver/modes/bazhentu_handlers.h"
#include "devserver/modes/boss_handlers.h"
#include "devserver/modes/campaign_handlers.h"
#include "devserver/modes/cross_pvp_handlers.h"
#include "devserver/modes/defence_handlers.h"
#include "devserver/modes/explore_handlers.h"
#include "devserver/modes/idle_handlers.h"
#include "devserver/modes/king_handlers.h"
#include "devserver/modes/melee_handlers.h"
#include "devserver/modes/melee_match_handlers.h"
#include "devserver/modes/pvp_handlers.h"
#include "devserver/modes/run_mode_handlers.h"
#include "devserver/modes/side_campaign_handlers.h"
#include "devserver/modes/stage_mode_handlers.h"
#include "devserver/modes/test_battle_handlers.h"
#include "devserver/modes/tower_handlers.h"
#include "devserver/nationwar/conquest_award_handlers.h"
#include "devserver/nationwar/conquest_barrier_handlers.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/nationwar/conquest_state_handlers.h"
#include "devserver/nationwar/conquest_title_handlers.h"
#include "devserver/nationwar/conquest_visit_handlers.h"
#include "devserver/nationwar/country_task_handlers.h"
#include "devserver/nationwar/escort_handlers.h"
#include "devserver/nationwar/nation_war_handlers.h"
#include "devserver/nationwar/war_situation_handlers.h"
#include "devserver/resources/resource_handlers.h"
#include "devserver/scripting/lua_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/game.h"
#include "devserver/server/handler_table.h"
#include "devserver/shop/card_handlers.h"
#include "devserver/shop/condition_gift_handlers.h"
#include "devserver/shop/horse_soul_count_handlers.h"
#include "devserver/shop/pay_gift_handlers.h"
#include "devserver/shop/payment_handlers.h"
#include "devserver/shop/quick_buy_handlers.h"
#include "devserver/shop/store_handlers.h"
#include "devserver/shop/tomorrow_gift_handlers.h"
#include "devserver/social/bonds_handlers.h"
#include "devserver/social/descendant_handlers.h"
#include "devserver/social/friend_handlers.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/social/paid_chat_handlers.h"
#include "devserver/social/polled_chat_handlers.h"
#include "devserver/store/database.h"

#include <memory>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
class ComposedGame final : public Game
{
public:
    explicit ComposedGame(const DevServerOptions& options) : weaponModels(WeaponModels::Load(options.actorTable)) {}

    ResourceStore& Resources() override { return resources; }
    void AnswerPackGet(const std::string& name, httplib::Response& response) override
    {
        resources.AnswerGet(name, response);
    }
    void ReleasePackStalls() override { resources.ReleaseStalls(); }
    ChatGrants& PaidChat() override { return *chatGrants; }
    bool TakeChatLine(const std::string& zone, const std::string& playerId, int32_t group) override
    {
        return chatGrants->Take(zone, playerId, group);
    }
    const WeaponModels* Weapons() const override { return &weaponModels; }
    std::optional<int32_t> LegionOf(Database& database, const std::string& zone, int64_t accountId) override
    {
        auto legion = LegionStore(database, zone).LegionOf(accountId);
        return legion ? *legion : std::nullopt;
    }
    void QueueLevelupStatus(int32_t status) override { levelupStatuses->Queue(status); }
    void QueueLegionStatus(std::string name, int32_t status) override
    {
        legionStatuses->Queue(std::move(name), status);
    }
    void QueueKillItemStatus(int32_t status) override { killItemStatuses->Queue(status); }
    Result<void> MarkOrderPaid(Database& database, const std::string& serial) override
    {
        return devserver::MarkOrderPaid(database, serial);
    }
    Result<void> AcceptReceipt(Database& database, const std::string& receipt, int32_t productId) override
    {
        return devserver::AcceptReceipt(database, receipt, productId);
    }
    Result<int32_t> GiveLegionPacket(Database& database, int64_t accountId, int32_t gold, int32_t shares) override
    {
        return devserver::GiveLegionPacket(database, accountId, gold, shares);
    }
    Result<void> SetLegionWarStep(Database& database, const std::string& zone, int32_t legionId, int32_t step,
                                  int64_t now, int64_t leaveMs) override
    {
        return devserver::SetLegionWarStep(database, zone, legionId, step, now, leaveMs);
    }
    Result<int64_t> SendMail(Database& database, int64_t accountId, const std::string& zone, const MailToSend& mail,
                             int64_t now) override
    {
        return StoreMail(database, accountId, zone, mail, now);
    }
    Result<std::string> OfferDescendant(Database& database, int64_t accountId, int32_t sex, int32_t quality,
                                        int64_t now) override
    {
        return OfferTrainedChild(database, accountId, sex, quality, now);
    }

    const WeaponModels weaponModels; // read once, from the options' actor table
    std::shared_ptr<LevelupStatuses> levelupStatuses = std::make_shared<LevelupStatuses>();
    std::shared_ptr<LegionStatuses> legionStatuses = std::make_shared<LegionStatuses>();
    std::shared_ptr<KillItemStatuses> killItemStatuses = std::make_shared<KillItemStatuses>();
    ResourceStore resources; // locks itself: pack GETs run beside the requests
    std::shared_ptr<ChatGrants> chatGrants = std::make_shared<ChatGrants>();
};
} // namespace

std::unique_ptr<Game> ComposeGame(HandlerTable& table, const DevServerOptions& options)
{
    auto game = std::make_unique<ComposedGame>(options);
    RegisterLoginHandlers(table, options.realNameCheck, options.guideRewards);
    RegisterZoneHandlers(table);
    RegisterRoleHandlers(table);
    RegisterMainDataHandlers(table);
    RegisterFacadeHandlers(table);
    RegisterServicesHandlers(table);
    RegisterInventoryHandlers(table);
    RegisterLegionHandlers(table, game->legionStatuses);
    RegisterLegionMemberHandlers(table, options.levelFolder, game->legionStatuses);
    RegisterGeneralsHandlers(table, game->levelupStatuses);
    RegisterEquipmentHandlers(table, game->levelupStatuses);
    RegisterBookHandlers(table, game->levelupStatuses);
    RegisterSkillHandlers(table, game->levelupStatuses);
    RegisterGeneralActionsHandlers(table, game->killItemStatuses);
    RegisterHorseGiftHandlers(table);
    RegisterHorseBagHandlers(table);
    RegisterHorseHandlers(table);
    RegisterHorseTalentHandlers(table);
    RegisterRecruitHandlers(table);
    RegisterHuntHandlers(table);
    RegisterRewardWuJiangHandlers(table);
    RegisterFormationHandlers(table);
    RegisterCampaignHandlers(table);
    RegisterHorseDropHandlers(table, options.dropGuideTable, CampaignDropGuide(&HasSampleSpecialDrop));
    RegisterSideCampaignHandlers(table, options.activityPveLeaveMs);
    RegisterExploreHandlers(table);
    RegisterTowerHandlers(table, options.levelFolder, options.towerChargeOpen);
    RegisterPvpHandlers(table);
    RegisterKingHandlers(table, options.levelFolder);
    RegisterBossHandlers(table);
    RegisterStageModeHandlers(table, options.levelFolder);
    RegisterRunModeHandlers(table);
    RegisterBaZhenTuHandlers(table);
    RegisterFightRewardHandlers(table);
    RegisterResourceHandlers(table, game->resources);
    RegisterLuaHandlers(table);
    RegisterBattleHandlers(table, options.levelFolder);
    RegisterBossStartHandlers(table, options.levelFolder);
    RegisterBaZhenTuStartHandlers(table, options.levelFolder);
    RegisterPvpBattleHandlers(table, options.levelFolder);
    RegisterGuoGuanStartHandler(table, options.levelFolder);
    RegisterAlwaysAttackStartHandler(table, options.levelFolder);
    RegisterActivityPveStartHandler(table, options.levelFolder);
    RegisterIdleHandlers(table, options.levelFolder);
    RegisterWiseSkillHandlers(table, options.wiseSkillInitFails);
    RegisterForgeHandlers(table);
    RegisterLimitWuJiangHandlers(table);
    RegisterTavernHandlers(table);
    RegisterFightSoulHandlers(table);
    RegisterMailChatHandlers(table, options.mainCity.chatLines);
    RegisterNationWarHandlers(table, options.levelFolder);
    RegisterBondsHandlers(table, options.sleepGivesBirth, options.descendantGrowMs);
    RegisterDefenceHandlers(table, options.levelFolder);
    RegisterBaGuaHandlers(table);
    RegisterWarSituationHandlers(table);
    RegisterCrossPvpHandlers(table, options.levelFolder);
    SetCrossOppFightPercents(options.crossOppFightPercents);
    RegisterEscortHandlers(table);
    RegisterConquestMapHandlers(table);
    RegisterPaymentHandlers(table);
    RegisterStoreHandlers(table);
    RegisterPayGiftHandlers(table);
    RegisterConditionGiftHandlers(table);
    RegisterEscortBattleHandler(table, options.levelFolder);
    RegisterConquestBarrierHandlers(table, options.levelFolder);
    RegisterConquestStateHandlers(table);
    RegisterMeleeHandlers(table);
    RegisterHorseSoulCountHandlers(table);
    RegisterCountryTaskHandlers(table);
    RegisterEventHandlers(table, options.giftChains);
    RegisterDonationHandlers(table, true); // the donation events run all the time
    RegisterTaskHandlers(table);
    RegisterConquestTitleHandlers(table);
    RegisterFriendHandlers(table, options.levelFolder);
    RegisterPaidChatHandlers(table, game->chatGrants);
    RegisterPolledChatHandlers(table, options.mainCity.chatLines);
    RegisterMeleeMatchHandlers(table, options.levelFolder, options.meleeOpenDelayMs);
    SetMeleeStandInFightPercents(options.meleeStandInFightPercents);
    SetMeleeLastSeason(options.meleeLastSeason);
    RegisterConquestVisitHandlers(table);
    RegisterLegionWarHandlers(table);
    RegisterLegionWarFightHandlers(table, options.levelFolder);
    RegisterCardHandlers(table);
    RegisterQuickBuyHandlers(table);
    RegisterConquestAwardHandlers(table);
    RegisterTestBattleHandlers(table, options.levelFolder);
    RegisterTomorrowGiftHandlers(options.tomorrowGift);
    RegisterCarnivalHandlers(table,
                             options.carnival.empty() ? CarnivalOfTitles(options.carnivalTitles) : options.carnival);
    RegisterLegionTechHandlers(table);
    RegisterLegionBossHandlers(table, options.levelFolder);
    RegisterDevStateHandlers(table);
    return game;
}
} // namespace zev::devserver
