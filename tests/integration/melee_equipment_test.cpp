// The melee formation and general detail against the development server over loopback, through their windows:
// the formation opens with a mode and the melee equipment state, the team is placed and equipped in one go, a
// fight soul is swapped and a horse changed in the detail window, and the formation's fight value follows when
// the detail closes.
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "generals/equipment/horse_rules.h"
#include "generals/equipment/zev_horse_item.h"
#include "generals/equipment/zev_horse_list.h"
#include "generals/recruit/zev_fight_soul_list.h"
#include "generals/recruit/zev_fight_soul_list_item.h"
#include "loopback_testing.h"
#include "modes/pvp/melee/melee_pvp_detail_zev_ui_manager.h"
#include "modes/pvp/melee/melee_pvpformation_zev_ui_manager.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace zev
{
namespace
{
// Used twice, as the generals a new player starts with and as the ones the grant gives, so both
// ways lead to the same three. The test names them one by one and relies on there being exactly
// three.
const std::vector<devserver::GeneralRecord> Generals{{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                     {"wujiang_zhangfei", 10, 2, 0, 1, 2800},
                                                     {"wujiang_zhaoyun", 10, 2, 0, 1, 2900}};

// Brings the client as far as the open main screen, so that a test can start from its window
// manager. The helpers drive the windows through the same handlers their buttons use.
class MeleeEquipmentLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        // The first function sets options before the server is built, the second works on the
        // server itself. The grant registered there runs only when SetUp calls Grant, and it also
        // raises the player to level 30.
        StartLoopback(
            "melee-device",
            [](devserver::DevServerOptions& o) { o.features.Of<devserver::PlayerStart>().starterGenerals = Generals; },
            [](devserver::DevServer& s)
            { RegisterGrant(s, Generals, [](devserver::PlayerState& p) { p.level = 30; }); });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        // Init runs as a routine over several frames, so the engine has to be stepped until it
        // reports that it is done before a window is loaded.
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        UIDelegate::UseMarkChangedHelper();
        ASSERT_TRUE(ConnectAndLogin("diao-chan"));
        ASSERT_TRUE(Grant());
        // Comes after the grant so that the client's copy of the player already has level 30 and
        // the granted generals.
        ASSERT_TRUE(LoadMain());
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        // Registered before the controller is told to open its main window, so that the hooks are
        // in place when that screen comes up.
        mainZevUIManager::RegisterHooks();
        controller->MainWindow = Text("ui_win_main");
        controller->RegisterEventHooks();
        ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_main"; }));
    }
    void TearDown() override
    {
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }
    // Both conditions count: the name says which window is current, and the flag says that no
    // window is still being shown. Handlers are called only after this, when the window's fields
    // can be relied on.
    bool Idle(const char* window, int frames = 600)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    // Gives null both when there is no manager and when the current one is of another type, so a
    // caller has to check the result before using it.
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }
    // Ticks a general's row as a click would. Rows without a general are passed over, and an
    // unknown name does nothing, so the caller should check the team's count afterwards.
    static void Place(MeleePvpformationZevUIManager& w, const char* name)
    {
        for (const auto& row : *w.CandidateRows())
            if (row->wuJiangEx && row->wuJiangEx->wuJiang->name == name)
                w.OnWuJiangChecked(row);
    }
    /// The placed generals' fights as their cards show them (the destinies' bonus included).
    int64_t PlacedSum(const MeleePvpformationZevUIManager& w) const
    {
        // Matches each placed name with its record in the current equipment state. A name without
        // a record adds nothing, and the sum follows later edits because nothing is stored.
        int64_t sum = 0;
        for (const Text& name : *w.formationInfo->formationWuJiangs)
            for (const auto& record : *w.initResp->wuJiangs)
                if (record->name == name)
                    sum += record->GetFight(wrapper->WuJiangSource());
        return sum;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};
} // namespace

TEST_F(MeleeEquipmentLoopbackTest, TheTeamIsEquippedInTheDetailAndTheFormationFollows)
{
    auto mode = MakeRef<ZevMeleePvpMode>();
    // Two places and one excluded general: with three generals in hand, exactly the other two can
    // form the team.
    mode->wuJiangCount = 2;
    mode->wuJiangNames.Add(Text("wujiang_zhaoyun"));
    VariantList fought;
    UIManager::Pars pars = UIManager::Pars::New();
    // The window reads these by position: the formation to start from, the mode, the function to
    // call with the chosen team, and the text "fight".
    pars.Add(Variant::Shared(MakeRef<ZevFormation>()));
    pars.Add(Variant::Shared(mode));
    pars.Add(Variant::Shared(
        std::make_shared<std::function<void(const VariantList&)>>([&fought](const VariantList& v) { fought = v; })));
    pars.Add(Variant("fight"));
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_MeleePvpFormation"), pars, true, nullptr);
    ASSERT_TRUE(Idle("ui_win_MeleePvpFormation"));
    auto* formation = Top<MeleePvpformationZevUIManager>();
    ASSERT_TRUE(formation && formation->initResp);
    ASSERT_EQ(formation->initResp->wuJiangs.Count(), 3u);
    // The named general is excluded by the mode: the list puts him last, marked.
    const auto& rows = formation->CandidateRows();
    ASSERT_GE(rows.Count(), 3u);
    EXPECT_EQ(rows[2]->wuJiangEx->wuJiang->name, "wujiang_zhaoyun");
    EXPECT_TRUE(rows[2]->wuJiangEx->isLimit);

    // The conditions panel names the excluded general from the shipped condition rows.
    formation->OnlimitBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return formation->limitList && formation->limitList->ZevData().Count() > 0; }));
    ASSERT_EQ(formation->limitList->ZevData().Count(), 1u);
    EXPECT_EQ(formation->limitList->ZevData()[0]->limitId, 11);
    formation->OnstretchZevClick(Variant());

    Place(*formation, "wujiang_guanyu");
    Place(*formation, "wujiang_zhangfei");
    Place(*formation, "wujiang_zhaoyun");
    // Three were ticked but only two are in: the third is excluded by the mode, and the team's two
    // places were already taken.
    ASSERT_EQ(formation->formationInfo->formationWuJiangs.Count(), 2u);

    // One-key equipment: souls and a horse for both, and the melee fight on the line.
    const auto before = formation->initResp;
    formation->OnyijianZevClick(Variant());
    // The reply replaces the whole record, so a changed reference marks its arrival. Holding the
    // old one in "before" keeps it alive, which stops a new record from getting the same address
    // and looking unchanged.
    ASSERT_TRUE(RunUntil([&] { return formation->initResp != before; }));
    const Ref<ZevMeleePVPEquipInfo> state = formation->initResp;
    for (const auto& record : *state->wuJiangs)
    {
        // The excluded general is not in the team, so the one-key equipment is not expected to
        // give him anything.
        if (record->name == "wujiang_zhaoyun")
            continue;
        EXPECT_FALSE(record->fightSouls.Count() == 0) << record->name.str();
        EXPECT_FALSE(record->horse->isEmpty()) << record->name.str();
    }
    const int64_t equipped = PlacedSum(*formation);
    EXPECT_EQ(formation->fight->text(), std::to_string(equipped));

    // The detail opens on Guan Yu.
    formation->OndetailZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_MeleePvpDetail"));
    auto* detail = Top<MeleePvpDetailZevUIManager>();
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->currentWuJiang->name, "wujiang_guanyu");
    // Both windows work on one shared record. The later checks through "state" depend on this, as
    // they read there what was changed in the detail window.
    EXPECT_EQ(detail->meleePvpEquipDetail, state);

    // Slot 0: the worn soul comes off, then the last bag soul goes in.
    detail->DoFightSoulClick(nullptr, 0, 1);
    ASSERT_TRUE(RunUntil([&] { return detail->soulList && detail->soulList->ZevData().Count() > 0; }));
    // Read before the soul comes off, since the slot is empty afterwards; the id then keeps the
    // same soul from being chosen again.
    const int32_t worn = MeleePvpDetailZevUIManager::ZevfindFightSoul(detail->currentWuJiang->fightSouls, 0)->soulItem->id;
    detail->OnEquipSoulBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return !MeleePvpDetailZevUIManager::ZevfindFightSoul(detail->currentWuJiang->fightSouls, 0); }));
    Ref<ZevCheckedFightSoulItem> choice;
    // Takes the first row whose soul is not the one just removed and whose type the general does
    // not already wear.
    for (const auto& row : *detail->soulList->ZevData())
        if (row->soulItem && row->soulItem->id != worn &&
            !MeleePvpDetailZevUIManager::ZevHasSoulType(*detail->currentWuJiang, row->soulItem->type, -1))
        {
            choice = row;
            break;
        }
    ASSERT_TRUE(choice);
    detail->DoItemClick(choice);
    // The same button as for the removal: with slot 0 now empty and a row chosen, the click puts
    // that soul in.
    detail->OnEquipSoulBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil(
        [&]
        {
            // The slot can still be empty while the request runs, so it is tested for null before
            // its id is compared.
            const auto slot = MeleePvpDetailZevUIManager::ZevfindFightSoul(detail->currentWuJiang->fightSouls, 0);
            return slot && slot->soulItem->id == choice->soulItem->id;
        }));
    EXPECT_EQ(state->wuJiangs[0]->fightSouls.Count(), detail->currentWuJiang->fightSouls.Count());

    // Zhang Fei takes the free horse in place of his own.
    auto zhang = MakeRef<WuJiangBase>();
    // Only the name is filled in; the assertion below shows that it is enough for the window to
    // switch to that general's own record.
    zhang->name = Text("wujiang_zhangfei");
    detail->ZevOnDetail(zhang);
    ASSERT_EQ(detail->currentWuJiang->name, "wujiang_zhangfei");
    // Kept as a plain number before the change, because the general's horse is a different one by
    // the time its owner is checked.
    const int32_t ridden = detail->currentWuJiang->horse->id;
    detail->ZevOnPageChanged(2, {});
    detail->curHorseTabIndex = 1;
    detail->ZevloadHorseReplace();
    Ref<ZevHorseItemVal> free;
    // Runs to the end without stopping, so the last row that has a named horse is the one taken.
    for (const auto& row : *detail->horseList->ZevData())
        if (row->horse && !row->horse->horseName.IsNullOrEmpty())
            free = row;
    ASSERT_TRUE(free);
    detail->OnHorseZevClick(free);
    detail->OnequiphorseBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return detail->currentWuJiang->horse->id == free->horse->horseId; }));
    for (const auto& h : *state->horses)
    {
        // The horse he gave up must have no owner in the shared state, otherwise it would still
        // count as ridden.
        if (h->horseId == ridden)
        {
            EXPECT_TRUE(h->owner.IsNullOrEmpty());
        }
    }

    // Closing: the formation's fight follows the edited state.
    const int64_t edited = PlacedSum(*formation);
    // The two sums must differ, or the wait after closing could succeed on the text that was there
    // before the edits.
    EXPECT_NE(edited, equipped);
    detail->OnCloseBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_MeleePvpFormation"));
    ASSERT_TRUE(RunUntil([&] { return formation->fight->text() == std::to_string(edited); }));

    formation->DoFightClick();
    // No wait is needed here: the handler calls the function passed in with the window's
    // parameters before it returns. The first value is the list of names in the order of placing,
    // so Zhang Fei is at index 1.
    ASSERT_EQ(fought.size(), 2u);
    const auto names = fought[0].AsShared<List<Text>>();
    ASSERT_TRUE(names && names->Count() == 2u);
    EXPECT_EQ((*names)[1], "wujiang_zhangfei");
}
} // namespace zev
