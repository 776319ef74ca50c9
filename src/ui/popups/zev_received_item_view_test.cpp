#include "core/msg_center.h"
#include "engine/anim/skeleton_player.h"
#include "engine/assets/asset.h"
#include "engine/assets/resource_pack.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/table_root_testing.h"
#include "resources/item_display_testing.h"
#include "resources/sdk_report_hooks.h"
#include "ui/effects/fx_player_stand_in_testing.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/popups/zev_received_item_view.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/popups/zev_show_wujiang_item.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"
#include "ui/ui_testing.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Takes the place of the reveal window's manager, so that Revealed can read the list of generals
// the popup passed to it.
class RevealStandIn final : public RecordingWindow
{
};
// Does the same for the store window, whose single parameter is the page name.
class StoreStandIn final : public RecordingWindow
{
};
} // namespace
// The string is the name the type is registered under and differs from the C++ class name. Base
// names RecordingWindow, the type the tests cast the current manager to.
ZEV_REGISTER_TYPE_AS(RevealStandIn, "showwujiangZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(StoreStandIn, "storeZevUIManager").Base<RecordingWindow>();

namespace
{
using Items = ZevReceivedItemView::Items;

// Each row is a template name, a comma and a prefab path, ended by CRLF. SetUp joins this text
// straight onto ItemDisplayMapping, so every row needs its own line end.
constexpr const char* PopupMapping =
    "ui_win_receiveditemview,Sources/Product/UI/Popups/ui_win_receiveditemview.prefab\r\n"
    "ui_item_receiveditem,Sources/Product/UI/Popups/ui_item_receiveditem.prefab\r\n"
    "ui_win_showwujiang,Sources/Product/UI/Popups/ui_win_showwujiang.prefab\r\n"
    "ui_win_store,Sources/Product/UI/Popups/ui_win_store.prefab\r\n"
    "fx_loop,Sources/Product/UI/Effects/fx_loop.prefab\r\n"
    "fx_once,Sources/Product/UI/Effects/fx_once.prefab\r\n"
    "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n"
    "ui_win_a,Sources/Product/UI/TestWindows/ui_win_a.prefab\r\n";

// Builds a reward list that keeps the given order and any duplicates, as several tests depend on
// both. Only the name and count of a record are set.
Items Make(std::vector<std::pair<const char*, int32_t>> list)
{
    Items items = Items::New();
    for (const auto& [name, count] : list)
    {
        // A new record for each entry, so two entries with the same name are still separate
        // objects.
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = Text(name);
        item->count = count;
        items.Add(item);
    }
    return items;
}

// Each test starts with ui_win_home as the current window and with empty counters.
class ZevReceivedItemViewTest : public ItemDisplayTest
{
protected:
    void SetUp() override
    {
        ItemDisplayTest::SetUp();
        manager->LoadAssetMapping(std::string(ItemDisplayMapping) + PopupMapping);
        auto tables = ItemDisplayTables();
        // The row is added by position, so this relies on ItemDisplayTables putting the table of
        // generals first. It gives the tests a second general beside wujiang_guanyu.
        tables[0].rows.push_back({"wujiang_zhangfei", "Zhang Fei", "Serpent spear", "2", "4", "atlas_head", "head_zf"});
        // Item fightsoul_1_3_2 finds its row by the part after the prefix, 1_3_2, which is why its
        // cell is expected to show icon_iron.
        tables.push_back({"fightsoul", {"id", "atlasName", "iconSprite"}, {{"1_3_2", "atlas_general", "icon_iron"}}});
        const auto root = MakeRowRoot(tables);
        UseTableRoot(root);

        auto pack = ResourcePack::Open(Paths::Persistent() / "sources/product/ui/popups");
        ASSERT_TRUE(pack.ok()) << pack.error().message;
        auto skeleton = (*pack)->Load<SkeletonData>("joylog");
        ASSERT_TRUE(skeleton.ok()) << skeleton.error().message;
        // The skeleton data is registered before any popup opens; the first test expects the
        // popup's player to be valid and playing.
        SkeletonPlayer::AddData(*skeleton);

        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        UIDelegate::UseMarkChangedHelper();
        controller = &engine.CreateObject("root").AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_home");
        controller->RegisterEventHooks();
        // Home reads the current manager, so nothing may be opened before this wait ends. A fatal
        // failure here also keeps the test body from running.
        ASSERT_TRUE(engine.RunUntil([this] { return controller->currentWindow == "ui_win_home"; }, DefaultFrameBound));
        ASSERT_TRUE(LoadAtlases({"atlas_general", "atlas_head"}));
        FxPlayerStandIn::Install(engine);
        // Names are appended in the order they are reported, so tests can check the order as well
        // as the set.
        SdkReportHooks::logUnlockedAchievementItem = [this](const Text& name) { achievements.push_back(name.str()); };
    }
    void TearDown() override
    {
        UIDelegate::Clear();
        ItemDisplayTest::TearDown();
    }

    // Read afresh on each call, so it follows the current window: once ui_win_a is open, this is
    // the object of ui_win_a, not of ui_win_home.
    GameObject& Home() const { return controller->uiManager->gameObject(); }

    /// A new popup under the current window, through the first form.
    GameObject* Open(const Items& items, List<Text> owned = List<Text>::New())
    {
        // Stays null if the popup is not finished within DefaultFrameBound, so callers assert on
        // the result before they use it.
        GameObject* shown = nullptr;
        ZevReceivedItemView::ShowReceivedItemView(
            &Home(), nullptr, items, owned, [&](GameObject* object) { shown = object; }, [this] { ++closes; });
        (void)engine.RunUntil([&] { return shown != nullptr; }, DefaultFrameBound);
        return shown;
    }

    // Dereferences without a check, so the popup must be non-null and carry the view.
    static ZevReceivedItemView& ViewOf(GameObject* popup) { return *popup->GetComponent<ZevReceivedItemView>(); }

    // Keeps the row order, so the index of a cell is the index of its item in the list that was
    // bound.
    static std::vector<ZevReceivedItemProp*> Cells(const ZevReceivedItemScrollList& list)
    {
        std::vector<ZevReceivedItemProp*> cells;
        for (const auto& row : list.items)
            cells.push_back(row->GetComponent<ZevReceivedItemProp>());
        return cells;
    }

    // Looks at the object's own switch, not at its parents. An empty handle counts as hidden, so a
    // false result does not prove that the widget exists.
    static bool Shown(const Handle<GameObject>& object) { return object && object->activeSelf(); }
    template <class W> static bool Shown(const Handle<W>& widget)
    {
        return widget && widget->gameObject().activeSelf();
    }

    /// The generals the reveal window was opened with; empty when it was not.
    std::vector<ZevShowWuJiangItem> Revealed() const
    {
        auto* window = dynamic_cast<RecordingWindow*>(controller->uiManager.Get());
        if (controller->currentWindow != "ui_win_showwujiang" || !window || window->receivedPars.Count() != 1)
            return {};
        auto list = window->receivedPars[0].AsShared<ZevShowWuJiangItems>();
        // Returned as a copy, so the result stays usable after the window has closed.
        return list ? *list : std::vector<ZevShowWuJiangItem>{};
    }

    UIController* controller = nullptr;
    std::vector<std::string> achievements;
    int32_t closes = 0;
};

// Covers placement, depths, one cell of each ordinary kind, the reports and the opening animation
// in a single list of four items.
TEST_F(ZevReceivedItemViewTest, ANewPopupShowsTheItemsAboveTheCurrentWindow)
{
    GameObject* popup = Open(Make({{"money_gold", 5}, {"soul_wujiang_guanyu", 3}, {"iron", 2}, {"skill_book1", 1}}));
    ASSERT_NE(popup, nullptr);
    auto& view = ViewOf(popup);
    EXPECT_EQ(popup->transform().parent(), &Home().transform());
    EXPECT_EQ(popup->layer(), Home().layer());
    EXPECT_EQ(popup->transform().localPosition(), (Vector3{0, 20, 0}));
    // The base is taken once the popup is under the window: its own deepest panel (3) + 3.
    const int32_t base = 6;
    EXPECT_EQ(view.panel->depth, base - 1);
    EXPECT_EQ(view.textPanel->depth, base);
    EXPECT_EQ(view.itemList->grid->gameObject().GetComponentInParent<ui::Panel>()->depth, base);
    EXPECT_TRUE(Shown(Handle<GameObject>(view.itemList->gameObject())));
    EXPECT_FALSE(Shown(Handle<GameObject>(view.fightSoulList->gameObject())));

    const auto cells = Cells(*view.itemList);
    ASSERT_EQ(cells.size(), 4u); // never padded
    EXPECT_EQ(cells[0]->lbName->text(), "Gold");
    EXPECT_EQ(cells[0]->lbCount->text(), "x5");
    EXPECT_FALSE(Shown(cells[0]->soul));
    EXPECT_TRUE(Shown(cells[1]->soul));
    EXPECT_EQ(cells[1]->soul->spriteName, "ui_com_jianghun1");
    // Head frame sprites are numbered from one: frame index 8, used for souls, is
    // ui_com_touxiangnew9, and index 0, used for generals, is ui_com_touxiangnew1.
    EXPECT_EQ(cells[1]->itemFrame->spriteName, "ui_com_touxiangnew9");
    EXPECT_EQ(cells[2]->itemFrame->spriteName, "ui_com_wupinlan1");
    EXPECT_TRUE(Shown(cells[3]->jinengshu));
    EXPECT_EQ(cells[3]->jinengshu->spriteName, "ui_com_jinengshu2");
    EXPECT_FALSE(Shown(cells[2]->jinengshu));
    // Each of the four items is reported once, in list order, since none of them is a shop
    // currency that would end the reporting early.
    EXPECT_EQ(achievements, (std::vector<std::string>{"money_gold", "soul_wujiang_guanyu", "iron", "skill_book1"}));

    // The skeleton plays its own animation once from the start.
    SkeletonPlayer* skeleton = view.skeleton->player();
    // Checked fatally, because the lines below dereference the player and its current track.
    ASSERT_TRUE(skeleton && skeleton->valid());
    ASSERT_NE(skeleton->Current(0), nullptr);
    EXPECT_EQ(skeleton->Current(0)->animationName, "animation");
    EXPECT_FALSE(skeleton->Current(0)->loop);
    EXPECT_EQ(controller->currentWindow, "ui_win_home"); // no generals, no reveal
}

TEST_F(ZevReceivedItemViewTest, FiveFightSoulsTakeTheirOwnGridAndRevealNoGeneral)
{
    // Tests both sides of the limit. With 4 souls the shared list is used and the general is
    // revealed; with 5 the souls' own grid is used and there is no reveal.
    for (const int32_t souls : {4, 5})
    {
        SCOPED_TRACE(souls);
        std::vector<std::pair<const char*, int32_t>> list(static_cast<size_t>(souls), {"fightsoul_1_3_2", 3});
        // The general makes the totals 5 and 6 entries. Four souls still use the shared list
        // although it has five entries, so it is the souls that count, not the length. Being last,
        // the general leaves index 0 to a soul.
        list.push_back({"wujiang_guanyu", 1});
        GameObject* popup = Open(Make(list));
        ASSERT_NE(popup, nullptr);
        auto& view = ViewOf(popup);
        const bool own = souls >= 5;
        EXPECT_EQ(Shown(Handle<GameObject>(view.fightSoulList->gameObject())), own);
        EXPECT_EQ(Shown(Handle<GameObject>(view.itemList->gameObject())), !own);
        ZevReceivedItemProp* soul = Cells(own ? *view.fightSoulList : *view.itemList)[0];
        // The flag is set for a fight soul as well as for an empty cell, and cells of both kinds
        // ignore presses.
        EXPECT_TRUE(soul->isNull);
        EXPECT_TRUE(Shown(soul->fightsoulObj));
        EXPECT_FALSE(Shown(soul->itemObj));
        EXPECT_EQ(soul->fightsoulFrame->spriteName, "ui_com_yuankuang3");
        EXPECT_EQ(soul->fightSoulIcon->spriteName, "icon_iron");
        EXPECT_EQ(soul->fightsoulCount->text(), "x3");
        // The name key leaves out the middle number: fightsoul_1_3_2 is shown under the text of
        // fightsoul_1_2.
        EXPECT_EQ(soul->fightsoulName->text(), Localization::Localize(Text("fightsoul_1_2")).str());
        EXPECT_FLOAT_EQ(soul->fightsoulName->color.g, 212.0f / 255.0f);
        // A fixed number of frames is used because the case of five souls expects that nothing
        // opens, and there is no event to wait for.
        StepFrames(3);
        EXPECT_EQ(Revealed().size(), own ? 0u : 1u);
        // The reveal window is now current and has to be left, or the next round would open its
        // popup under it instead of under home.
        if (!own)
            controller->uiManager->ZevReturnBack(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        StepFrames(3);
        // Destroyed at once, so the second round does not run beside the first round's popup.
        engine.world().DestroyImmediate(*popup);
    }
}

TEST_F(ZevReceivedItemViewTest, OnlyAGeneralNotOwnedAndNotEarlierInTheListIsNew)
{
    // Traced through the list: the first wujiang_guanyu is new, the second is a repeat, and
    // wujiang_zhangfei is already owned. The iron is no general and is dropped, which leaves three
    // entries from four.
    List<Text> owned{Text("wujiang_zhangfei")};
    ASSERT_NE(Open(Make({{"wujiang_guanyu", 1}, {"iron", 1}, {"wujiang_guanyu", 1}, {"wujiang_zhangfei", 1}}), owned),
              nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return !Revealed().empty(); }, DefaultFrameBound));
    const auto generals = Revealed();
    ASSERT_EQ(generals.size(), 3u);
    const std::pair<const char*, bool> expected[] = {
        {"wujiang_guanyu", true}, {"wujiang_guanyu", false}, {"wujiang_zhangfei", false}};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(generals[i].itemName, Text(expected[i].first));
        EXPECT_EQ(generals[i].isNew, expected[i].second);
    }
    EXPECT_EQ(generals[0].star, 3);
    // The stars come from each general's own data; the 2 belongs to the wujiang_zhangfei row added
    // in SetUp.
    EXPECT_EQ(generals[2].star, 2);
}

// The page name is the currency's name without money_, so money_gcbz gives gcbz. Reports stop at
// the item that decides the page: in the first case money_jjc follows money_gcbz and is not
// reported.
TEST_F(ZevReceivedItemViewTest, TheFirstShopCurrencyInListOrderPicksTheStorePage)
{
    struct Case
    {
        Items items;
        const char* store;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {Make({{"iron", 1}, {"money_gcbz", 1}, {"money_jjc", 1}}), "gcbz", {"iron", "money_gcbz"}},
        {Make({{"money_wz", 1}}), "wz", {"money_wz"}},
        {Make({{"money_jjc", 1}, {"money_wz", 1}}), "jjc", {"money_jjc"}},
        {Make({{"iron", 1}, {"money_gold", 1}}), "", {"iron", "money_gold"}},
    };
    // One popup is bound again for every case. The last case has no shop currency, so it also
    // shows that the page and button left by the case before it are reset.
    GameObject* popup = Open(Make({{"iron", 1}}));
    ASSERT_NE(popup, nullptr);
    auto& view = ViewOf(popup);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.store);
        // Opening the popup and each earlier case have already added reports, which would
        // otherwise mix with those of this case.
        achievements.clear();
        view.ZevBindValue(c.items);
        EXPECT_EQ(view.storeType, c.store);
        EXPECT_EQ(Shown(Handle<GameObject>(view.storeBtnZevClick->gameObject())), *c.store != '\0');
        EXPECT_EQ(achievements, c.told);
    }
}

TEST_F(ZevReceivedItemViewTest, AReusedPopupKeepsItsDepthsAndCallsNoOnFinished)
{
    GameObject* popup = Open(Make({{"iron", 1}}));
    ASSERT_NE(popup, nullptr);
    auto& view = ViewOf(popup);
    // A marker value: if reuse worked the depths out again, 77 would be overwritten.
    view.panel->depth = 77;
    int32_t finished = 0;
    int32_t otherShows = 0;
    int32_t newCloses = 0;
    // Hiding directly does not run the close action that Open passed, as closes is still 0 at the
    // end.
    view.ZevHide();
    EXPECT_FALSE(popup->activeSelf());
    ZevReceivedItemView::ShowReceivedItemView(
        &Home(), popup, Make({{"money_gold", 2}, {"iron", 3}}), List<Text>::New(), [&](GameObject*) { ++finished; },
        [&] { ++newCloses; });
    // This second reuse leaves the close action of the first one in place, so the click below
    // still raises newCloses to 1.
    ZevReceivedItemView::ShowReceivedItemView(
        &Home(), popup, Make({{"money_gold", 2}, {"iron", 3}}), List<Text>::New(), [&](GameObject*) { ++finished; },
        false, [&] { ++otherShows; }); // kept only by a new popup
    StepFrames(3);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(view.panel->depth, 77);
    EXPECT_EQ(finished, 0);
    // Two items were bound twice over a list that held one, and there are two cells, so binding
    // replaces the rows instead of adding to them.
    EXPECT_EQ(Cells(*view.itemList).size(), 2u);

    view.sureBtnZevClick->OnClick();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(newCloses, 1); // the reuse replaced the close action
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(otherShows, 0);
}

TEST_F(ZevReceivedItemViewTest, ClosingStopsTheEffectsRunsOtherShowAndReleasesTheGroupWhenDestroyed)
{
    GameObject* shown = nullptr;
    int32_t otherShows = 0;
    ZevReceivedItemView::ShowReceivedItemView(
        &Home(), nullptr, Make({{"iron", 1}}), List<Text>::New(), [&](GameObject* object) { shown = object; }, false,
        [&] { ++otherShows; });
    ASSERT_TRUE(engine.RunUntil([&] { return shown != nullptr; }, DefaultFrameBound));
    auto& view = ViewOf(shown);
    int32_t effectDone = 0;
    view.leftFX->Play([&] { ++effectDone; });
    // Waits until the effect is playing and has created a child, so that the close below
    // interrupts a running effect.
    ASSERT_TRUE(engine.RunUntil([&] { return view.leftFX->IsPlaying() && view.leftFX->transform().childCount() > 0; },
                                DefaultFrameBound));
    view.sureBtnZevClick->OnClick();
    EXPECT_EQ(otherShows, 1);
    EXPECT_FALSE(shown->activeSelf());
    StepFrames(2);
    // Stopping the effect still runs its completion callback, exactly once, within the two frames
    // stepped above.
    EXPECT_EQ(effectDone, 1);
    engine.world().DestroyImmediate(*shown);
    // Destroying the popup puts its group on the cache's waiting list; the test checks for that
    // entry, not for the group being gone.
    const auto& waiting = cache->WaitClearGroups();
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), "receiveditemview"), waiting.end());
}

TEST_F(ZevReceivedItemViewTest, EmptyAndFightSoulCellsIgnorePressesAndGeneralsShowStars)
{
    GameObject* popup = Open(Make({{"iron", 1}, {"fightsoul_1_3", 1}, {"wujiang_guanyu", 1}}));
    ASSERT_NE(popup, nullptr);
    auto& view = ViewOf(popup);
    ZevReceivedItemProp* iron = Cells(*view.itemList)[0];
    ZevReceivedItemProp* soul = Cells(*view.itemList)[1];
    ZevReceivedItemProp* general = Cells(*view.itemList)[2];

    // Binds an empty item to a cell that already shows iron, so the item part must be switched off
    // again and the empty part switched on.
    iron->SetZevValue(view.itemList->CreateEmptyItem());
    EXPECT_TRUE(iron->isNull);
    EXPECT_TRUE(Shown(iron->emptyObj));
    EXPECT_FALSE(Shown(iron->itemObj));
    EXPECT_FALSE(Shown(iron->fightsoulObj));
    for (ZevReceivedItemProp* cell : {iron, soul})
    {
        cell->OnPress(true);
        // The depth stays at -1 when the press is ignored; a press that is taken stores the
        // controller's offset plus one, as the general shows below.
        EXPECT_EQ(cell->depth, -1);
    }
    general->OnPress(true);
    EXPECT_EQ(general->depth, controller->CalcDepthOffset() + 1);

    EXPECT_EQ(general->lbCount->text(), "");
    EXPECT_EQ(general->itemFrame->spriteName, "ui_com_touxiangnew1");
    // The stars appear over several frames, hence the wait. Three matches the star value the
    // reveal test expects for wujiang_guanyu.
    ASSERT_TRUE(engine.RunUntil([&] { return general->starRoot->transform().childCount() == 3; }, DefaultFrameBound));
}

// Runs the same steps twice, since going to the store from home and from another window start from
// different current windows.
TEST_F(ZevReceivedItemViewTest, TheStoreButtonGoesToTheStorePageFromHomeAndFromAFeatureWindow)
{
    for (const bool fromFeature : {false, true})
    {
        SCOPED_TRACE(fromFeature ? "from a feature window" : "from home");
        if (fromFeature)
        {
            controller->uiManager->ZevShowWindow(Handle<GameObject>(Home()), Text("ui_win_a"), nullptr, false, nullptr);
            // Both conditions are needed: the name shows which window is current, and
            // IsShowingWindow shows that the change has finished.
            ASSERT_TRUE(engine.RunUntil(
                [&] { return controller->currentWindow == "ui_win_a" && !controller->IsShowingWindow(); },
                DefaultFrameBound));
        }
        int32_t stores = 0;
        GameObject* shown = nullptr;
        // This form takes an action for the store button as its last argument; the empty argument
        // before it is left unset on purpose.
        ZevReceivedItemView::ShowRecivedItemViewAndSetBtnEvent(
            &Home(), nullptr, Make({{"money_gcbz", 10}}), List<Text>::New(), [&](GameObject* o) { shown = o; }, {},
            [&] { ++stores; });
        ASSERT_TRUE(engine.RunUntil([&] { return shown != nullptr; }, DefaultFrameBound));
        ViewOf(shown).storeBtnZevClick->OnClick();
        EXPECT_EQ(stores, 1);
        EXPECT_TRUE(shown->activeSelf()); // the store button does not hide the popup
        ASSERT_TRUE(engine.RunUntil(
            [&] { return controller->currentWindow == "ui_win_store" && !controller->IsShowingWindow(); },
            DefaultFrameBound));
        auto* store = dynamic_cast<RecordingWindow*>(controller->uiManager.Get());
        ASSERT_NE(store, nullptr);
        ASSERT_EQ(store->receivedPars.Count(), 1u);
        // The page comes from the bound item: money_gcbz becomes gcbz.
        EXPECT_EQ(store->receivedPars[0].AsString(), "gcbz");
        // Goes back home so that the second round opens ui_win_a from the same state as the first
        // round began in.
        controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        ASSERT_TRUE(engine.RunUntil(
            [&] { return controller->currentWindow == "ui_win_home" && !controller->IsShowingWindow(); },
            DefaultFrameBound));
    }
}

TEST_F(ZevReceivedItemViewTest, TheRewardCellShowsOneReward)
{
    GameObject* popup = Open(Make({{"iron", 1}}));
    ASSERT_NE(popup, nullptr);
    // The received-items row has the reward cell's containers in the same order.
    GameObject* row = cache->CreateObject("ui_item_receiveditem");
    ASSERT_NE(row, nullptr);
    auto& cell = row->AddComponent<ZevRewardItemProp>();
    struct Case
    {
        const char* item;
        const char* frame;
        bool soul;
        const char* count;
    };
    // One cell is bound to all cases in turn, so each must undo the last: the soul badge goes on,
    // off, on and off, and the amount returns to x2 after the general has emptied it.
    const Case cases[] = {
        {"soul_wujiang_guanyu", "ui_com_touxiangnew9", true, "x2"},
        {"wujiang_guanyu", "ui_com_touxiangnew1", false, ""},
        {"chip_horse_red", "ui_com_wupincheng1", true, "x2"},
        {"jiangling_wujiang_guanyu", "ui_com_wupinlan1", false, "x2"}, // an ordinary item here: colour 3
        {"iron", "ui_com_wupinlan1", false, "x2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.item);
        cell.BindValue(Make({{c.item, 2}})[0], false);
        EXPECT_EQ(cell.itemFrame->spriteName, c.frame);
        EXPECT_EQ(Shown(cell.soul), c.soul);
        EXPECT_EQ(cell.lbCount->text(), c.count);
    }
    // The cases above pass false, so the sizes are checked only here, where resize is true.
    cell.BindValue(Make({{"iron", 2}})[0], true);
    EXPECT_EQ(cell.logo->width(), 58);
    EXPECT_EQ(cell.logo->height(), 58);
    EXPECT_EQ(cell.itemFrame->width(), 65);
    EXPECT_EQ(cell.itemFrame->height(), 65);
}
} // namespace
} // namespace zev::testing
