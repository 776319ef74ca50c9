// An arena fight over loopback with the shipped windows and content: the arena opened from the king window's PVP tab
// bar, an opponent picked, the formation screen's fight button, the launcher's "PVPBattle", the PVP battle screen
// fighting the level to its end, the end window's "PVPBattleEnd" and, after "sure", the arena again with the new rank.
// The beaten player then avenges the lost defence from the revenge button of his fight records. The buttons are
// pressed through their windows' handlers, over the test packs' plain main window; `res/sessions/fight_pvp.json`
// fights the arena by taps from the main city.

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
#include "core/msg_center.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "gamedata/state/arena_caches.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "loopback_testing.h"
#include "modes/pvp/arena/pvp_player_detail_base_zev_ui_manager.h"
#include "modes/pvp/arena/pvp_zev_ui_manager.h"
#include "modes/pvp/arena/pvpdetail_zev_ui_manager.h"
#include "modes/pvp/arena/pvphostilitydetail_zev_ui_manager.h"
#include "modes/pvp/pvpbattleend_zev_ui_manager.h"
#include "modes/pvp/zev_pvp_bottom_view.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "shipped_battle_content_testing.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class ArenaBattleLoopbackTest : public testing::LoopbackTest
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
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        testing::UseShippedBattleContent(engine);
        // The UI 3D layer the opponents' generals stand in, with the battle's animation hooks the models play by.
        InstallBattleHooks();
        engine.CreateObject("UI3DRoot").AddComponent<UI3DManager>();
        engine.CreateObject("UI3DHelper").AddComponent<ZevUI3DHelper>();
        audio = &engine.CreateObject("Audio").AddComponent<AudioManager>();
        bool heard = false;
        audio->InitAudios([&heard] { heard = true; });
        ASSERT_TRUE(RunUntil([&heard] { return heard; }));
        UIDelegate::UseMarkChangedHelper();
    }
    void TearDown() override
    {
        LoopbackTest::TearDown();
        UIDelegate::Clear();
        testing::DropShippedBattleContent();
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
    bool Idle(const char* window, int frames = 600)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }
    void Enter(const char* account)
    {
        ASSERT_TRUE(ConnectAndLogin(account));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        if (!controller)
        {
            GameObject& root = engine.CreateObject("root");
            controller = &root.AddComponent<UIController>();
            mainZevUIManager::RegisterHooks();
            controller->MainWindow = Text("ui_win_main");
            controller->RegisterEventHooks();
        }
        else if (controller->uiManager)
            controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        ASSERT_TRUE(Idle("ui_win_main"));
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
    /// The arena, from the PVP tab bar of the king window beside it.
    pvpZevUIManager* OpenArena()
    {
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                             Text("ui_win_wangzhe"), UIManager::Pars::New(), false, nullptr);
        EXPECT_TRUE(Idle("ui_win_wangzhe"));
        GameObject& parent = controller->uiManager->gameObject();
        ZevPVPBottomView* bar = nullptr;
        RunUntil(
            [&]
            {
                bar = parent.GetComponentInChildren<ZevPVPBottomView>(true);
                return bar != nullptr;
            });
        EXPECT_TRUE(bar);
        if (!bar)
            return nullptr;
        bar->OnPVPZevClick(Handle<GameObject>());
        EXPECT_TRUE(Idle("ui_win_pvp"));
        auto* arena = Top<pvpZevUIManager>();
        EXPECT_TRUE(arena && RunUntil([arena] { return arena->initInfo && arena->pvpInfo; }));
        return arena;
    }
    /// From a detail window's fight button through the formation screen's own fight button and the launcher to
    /// the end window of the fought level; the start request the battle was fought for.
    Ref<ZevStartPVPReq> Challenge(PVPPlayerDetailBaseZevUIManager& detail)
    {
        engine.RunFrames(20); // past the press guard of the fight button
        detail.OnTiaoZhanZevClick(Variant());
        EXPECT_TRUE(Idle("ui_win_pveformation"));
        auto* formation = Top<pveformationZevUIManager>();
        EXPECT_TRUE(formation);
        if (!formation)
            return nullptr;
        EXPECT_TRUE(RunUntil([this] { return ZevCheckWiseSkillResp(*wrapper) != nullptr; }));
        engine.RunFrames(20);
        formation->transform().Find("Window/FightBtn")->gameObject().GetComponent<UIEvent>()->OnClick();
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
        engine.RunFrames(20);
        end->OnSureZevClick(Variant(Handle<GameObject>(end->gameObject())));
        EXPECT_TRUE(Idle("ui_win_pvp")) << "after sure: " << controller->currentWindow.str();
        auto* arena = Top<pvpZevUIManager>();
        EXPECT_TRUE(arena && RunUntil([arena] { return arena->pvpInfo != nullptr; }));
        return arena;
    }

    ResManager* manager = nullptr;
    AudioManager* audio = nullptr;
    LevelBehaviour* level = nullptr;
    UIController* controller = nullptr;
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
    engine.RunFrames(20);
    arena->OnOpponentZevClick(Variant());
    ASSERT_TRUE(RunUntil([this] { return Top<pvpdetailZevUIManager>() && !controller->isShowingWindow; }, 600));
    auto* opponents = Top<pvpdetailZevUIManager>();
    ASSERT_TRUE(opponents && opponents->opponents[0]->data);
    EXPECT_EQ(opponents->opponents[0]->data->playerID.str(), defenderId);
    opponents->opponents[0]->OnDetail(Handle<GameObject>());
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
    engine.RunFrames(20);
    arena->OnFightRecordZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_fightrecord"));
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
    lost->onRevengeBtnZevClick->OnClick();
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
