// An arena fight over loopback with the shipped windows and content: the arena opened from the main city's button, an
// opponent picked, the formation screen's fight button, the launcher's "PVPBattle", the PVP battle screen
// fighting the level to its end, the end window's "PVPBattleEnd" and, after "sure", the arena again with the new rank.
// The beaten player then avenges the lost defence from the revenge button of his fight records. Every button is
// tapped as a finger would, through the session player, from the shipped main city on.

#include "api/generals/wise_skill_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/battle_hooks.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/units/animation_behaviour.h"
#include "battle/view/end/fightrecord_zev_ui_manager.h"
#include "battle/view/end/zev_fight_record_item.h"
#include "battle/view/end/zev_fight_record_list.h"
#include "battle/view/screens/pvp_battle_zev_ui_manager.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "gamedata/state/arena_caches.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "mode_loopback_testing.h"
#include "modes/pvp/arena/pvp_player_detail_base_zev_ui_manager.h"
#include "modes/pvp/arena/pvp_zev_ui_manager.h"
#include "modes/pvp/arena/pvpdetail_zev_ui_manager.h"
#include "modes/pvp/arena/pvphostilitydetail_zev_ui_manager.h"
#include "modes/pvp/pvpbattleend_zev_ui_manager.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "resources/audio_manager.h"
#include "shipped_battle_content_testing.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class ArenaBattleLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "arena-battle-device",
            [](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
            },
            [](devserver::DevServer& s) {
                RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}},
                              [](devserver::PlayerState& p) { p.level = 30; });
            });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        // The UI 3D layer the opponents' generals stand in, with the battle's animation hooks the models play by.
        InstallBattleHooks();
        engine.CreateObject("UI3DRoot").AddComponent<UI3DManager>();
        engine.CreateObject("UI3DHelper").AddComponent<ZevUI3DHelper>();
        audio = &engine.CreateObject("Audio").AddComponent<AudioManager>();
        bool heard = false;
        audio->InitAudios([&heard] { heard = true; });
        ASSERT_TRUE(RunUntil([&heard] { return heard; }));
    }

    /// The names of the generals' models under the UI 3D root that play their stand clip.
    static std::vector<std::string> StandingGenerals()
    {
        ZevUI3DHelper* helper = ZevUI3DHelper::instance();
        GameObject* root = helper ? helper->Root() : nullptr;
        std::vector<std::string> standing;
        if (root)
            for (Transform* child : root->transform().children())
                if (auto* animation = child->gameObject().GetComponent<AnimationBehaviour>();
                    animation && !child->gameObject().name.starts_with("scene_") && animation->IsPlaying(1))
                    standing.push_back(child->gameObject().name);
        return standing;
    }
    /// The piece of background music playing, once its cross-fade is over.
    std::string Music()
    {
        AudioChannel* music = audio->channel(AudioManager::bgChannel);
        RunUntil([music] { return !music->blending(); }, 200);
        const AudioSource* source = music->source(music->activeId());
        return source && source->clip ? source->clip->name : std::string();
    }
    void Enter(const char* account)
    {
        ASSERT_TRUE(ConnectAndLogin(account));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        if (!controller)
            ASSERT_NO_FATAL_FAILURE(OpenCity());
        else
        {
            controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
            ASSERT_TRUE(Idle("ui_win_main", 600));
        }
    }
    void Defend(std::vector<const char*> generals)
    {
        List<Text> names = List<Text>::New();
        for (const char* name : generals)
            names.Add(Text(name));
        bool set = false;
        ZevPVPChangeFormation(*wrapper, names, List<Text>::New(), [&] { set = true; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return set; }));
    }
    /// The arena, from the main city's button.
    pvpZevUIManager* OpenArena()
    {
        EXPECT_TRUE(Play(R"([{"waitSeconds": 0.5}, {"tap": "ui_win_main/bottomwindow/second/buttons/pvpLadder"},
                             {"expect": "ui_win_pvp", "within": 600}])"));
        auto* arena = Top<pvpZevUIManager>();
        EXPECT_TRUE(arena && RunUntil([arena] { return arena->initInfo && arena->pvpInfo; }));
        return arena;
    }
    /// From a detail window's fight button through the formation screen's own fight button and the launcher to
    /// the end window of the fought level; the start request the battle was fought for.
    Ref<ZevStartPVPReq> Challenge(PVPPlayerDetailBaseZevUIManager& detail)
    {
        const Transform* fight = detail.transform().Find("Window/Tiaozhan");
        if (!fight)
            fight = detail.transform().Find("Window/TiaoZhan");
        EXPECT_TRUE(fight);
        if (!fight)
            return nullptr;
        EXPECT_TRUE(TapOn(fight->gameObject()));
        EXPECT_TRUE(Idle("ui_win_pveformation", 600));
        auto* formation = Top<pveformationZevUIManager>();
        EXPECT_TRUE(formation);
        if (!formation)
            return nullptr;
        EXPECT_TRUE(RunUntil([this] { return ZevCheckWiseSkillResp(*wrapper) != nullptr; }));
        EXPECT_TRUE(TapOn(formation->transform().Find("Window/FightBtn")->gameObject()));
        EXPECT_TRUE(Idle("ui_win_pvpbattle", 1200)) << "the launcher shows the arena level on the PVP battle screen";
        auto* screen = Top<pvpbattleZevUIManager>();
        EXPECT_TRUE(screen);
        if (screen)
        {
            EXPECT_TRUE(RunUntil([this] { return level->IsGaming(); })) << "the screen starts the fight";
            EXPECT_FALSE(screen->mySoldiers.empty());
            EXPECT_FALSE(screen->enemySoldiers.empty());
        }
        // The shipped arena level is won; the screen's own timer ends it otherwise.
        EXPECT_TRUE(Idle("ui_win_pvpbattleend", 30 * 200));
        auto* end = Top<pvpbattleendZevUIManager>();
        EXPECT_TRUE(end && end->info);
        if (!end || !end->info)
            return nullptr;
        EXPECT_FALSE(end->info->playerInfo.empty()) << "the level's units were placed and fought";
        return end->info->info.AsShared<ZevStartPVPReq>();
    }
    /// The end window once "PVPBattleEnd" is answered, then its "sure" back to the arena.
    pvpZevUIManager* Sure(bool& won)
    {
        auto* end = Top<pvpbattleendZevUIManager>();
        EXPECT_TRUE(end);
        if (!end)
            return nullptr;
        EXPECT_TRUE(RunUntil([end] { return end->battleEndRespInfo != nullptr; }));
        won = end->battleEndRespInfo && end->battleEndRespInfo->isWin;
        EXPECT_TRUE(Play(R"([{"waitSeconds": 0.5}, {"tap": "ui_win_pvpbattleend/Window/btns/Sure"}])"));
        EXPECT_TRUE(Idle("ui_win_pvp", 600)) << "after sure: " << controller->currentWindow.str();
        auto* arena = Top<pvpZevUIManager>();
        EXPECT_TRUE(arena && RunUntil([arena] { return arena->pvpInfo != nullptr; }));
        return arena;
    }

    AudioManager* audio = nullptr;
};
} // namespace

TEST_F(ArenaBattleLoopbackTest, AFightOnTheBattleScreenTakesTheRankAndTheBeatenPlayerAvengesItFromHisRecords)
{
    Enter("zhou-yu");
    Defend({"wujiang_guanyu"});
    ASSERT_TRUE(OpenArena());
    const std::string defenderId = wrapper->ZevPlayerInfo()->playerId.str();

    Enter("lu-su");
    Defend({"wujiang_guanyu"});
    pvpZevUIManager* arena = OpenArena();
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->pvpInfo->rank, 502);
    const int32_t challenges = arena->pvpInfo->leaveCount;
    ASSERT_TRUE(Play(R"([{"waitSeconds": 0.5}, {"tap": "ui_win_pvp/window/window/buttons/Opponent"},
                         {"expect": "ui_win_pvpdetail", "within": 600}])"));
    auto* opponents = Top<pvpdetailZevUIManager>();
    ASSERT_TRUE(opponents && opponents->opponents[0]->data);
    EXPECT_EQ(opponents->opponents[0]->data->playerID.str(), defenderId);
    const Transform* card = opponents->opponents[0]->transform().Find("hit"); // the card's touch area
    ASSERT_TRUE(card);
    ASSERT_TRUE(TapOn(card->gameObject()));
    // Only the picked player's general stands, also when the first card's models were still loading.
    EXPECT_TRUE(RunUntil([] { return !StandingGenerals().empty(); }));
    engine.RunFrames(60);
    EXPECT_EQ(StandingGenerals(), (std::vector<std::string>{"mod_dao_guanyu"}));
    const Ref<ZevStartPVPReq> attack = Challenge(*opponents);
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->oppId.str(), defenderId);
    bool won = false;
    arena = Sure(won);
    ASSERT_TRUE(arena);
    EXPECT_TRUE(won);
    EXPECT_EQ(Music(), "music_main") << "the arena plays the main music again";
    EXPECT_EQ(arena->pvpInfo->rank, 501);
    ASSERT_TRUE(arena->rank);
    EXPECT_EQ(arena->rank->text(), "501");
    EXPECT_EQ(arena->pvpInfo->leaveCount, challenges - 1);
    EXPECT_GT(arena->pvpInfo->nextFightTime, 0) << "a fight sets the cooldown";
    const std::string attackerId = wrapper->ZevPlayerInfo()->playerId.str();

    // The defender's records: the lost defence shows its revenge button, which opens the revenge window.
    Enter("zhou-yu");
    arena = OpenArena();
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->pvpInfo->rank, 502);
    ASSERT_TRUE(Play(R"([{"waitSeconds": 0.5}, {"tap": "ui_win_pvp/window/window/buttons/FightRecord"},
                         {"expect": "ui_win_fightrecord", "within": 600}])"));
    auto* records = Top<fightrecordZevUIManager>();
    ASSERT_TRUE(records && records->recordList);
    RunUntil([] { return false; }, 5);
    ZevFightRecordItem* lost = nullptr;
    for (const Handle<GameObject>& row : records->recordList->ZevItems())
        if (auto* item = row ? row->GetComponent<ZevFightRecordItem>() : nullptr; item && item->ZevValue())
            lost = item;
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->ZevValue()->oppInfo->playerID.str(), attackerId);
    EXPECT_FALSE(lost->ZevValue()->win || lost->ZevValue()->myChanllenge || lost->ZevValue()->revenged);
    ASSERT_TRUE(lost->revengeObj && lost->revengeObj->activeSelf());
    ASSERT_TRUE(lost->onRevengeBtnZevClick);
    ASSERT_TRUE(TapOn(lost->onRevengeBtnZevClick->gameObject()));
    ASSERT_TRUE(RunUntil([this] { return Top<pvphostilitydetailZevUIManager>() && !controller->isShowingWindow; }, 600));
    auto* revenge = Top<pvphostilitydetailZevUIManager>();
    ASSERT_TRUE(revenge);
    const Ref<ZevStartPVPReq> strike = Challenge(*revenge);
    ASSERT_TRUE(strike);
    EXPECT_EQ(strike->oppId.str(), attackerId);
    arena = Sure(won);
    ASSERT_TRUE(arena);
    EXPECT_TRUE(won);
    EXPECT_EQ(arena->pvpInfo->rank, 501);

    // The avenged defence is marked so; its row no longer offers revenge.
    Ref<ZevPVPFightRecordResp> after;
    ZevInitPVPFightRecord(*wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { after = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return after != nullptr; }));
    ASSERT_EQ(after->records.Count(), 2u);
    EXPECT_TRUE(after->records[1]->revenged);
}
} // namespace zev
