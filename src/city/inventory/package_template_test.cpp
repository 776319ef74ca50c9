// The inventory and notice screens opened by the window manager from their packed templates.
#include "boot/main_scene_hooks.h"
#include "city/inventory/horse_talent_custom_item.h"
#include "city/inventory/horse_talent_custom_window.h"
#include "city/inventory/inventory_testing.h"
#include "city/inventory/package_choose_reward_list.h"
#include "city/inventory/package_window_state.h"
#include "city/inventory/package_zev_ui_manager.h"
#include "city/inventory/zev_horse_package_list.h"
#include "city/inventory/zev_horse_package_prop.h"
#include "city/inventory/zev_package_content_list.h"
#include "city/inventory/zev_package_content_prop.h"
#include "city/inventory/zev_package_left_info_prop.h"
#include "city/inventory/zev_package_sell_detail_prop.h"
#include "city/inventory/zev_package_use_detail_prop.h"
#include "city/notice/notice_zev_ui_manager.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "ui/controls/button_list.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/template_containers.h"

#include <array>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Fixture for screens built from their real template paths: it adds an asset mapping on top of the
// inventory fixture, opens windows through the controller and reads back the rows a list is
// displaying.
class PackageTemplateTest : public InventoryTest
{
protected:
    // The base set-up runs first because the code below already uses `manager`. All mapping lines
    // are gathered in one string and loaded in a single call, before any test can ask for a window
    // or a row template.
    void SetUp() override
    {
        InventoryTest::SetUp();
        std::string mapping;
        // Each line has the form name, comma, prefab path, CRLF. For example "home" becomes
        // "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab". A window or row
        // template that a test needs has to be listed in one of these loops.
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_package", "ui_win_package_content", "ui_item_horsepackage",
                                 "ui_item_packageChooseItem", "ui_win_notice"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_receiveditemview", "ui_item_receiveditem"})
            mapping += std::string(name) + ",Sources/Product/UI/Popups/" + name + ".prefab\r\n";
        mapping += "fx_loop,Sources/Product/UI/Effects/fx_loop.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Windows and rows open under their own names here.
        UIController::checkWindowHook = [this](const Text& name)
        {
            // The hook also records each name it is asked about, then returns it unchanged, so the
            // window that opens is the one named in the call.
            requested.push_back(name.str());
            return name;
        };
    }

    // Shows the window over the current one, waits for things to settle and then looks it up by
    // name. A failed settle is an EXPECT and does not stop the test, so callers check the returned
    // pointer before using it.
    template <class T> T* Open(const char* name, UIManager::Pars pars = UIManager::Pars::New())
    {
        controller->ShowWindow(Current(), Text(name), pars, true, nullptr);
        EXPECT_TRUE(Settle());
        return Window<T>(name);
    }

    /// The values of a list's current rows, in display order.
    template <class Row> std::vector<Row*> Rows(const ScrollListCore& list) const
    {
        // Empty handles and inactive rows are skipped, so indices count visible rows. A visible
        // row without a `Row` component still adds a null pointer, which keeps the later indices
        // in step with the display.
        std::vector<Row*> rows;
        for (const Handle<GameObject>& row : list.ZevItems())
            if (row && row->activeSelf())
                rows.push_back(row->GetComponent<Row>());
        return rows;
    }
};

// Flattens a reward list to strings such as "fodder_exp x40", so that one vector comparison checks
// names, counts and order together.
std::vector<std::string> Names(const ZevReceivedItemScrollList& list)
{
    std::vector<std::string> names;
    for (const auto& item : list.ZevData())
        names.push_back(item->itemName.str() + " x" + std::to_string(item->count));
    return names;
}
} // namespace

// Opens the real template with two held items and checks three things: which object each member
// was bound to, the cached row templates, and the first page of the grid including a click.
TEST_F(PackageTemplateTest, TheScreenTakesEveryPartByItsObjectIndexAndCachesItsRowTemplates)
{
    Held("item_tili_1", 2, 3);
    Held("box_gold", 0, 2);
    auto* window = Open<packageZevUIManager>("ui_win_package");
    ASSERT_NE(window, nullptr);
    const PackageWindowState& s = *window->state;
    // Each part is turned into a nullable object pointer before its name is read. A part that was
    // not bound therefore fails with its description in the loop below instead of dereferencing an
    // empty handle.
    const struct
    {
        const char* what;
        GameObject* object;
        const char* name;
    } parts[] = {
        {"item grid", s.grid ? &s.grid->gameObject() : nullptr, "itemGrid"},
        {"detail panel", s.leftInfo ? &s.leftInfo->gameObject() : nullptr, "leftInfo"},
        {"sell panel", s.sellDetail ? &s.sellDetail->gameObject() : nullptr, "sellDetail"},
        {"use panel", s.useDetail ? &s.useDetail->gameObject() : nullptr, "useDetail"},
        {"horse grid", window->horsePackageContentList ? &window->horsePackageContentList->gameObject() : nullptr,
         "horseGrid"},
        {"preview list", window->horseRewardList ? &window->horseRewardList->gameObject() : nullptr, "rewards"},
        {"preview panel", window->sureDecompose.Get(), "sureDecompose"},
        {"batch panel", window->chooseDecompose.Get(), "chooseDecompose"},
        {"green", window->greenHorseToggle ? &window->greenHorseToggle->gameObject() : nullptr, "green"},
        {"blue", window->blueHorseToggle ? &window->blueHorseToggle->gameObject() : nullptr, "blue"},
        {"purple", window->purpleHorseToggle ? &window->purpleHorseToggle->gameObject() : nullptr, "purple"},
        {"choose panel", s.choosePanel.Get(), "choseRewardObj"},
        {"choose list", s.chooseList ? &s.chooseList->gameObject() : nullptr, "rewards"},
        {"talent panel", window->horseTalentPanel.Get(), "horseTalentCustomWindow"},
        {"tabs", window->pageTable ? &window->pageTable->gameObject() : nullptr, "tabs"},
    };
    for (const auto& part : parts)
    {
        ASSERT_NE(part.object, nullptr) << part.what;
        EXPECT_EQ(part.object->name, part.name) << part.what;
    }
    // Both lists sit on objects called "rewards", so the name check above cannot tell them apart.
    // Comparing addresses catches the two members being bound to the same object.
    EXPECT_NE(&s.chooseList->gameObject(), &window->horseRewardList->gameObject());
    ASSERT_NE(window->horseTalentCustomWindow.Get(), nullptr);

    for (const char* name : packageZevUIManager::CachedTemplates)
        EXPECT_TRUE(cache->IsCached(name)) << name;

    // The bottom bar and its red dots are the template's; the held box lights the inventory's dot.
    ASSERT_TRUE(window->bottomList);
    EXPECT_EQ(window->bottomList->candiButtons.size(), 9u);
    // The handles are asserted first because the next check dereferences `packageHint`.
    for (const Handle<GameObject>* dot : {&window->zhaoXiangHint, &window->pvpHint, &window->freeLookForHint,
                                          &window->huoDongHint, &window->jiangCeHint, &window->packageHint})
        ASSERT_TRUE(*dot);
    EXPECT_TRUE(window->packageHint->activeSelf());

    // The grid shows the page from the cached cell template, padded with blank cells.
    const auto cells = Rows<ZevPackageContentProp>(*s.grid);
    // Two held items plus at least one padding cell. Fewer than three cells would make the reads
    // of `cells[1]` and `cells[2]` below run past the end.
    ASSERT_GE(cells.size(), 3u);
    ASSERT_NE(cells[0], nullptr);
    // The box was added second but is shown first: its kind 0 ranks ahead of kind 2 in the page
    // order, whatever the counts are.
    EXPECT_EQ(cells[0]->val->itemId.view(), "box_gold");
    ASSERT_TRUE(cells[0]->countLabel);
    EXPECT_EQ(cells[0]->countLabel->text(), "2");
    EXPECT_TRUE(cells[2]->val->itemId.IsNullOrEmpty());
    // Opening selects the first item of the page, and the selection is marked on its cell as well
    // as shown in the detail panel.
    EXPECT_TRUE(cells[0]->ZevChecked());
    ASSERT_TRUE(s.leftInfo->priceLabel);
    EXPECT_FALSE(s.useDetail->gameObject().activeSelf());
    EXPECT_FALSE(s.sellDetail->gameObject().activeSelf());

    // A click on the second cell selects it through the grid's detail click.
    ASSERT_TRUE(cells[1]->onDetailZevClick);
    cells[1]->onDetailZevClick->OnClick();
    EXPECT_EQ(s.currentItem->itemId.view(), "item_tili_1");
    EXPECT_TRUE(cells[1]->ZevChecked());
}

// Templates may carry fewer objects than the full screen. The cases put 17 and 18 next to each
// other to pin where the use panel starts, and 28 is enough for the horse parts; 3 objects already
// give the grid, the detail panel and the sell panel.
TEST_F(PackageTemplateTest, FewerObjectsLeaveTheUsePanelOrTheHorsePartsOut)
{
    const struct
    {
        std::size_t objects;
        bool usePanel;
        bool horseParts;
    } cases[] = {{3, false, false}, {17, false, false}, {18, true, false}, {28, true, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.objects);
        GameObject& root = Child("ui_win_package");
        // The root stays inactive while the container is filled and the window component added, so
        // the window is activated with its whole object list in place.
        root.SetActive(false);
        auto& container = root.AddComponent<ObjectListContainer>();
        // The objects are plain children named part0, part1 and so on. Binding goes by position in
        // `pars`, so their count is what differs between the cases.
        for (std::size_t i = 0; i < c.objects; ++i)
            container.pars.emplace_back(Child(("part" + std::to_string(i)).c_str(), &root));
        auto& window = root.AddComponent<packageZevUIManager>();
        root.SetActive(true);
        EXPECT_TRUE(window.state->grid);
        EXPECT_TRUE(window.state->leftInfo);
        EXPECT_TRUE(window.state->sellDetail);
        EXPECT_EQ(static_cast<bool>(window.state->useDetail), c.usePanel);
        EXPECT_EQ(static_cast<bool>(window.horsePackageContentList), c.horseParts);
        EXPECT_EQ(static_cast<bool>(window.state->chooseList), c.horseParts);
        EXPECT_EQ(static_cast<bool>(window.horseTalentPanel), c.horseParts);
        // Destroyed at once, so the next case does not build its "ui_win_package" beside the one
        // from this case.
        root.world().DestroyImmediate(root);
    }
}

// Follows the horse page from the tab through two server replies: the bag list replaces the item
// grid, a horse is selected, and its decomposition preview fills the reward list.
TEST_F(PackageTemplateTest, TheHorseTabSwapsTheGridsAndThePreviewListShowsTheReturnedHorseFirst)
{
    Held("item_tili_1", 2, 3);
    auto* window = Open<packageZevUIManager>("ui_win_package");
    ASSERT_NE(window, nullptr);
    // Tab 7 equals `PackageWindowState::HorsePage`. The reply handling rebuilds the horse grid
    // while that page is current, so the tab has to be switched before the reply is sent.
    window->pageTable->Check(7, false);
    StepFrames(2);
    ASSERT_EQ(server->Count("checkHorse"), 1);
    auto horses = MakeRef<ZevCheckHorseResp>();
    auto horse = MakeRef<ZevHorseBase>();
    horse->horseId = 4;
    horse->horseName = Text("horse_red");
    horse->star = 4;
    horse->level = 1;
    horses->horses.Add(horse);
    auto soul = MakeRef<ZevHorseSoul>();
    soul->horseName = Text("horse_red");
    soul->count = 2;
    soul->needCount = 5;
    horses->horseSouls.Add(soul);
    server->Reply("checkHorse", horses);
    StepFrames(2);

    EXPECT_FALSE(window->state->grid->gameObject().activeSelf());
    ASSERT_TRUE(window->horsePackageContentList->gameObject().activeSelf());
    const auto rows = Rows<ZevHorsePackageProp>(*window->horsePackageContentList);
    ASSERT_GE(rows.size(), 3u);
    // Pieces come before horses because the two groups are sorted separately and then joined. That
    // puts the soul at 2 of 5 in row 0 and the horse in row 1, even though the soul is incomplete.
    EXPECT_FALSE(rows[0]->val->isHorse);
    EXPECT_EQ(rows[0]->countLabel->text(), "2/5");
    EXPECT_EQ(rows[0]->nameLabel->text(), "Red Hare");
    EXPECT_TRUE(rows[1]->val->isHorse);
    // Row 2 is padding: it has no horse name and refuses the detail click, so a blank cell cannot
    // become the current horse.
    EXPECT_TRUE(rows[2]->val->horseName.IsNullOrEmpty());
    EXPECT_FALSE(rows[2]->ZevCanClickDetail());

    rows[1]->onDetailZevClick->OnClick();
    EXPECT_EQ(window->state->currentHorse->horseId, 4);
    EXPECT_TRUE(rows[1]->ZevChecked());
    window->OndecomposeZevClick(Variant());
    StepFrames(2);
    // The preview panel is already open before the server has answered; the reply below then fills
    // its list.
    EXPECT_TRUE(window->sureDecompose->activeSelf());
    auto preview = MakeRef<ZevHorseDecomposeResp>();
    auto fodder = MakeRef<ZevFodder>();
    fodder->fodderName = Text("fodder_exp");
    fodder->count = 40;
    preview->addFodders.Add(fodder);
    auto back = MakeRef<ZevHorseBase>();
    back->horseName = Text("horse_pony");
    preview->horse.Add(back);
    server->Reply("horseDecomposeReward", preview);
    // Fodder and horses arrive in separate lists, and the fodder was filled in first here. The
    // merged preview still starts with the horse, shown with a count of 1, followed by the fodder
    // with its own count of 40.
    EXPECT_EQ(Names(*window->horseRewardList), (std::vector<std::string>{"horse_pony x1", "fodder_exp x40"}));

    // Back on an item page the item grid returns.
    window->pageTable->Check(1, false);
    EXPECT_TRUE(window->state->grid->gameObject().activeSelf());
    EXPECT_FALSE(window->horsePackageContentList->gameObject().activeSelf());
}

TEST_F(PackageTemplateTest, OpeningShowsTheCityBehindTheScreen)
{
    std::vector<bool> shown;
    MainSceneHooks::showMainScene = [&shown](bool show) { shown.push_back(show); };
    ASSERT_NE(Open<packageZevUIManager>("ui_win_package"), nullptr);
    // Comparing the whole vector demands exactly one call with `true`; a second call, or a hide
    // before the show, would fail as well.
    EXPECT_EQ(shown, std::vector<bool>{true});
}

// Opens a notice with its text, a second string and a close callback, then checks the bound parts,
// the drag area and that closing runs the callback.
TEST_F(PackageTemplateTest, TheNoticeTemplateBindsItsTextViewAndEffectAndTheTextDragsOverItsWholeHeight)
{
    bool closed = false;
    // The parameters are positional: the first is the text that the label must show, and the third
    // is the action run on closing.
    auto pars = UIManager::Pars::New();
    pars.Add(Variant("first line\nsecond line\nthird line\nfourth line"));
    pars.Add(Variant("activity"));
    pars.Add(ActionPar([&closed] { closed = true; }));
    auto* notice = Open<noticeZevUIManager>("ui_win_notice", pars);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->content && notice->scrollView && notice->fx);
    EXPECT_EQ(notice->content->gameObject().name, "content");
    EXPECT_EQ(notice->scrollView->gameObject().name, "view");
    // The frames let the window put its text in the label and fit the collider before sizes are
    // compared.
    StepFrames(2);
    EXPECT_EQ(notice->content->text(), "first line\nsecond line\nthird line\nfourth line");
    const Vector2 size = notice->content->textSize();
    const auto* drag = notice->content->gameObject().GetComponentInChildren<ui::BoxCollider>();
    ASSERT_NE(drag, nullptr);
    // The collider must be as tall as the text and hang down from the label's origin. With a text
    // height of 80 its centre would be at -40, so it would span 0 to -80 and a drag could start on
    // any line.
    EXPECT_EQ(drag->size.y, size.y);
    EXPECT_EQ(drag->center.y, -size.y / 2);

    notice->OnCloseBtnZevClick(Variant());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(closed);
    EXPECT_EQ(Window<noticeZevUIManager>("ui_win_notice"), nullptr);
}
} // namespace zev::testing

namespace zev::testing
{
// Drives the screen with taps through the event system instead of calling the handlers, so the
// colliders, their stacking and the button wiring of the template are covered too.
TEST_F(PackageTemplateTest, TheTemplatesButtonsReachTheScreenThroughTaps)
{
    Held("item_cailiao_1", 4, 3, 50);
    auto* window = Open<packageZevUIManager>("ui_win_package");
    ASSERT_NE(window, nullptr);
    ui::EventSystem& events = ui::UiSystem::For(engine).events();
    // Looks a part up by its path below the window. The result is dereferenced directly, so the
    // path has to exist in the template.
    const auto part = [window](const char* path) -> GameObject&
    { return window->transform().Find(path)->gameObject(); };

    ASSERT_TRUE(events.Tap(part("leftInfo/SellBtn")));
    ASSERT_TRUE(window->state->sellDetail->gameObject().activeSelf());
    StepFrames(10); // past the click debounce
    ASSERT_TRUE(events.Tap(part("sellDetail/confirmSell")));
    StepFrames(2);
    ASSERT_EQ(server->Count("sellItem"), 1);
    const ZevPackageSellItem* sold = nullptr;
    // The loop would keep the last match, but exactly one "sellItem" was asserted above, so this
    // is that request. The URL check is also what justifies the static cast to the sell message.
    for (const auto& sent : server->sent)
        if (sent->url.view() == "sellItem")
            sold = static_cast<const ZevPackageSellItem*>(sent->message.get());
    ASSERT_NE(sold, nullptr);
    EXPECT_EQ(sold->itemId.view(), "item_cailiao_1");
    // The counter was not touched, so confirming sells the whole held stack of 3.
    EXPECT_EQ(sold->sellCount, 3);

    // While the sell panel is open its shade takes a tap outside it, and closes it.
    StepFrames(10);
    // `Tap` returns false because the tab did not receive the tap. The page staying on ALL
    // confirms it, while the sell panel has closed.
    EXPECT_FALSE(events.Tap(part("tabs/tab_cailiao")));
    EXPECT_FALSE(window->state->sellDetail->gameObject().activeSelf());
    EXPECT_EQ(window->currentType, packageZevUIManager::ETABTYPE::ALL);
    StepFrames(10);
    // The same tap now reaches the tab, which shows that the shade went away together with the
    // sell panel.
    ASSERT_TRUE(events.Tap(part("tabs/tab_cailiao")));
    EXPECT_EQ(window->currentType, packageZevUIManager::ETABTYPE::CAILIAO);
}
} // namespace zev::testing

namespace zev::testing
{
// Uses a box whose reply offers a horse with talents, checks how each talent slot is drawn, then
// receives the horse and closes the panel with the same button.
TEST_F(PackageTemplateTest, ATalentBoxShowsItsHorseToChooseThenAsReceived)
{
    Held("box_horse_talent_1", 10, 1);
    auto* window = Open<packageZevUIManager>("ui_win_package");
    ASSERT_NE(window, nullptr);
    // The box is selected through the item click handler, since the use button acts on the current
    // item.
    for (const auto& item : window->state->pageItems)
        if (item->itemId.view() == "box_horse_talent_1")
            window->OnItemZevClick(item);
    window->OnUseBtnZevClick(Variant());
    StepFrames(2);
    auto used = MakeRef<ZevPackageResp>();
    used->success = true;
    used->horseTalentCustom = MakeRef<ZevHorseTalentCustom>();
    used->horseTalentCustom->horseName = Text("horse_red");
    used->horseTalentCustom->star = 4;
    // A known talent, a slot still to open, a slot that rolls at level 5; the fourth is missing.
    const auto talent = [](int32_t id, const char* name, int32_t level, bool recommend)
    {
        auto t = MakeRef<ZevHorseTalentInfo>();
        t->talentId = id;
        t->talentName = Text(name);
        t->talentLevel = level;
        t->isGet = true;
        t->isRecommend = recommend;
        return t;
    };
    used->horseTalentCustom->horseTalentInfos.Add(talent(7, "Storm", 5, true));
    used->horseTalentCustom->horseTalentInfos.Add(talent(-1, "", 0, false));
    used->horseTalentCustom->horseTalentInfos.Add(talent(9, "", 5, false));
    server->Reply("useItem", used);

    HorseTalentCustomWindow* panel = window->horseTalentCustomWindow.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(window->horseTalentPanel->activeSelf());
    ASSERT_TRUE(panel->horseName && panel->btnLabel && panel->horseIcon && panel->horseFrame);
    // The expected colour comes from the same helper for star 4. This checks that the name is
    // wrapped in the star's colour tag without fixing the colour itself.
    const std::string colour = ZevStarHelper::ZevLabelColor(4).str();
    EXPECT_EQ(panel->horseName->text(), "[" + colour + "]Red Hare[-]");
    EXPECT_EQ(panel->btnLabel->text(), "monthCard_lingqu");
    // The cells are collected and checked for null first, so the checks below can dereference them
    // freely.
    std::array<HorseTalentCustomItem*, 4> cells{};
    for (std::size_t i = 0; i < 4; ++i)
    {
        cells[i] = panel->horseTalentCustomItems[i].Get();
        ASSERT_NE(cells[i], nullptr);
    }
    EXPECT_EQ(cells[0]->desName->text(), "Storm");
    EXPECT_TRUE(cells[0]->openObj->activeSelf());
    EXPECT_FALSE(cells[0]->notGetObj->activeSelf());
    EXPECT_TRUE(cells[0]->recommendObj->activeSelf());
    // The number in the text follows the cell index: the entry with id -1 in cell 1 gives
    // openStar1, and cell 3, which has no entry at all, gives openStar3. Cell 2 has an id but no
    // name and shows its level instead, hence randomLevel5.
    EXPECT_EQ(cells[1]->notGetDes->text(), "horseTalent_openStar1");
    EXPECT_EQ(cells[2]->notGetDes->text(), "horseTalent_randomLevel5");
    EXPECT_EQ(cells[3]->notGetDes->text(), "horseTalent_openStar3");
    for (std::size_t i = 1; i < 4; ++i)
    {
        EXPECT_TRUE(cells[i]->notGetObj->activeSelf()) << i;
        EXPECT_FALSE(cells[i]->openObj->activeSelf()) << i;
    }

    // The first press asks the server for the horse. The panel changes to its received state, with
    // the "sure" label, once the successful reply is in.
    window->OnReceiveHorseTalentBtnZevClick(Variant());
    StepFrames(2);
    ASSERT_EQ(server->Count("sureGiftHorse"), 1);
    auto given = MakeRef<ZevHorseTalentCustomGetResp>();
    given->success = true;
    given->horse = used->horseTalentCustom;
    given->horseBase = MakeRef<ZevHorseBase>();
    given->horseBase->horseName = Text("horse_red");
    server->Reply("sureGiftHorse", given);
    EXPECT_TRUE(window->isInReceiveHorseTalent);
    EXPECT_TRUE(panel->isReceived);
    EXPECT_EQ(panel->btnLabel->text(), "sure");

    // The receive button now closes the panel.
    window->OnReceiveHorseTalentBtnZevClick(Variant());
    EXPECT_FALSE(window->horseTalentPanel->activeSelf());
    // Still one request: the second press closed the panel without asking for the horse again.
    EXPECT_EQ(server->Count("sureGiftHorse"), 1);
}
} // namespace zev::testing
