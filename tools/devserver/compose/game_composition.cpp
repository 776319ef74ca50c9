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
#include "devserver/compose/every_sample_state.h"
#include "devserver/compose/main_data_handlers.h"
#include "devserver/generals/drop_sample_state.h"
#include "devserver/devstate/dev_state_handlers.h"
#include "devserver/events/carnival_handlers.h"
#include "devserver/events/donation_handlers.h"
#include "devserver/events/event_handlers.h"
#include "devserver/events/task_handlers.h"
#include "devserver/gamedata/content_paths.h"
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
#include "devserver/server/chat_bridge.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/feature_services.h"
#include "devserver/server/game.h"
#include "devserver/server/handler_table.h"
#include "devserver/setup/game_setup.h"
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
#include "devserver/store/player_store.h"
#include "engine/platform/paths.h"

#include <memory>
#include <string>
#include <utility>

namespace zev::devserver
{
// Builds the game in three steps: the shared services, the hooks the server calls (downloads,
// stop, chat), then the requests of each feature. The services come first because several
// registrations take pointers to them. The options are read through references and are not
// changed.
std::unique_ptr<Game> ComposeGame(HandlerTable& table, const FeatureOptions& options, ServerDoor& door)
{
    auto game = std::make_unique<Game>();
    // The reference stays good after the return: the game lives on the heap, and returning the
    // unique_ptr moves the pointer, not the object. RegisterEventHandlers is handed this same
    // reference.
    FeatureServices& services = game->services;
    const ContentPaths& content = options.Get<ContentPaths>();
    const std::filesystem::path& levels = content.levelFolder;
    const LoginOptions& login = options.Get<LoginOptions>();
    const MeleeOptions& melee = options.Get<MeleeOptions>();
    const BondsOptions& bonds = options.Get<BondsOptions>();
    const CarnivalOptions& carnival = options.Get<CarnivalOptions>();

    // What the tests and the platforms reach of the features, and what the features share, by type.
    services.Add(std::make_shared<WeaponModels>(WeaponModels::Load(content.actorTable)));
    // This service and the next three are built with the caller's door. They are kept in no local,
    // since no registration below takes them directly; they are reached by type through the
    // services.
    services.Add(std::make_shared<PaymentPlatform>(door));
    services.Add(std::make_shared<LegionPackets>(door));
    services.Add(std::make_shared<MailDesk>(door));
    services.Add(std::make_shared<DescendantOffers>(door));
    // Add hands back the shared pointer, so the services and the handlers work on one object. The
    // generals, equipment, book and skill handlers below must all get this one; a separate object
    // for one of them would split the status they share.
    const auto levelupStatuses = services.Add(std::make_shared<LevelupStatuses>());
    const auto legionStatuses = services.Add(std::make_shared<LegionStatuses>());
    const auto killItemStatuses = services.Add(std::make_shared<KillItemStatuses>());
    // One store serves the download route, the stop hook and the resource handlers, so what one of
    // them changes the others see.
    const auto resources = services.Add(std::make_shared<ResourceStore>()); // locks itself: GETs run beside
    const auto chatGrants = services.Add(std::make_shared<ChatGrants>());
    // SyncMainInfo asks its context for a TomorrowGiftOptions service when it adds this gift to
    // the main data.
    OfferTomorrowGift(services, options.Get<TomorrowGiftOptions>());
    // The group in the pattern becomes the name passed on: "/packs/base.zip" gives "base.zip". The
    // group takes no slash, so a name is a single path segment. The lambda holds its own share of
    // the store.
    game->gets.push_back({"/packs/([A-Za-z0-9._-]+)", [resources](const std::string& name, httplib::Response& response)
                          { resources->AnswerGet(name, response); }});
    // The hook owns a share of the store as well, so the store still exists when the stop runs,
    // whatever order the game's members are released in.
    game->onStop.emplace_back([resources] { resources->ReleaseStalls(); });
    // The gate answers with whatever Take returns for this zone, player and group. It shares its
    // ChatGrants with RegisterPaidChatHandlers below; with two separate objects, a grant made by
    // those handlers would never reach the gate.
    game->chatLineGate = [chatGrants](const std::string& zone, const std::string& playerId, int32_t group)
    { return chatGrants->Take(zone, playerId, group); };
    // Captures nothing: the database and the zone come with each call, and a LegionStore is made
    // for that one lookup.
    game->fillChatPlayer = [](Database& database, const std::string& zone, int64_t accountId, ChatPlayer& player)
    {
        // Two checks in one: the first fails when the legion cannot be read, the second when the
        // account has none. Only past both is the double dereference valid. In either failing case
        // legionId stays as the caller left it, and the chat player is still usable; a legion 12
        // is written as "12".
        if (auto legion = LegionStore(database, zone).LegionOf(accountId); legion && *legion)
            player.legionId = std::to_string(**legion);
    };

    // From here on the table is filled. A request name may have one owner, so a handler moved to
    // another feature must be dropped from its old registration in the same change, or the start
    // fails.
    RegisterLoginHandlers(table, login.realNameCheck, login.guideRewards);
    RegisterZoneHandlers(table);
    RegisterRoleHandlers(table);
    RegisterMainDataHandlers(table);
    RegisterFacadeHandlers(table);
    RegisterServicesHandlers(table);
    RegisterInventoryHandlers(table);
    // The legion handlers and the legion member handlers share one LegionStatuses, as the general
    // handlers below share the levelup statuses.
    RegisterLegionHandlers(table, legionStatuses);
    RegisterLegionMemberHandlers(table, levels, legionStatuses);
    RegisterGeneralsHandlers(table, levelupStatuses);
    RegisterEquipmentHandlers(table, levelupStatuses);
    RegisterBookHandlers(table, levelupStatuses);
    RegisterSkillHandlers(table, levelupStatuses);
    RegisterGeneralActionsHandlers(table, killItemStatuses);
    RegisterHorseGiftHandlers(table);
    RegisterHorseBagHandlers(table);
    RegisterHorseHandlers(table);
    RegisterHorseTalentHandlers(table);
    RegisterRecruitHandlers(table);
    RegisterHuntHandlers(table);
    RegisterRewardWuJiangHandlers(table);
    RegisterFormationHandlers(table);
    RegisterCampaignHandlers(table);
    // The two sample-drop checks are passed as functions and not called here, so their answers are
    // worked out when the guide asks, not when the game is composed.
    RegisterHorseDropHandlers(table, content.dropGuideTable, CampaignDropGuide(&HasSampleSpecialDrop, &HasSampleStageDrop));
    RegisterSideCampaignHandlers(table, options.Get<ActivityPveOptions>().leaveMs);
    RegisterExploreHandlers(table);
    RegisterTowerHandlers(table, levels, options.Get<TowerOptions>().chargeOpen);
    RegisterPvpHandlers(table);
    RegisterKingHandlers(table, levels);
    RegisterBossHandlers(table);
    RegisterStageModeHandlers(table, levels);
    RegisterRunModeHandlers(table);
    RegisterBaZhenTuHandlers(table);
    RegisterFightRewardHandlers(table);
    // These handlers get a plain reference and no share of the store. The returned game keeps the
    // store alive, so it must live as long as the table answers requests.
    RegisterResourceHandlers(table, *resources);
    RegisterLuaHandlers(table);
    RegisterBattleHandlers(table, levels);
    // The start handlers for the boss, BaZhenTu and PVP take the level folder, which
    // RegisterBossHandlers, RegisterBaZhenTuHandlers and RegisterPvpHandlers above do not. Each
    // pair is two registrations and must not claim the same request name.
    RegisterBossStartHandlers(table, levels);
    RegisterBaZhenTuStartHandlers(table, levels);
    RegisterPvpBattleHandlers(table, levels);
    RegisterGuoGuanStartHandler(table, levels);
    RegisterAlwaysAttackStartHandler(table, levels);
    RegisterActivityPveStartHandler(table, levels);
    RegisterIdleHandlers(table, levels);
    RegisterWiseSkillHandlers(table, options.Get<WiseSkillOptions>().initFails);
    RegisterForgeHandlers(table);
    RegisterLimitWuJiangHandlers(table);
    RegisterTavernHandlers(table);
    RegisterFightSoulHandlers(table);
    // The mail chat and the polled chat further down are given the same chatLines setting; change
    // both together, or the two will differ.
    RegisterMailChatHandlers(table, options.Get<MainCityWorld>().chatLines);
    RegisterNationWarHandlers(table, levels);
    RegisterBondsHandlers(table, bonds.sleepGivesBirth, bonds.descendantGrowMs);
    RegisterDefenceHandlers(table, levels);
    RegisterBaGuaHandlers(table);
    RegisterWarSituationHandlers(table);
    RegisterCrossPvpHandlers(table, options.Get<CrossPvpOptions>(), levels);
    RegisterEscortHandlers(table);
    RegisterConquestMapHandlers(table);
    RegisterPaymentHandlers(table);
    RegisterStoreHandlers(table);
    RegisterPayGiftHandlers(table);
    RegisterConditionGiftHandlers(table);
    RegisterEscortBattleHandler(table, levels);
    RegisterConquestBarrierHandlers(table, levels);
    RegisterConquestStateHandlers(table);
    RegisterMeleeHandlers(table);
    RegisterHorseSoulCountHandlers(table);
    RegisterCountryTaskHandlers(table);
    // Takes the services as a whole, not one pointer, along with the gift chain's options;
    // SyncMainInfo later asks its context for GiftChainOptions by type.
    RegisterEventHandlers(table, services, options.Get<GiftChainOptions>());
    RegisterDonationHandlers(table, true); // the donation events run all the time
    RegisterTaskHandlers(table);
    RegisterConquestTitleHandlers(table);
    RegisterFriendHandlers(table, levels);
    // The same ChatGrants that chatLineGate takes from.
    RegisterPaidChatHandlers(table, chatGrants);
    RegisterPolledChatHandlers(table, options.Get<MainCityWorld>().chatLines);
    RegisterMeleeMatchHandlers(table, melee, levels);
    RegisterConquestVisitHandlers(table);
    RegisterLegionWarHandlers(table);
    RegisterLegionWarFightHandlers(table, levels);
    RegisterCardHandlers(table);
    RegisterQuickBuyHandlers(table);
    RegisterConquestAwardHandlers(table);
    RegisterTestBattleHandlers(table, levels);
    // A list of activities wins outright: titles count only when that list is empty, and are
    // ignored, not merged, when it holds even one activity.
    RegisterCarnivalHandlers(table,
                             carnival.activities.empty() ? CarnivalOfTitles(carnival.titles) : carnival.activities);
    RegisterLegionTechHandlers(table);
    RegisterLegionBossHandlers(table, levels);
    // Gets a set of its own. SampleStateKeys builds its names from the same function, so the keys
    // accepted here and the names listed there cannot drift apart.
    RegisterDevStateHandlers(table, EverySampleState());
    return game;
}

// Makes the options of a server that runs on the packaged content. Only the session constants and
// the content paths are filled in; the other feature options keep what a new DevServerOptions
// gives them.
Result<DevServerOptions> DevServerOptions::FromSettings()
{
    auto constants = SessionConstants::FromSettings();
    // Constants that cannot be read end the call with their own error, before any options exist.
    if (!constants)
        return constants.error();
    DevServerOptions options;
    options.constants = std::move(*constants);
    // A reference into options.features, so the three writes below land in the value returned;
    // ComposeGame reads them back with Get.
    ContentPaths& content = options.features.Of<ContentPaths>();
    // The paths are only put together here and nothing is opened. A missing actor table, for
    // instance, first matters when ComposeGame loads the weapon models.
    content.levelFolder = Paths::Packaged() / "levels";
    content.dropGuideTable = Paths::Packaged() / "tables" / "dropguide.csv";
    content.actorTable = Paths::Packaged() / "tables" / "actor.csv";
    return options;
}
} // namespace zev::devserver
