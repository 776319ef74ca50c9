/*
 * Drives the store window against a scripted server: a test sets the player and the unlock rules,
 * opens the window, answers its InitStore request with an offer and then clicks goods or buttons.
 * Results are read from labels, active flags, the requests the server received and the recorded
 * toasts, warnings and SDK calls. Rules, player and recorders are shared by the steps of a test,
 * so loops over cases reset what they compare. The last test leaves the window out and builds the
 * two goods lists directly on a grid.
 */
#include "api/city/inventory_api.h"
#include "api/state_testing.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/tables/localization.h"
#include "generals/skills/zev_summon_skill_prop.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/sys_info.h"
#include "shop/shop_testing.h"
#include "shop/store/store_zev_ui_manager.h"
#include "shop/store/zev_store_detail_prop.h"
#include "shop/store/zev_store_item_list.h"
#include "shop/store/zev_store_item_prop.h"
#include "shop/store/zev_wang_zhe_store_item_list.h"

#include <optional>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// The default levelId of -1 lies below the player's stage, so a good is unlocked unless a test
// names a stage. typeId is "yuanbao" for every good, whatever tab the offer is for.
Ref<StoreItem> Good(int32_t id, const char* itemId, int32_t price, int32_t count, int32_t levelId = -1)
{
    auto good = MakeRef<StoreItem>();
    good->id = id;
    good->typeId = Text("yuanbao");
    good->itemId = Text(itemId);
    good->price = price;
    good->count = count;
    good->levelId = levelId;
    return good;
}

Ref<StoreResp> Offer(const char* typeId, std::vector<Ref<StoreItem>> goods)
{
    auto resp = MakeRef<StoreResp>();
    resp->typeId = Text(typeId);
    resp->refreshTypeId = Text("yuanbao");
    resp->refreshMoney = 20;
    for (auto& g : goods)
        resp->items.Add(g);
    return resp;
}

Ref<StoreRefreshItem> RefreshAt(const char* typeId, int64_t ms, const char* timeStr)
{
    auto item = MakeRef<StoreRefreshItem>();
    item->typeId = Text(typeId);
    item->time = ms;
    item->timeStr = Text(timeStr);
    return item;
}

std::string StoreLabelText(const Handle<ui::Label>& label)
{
    // A missing label gives a text of its own, so a failed lookup is told apart from a label that
    // is empty.
    return label ? label->text() : std::string("<none>");
}

class StoreWindowTest : public ShopTest
{
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        facade->State().wuJCache->ZevUpdateStoreRefreshItems(List<Ref<StoreRefreshItem>>::New());
        // Level 30 and stage 25 are the baseline; the unlock test puts its thresholds on exactly
        // these values.
        SetPlayer(30, 25);
    }
    void TearDown() override
    {
        // The language source is static and outlives the fixture, so the text one test installs is
        // dropped here before the next test runs.
        Localization::SetLanguageSource({});
        ShopTest::TearDown();
    }

    storeZevUIManager* OpenStore(const char* key = nullptr)
    {
        auto pars = UIManager::Pars::New();
        if (key)
            pars.Add(Variant(key));
        // Without a key the window gets a default Pars, not the empty list created above.
        return Open<storeZevUIManager>("ui_win_store", key ? pars : UIManager::Pars());
    }

    std::string OpenTab() const
    {
        // The open tab is judged by what the window asked the server for, not by its highlight.
        const auto* req = Request<StoreReq>("InitStore");
        return req ? req->typeId.str() : std::string("<none>");
    }

    void AnswerOffer(Ref<StoreResp> offer) { Answer<StoreResp>("InitStore", std::move(offer)); }
};
} // namespace

TEST_F(StoreWindowTest, TabsUnlockAtTheirThresholdsAndTheLegionTabsNeedALegion)
{
    const struct
    {
        const char* key;
        // Member pointers let one loop set just the fields a rule depends on; a null stage means
        // the tab has no stage condition.
        int32_t ZevSysInfo::*level;
        int32_t ZevSysInfo::*stage;
        bool legion;
    } rules[] = {
        {"jjc", &ZevSysInfo::unlockPvpLadderLevel, &ZevSysInfo::unlockPvpLadderLevelId, false},
        {"gcbz", &ZevSysInfo::unlockLilianLevel, nullptr, false},
        {"wz", &ZevSysInfo::unlockWangZheLevel, nullptr, false},
        {"zlzy", &ZevSysInfo::unlockconquerLevel, nullptr, false},
        {"zj", &ZevSysInfo::unlockGuoGuan, nullptr, false},
        {"jf", &ZevSysInfo::unlockMeleeLevel, nullptr, false},
        {"jt", &ZevSysInfo::unlockJTLevel, &ZevSysInfo::unlockJTLevelId, true},
        {"jg", &ZevSysInfo::unlockJTLevel, &ZevSysInfo::unlockJTLevelId, true},
        {"hb", &ZevSysInfo::unLockHuBaoLevel, &ZevSysInfo::unLockHuBaoLevelId, false},
        {"hc", &ZevSysInfo::unlockCrossPVP, nullptr, false},
        {"sjbs", &ZevSysInfo::unlockWorldBossLevel, nullptr, false},
    };
    for (const auto& r : rules)
    {
        SCOPED_TRACE(r.key);
        // Starts each rule from default thresholds, so the values set for the previous tab cannot
        // decide this one.
        Rules() = ZevSysInfo();
        Rules().*r.level = 30;
        if (r.stage)
            Rules().*r.stage = 25;
        // The legion is granted before the level and stage checks, so a refusal there can only
        // come from the threshold being tested.
        testing::SetPlayerField(*facade, &FacadePlayerFields::ZevHasLegion, true);
        EXPECT_TRUE(storeZevUIManager::ZevCheckUnlock(Text(r.key)));
        // One level short of the threshold: 29 against 30 is refused, while 30 itself was accepted
        // above.
        SetPlayer(29, 25);
        EXPECT_FALSE(storeZevUIManager::ZevCheckUnlock(Text(r.key)));
        if (r.stage)
        {
            SetPlayer(30, 24);
            EXPECT_FALSE(storeZevUIManager::ZevCheckUnlock(Text(r.key)));
        }
        SetPlayer(30, 25);
        testing::SetPlayerField(*facade, &FacadePlayerFields::ZevHasLegion, false);
        // With level and stage met again, losing the legion closes only the tabs marked legion,
        // here "jt" and "jg".
        EXPECT_EQ(storeZevUIManager::ZevCheckUnlock(Text(r.key)), !r.legion);
    }
    // Keys without a rule are open even at level 1 and stage 0, and that includes a key the store
    // does not know, such as "other".
    SetPlayer(1, 0);
    for (const char* open : {"yuanbao", "shenmi", "other"})
        EXPECT_TRUE(storeZevUIManager::ZevCheckUnlock(Text(open))) << open;
}

TEST_F(StoreWindowTest, EightTabsHideTheArrowAndNineShowIt)
{
    Rules() = ZevSysInfo();
    // The player is level 30, so a threshold of 99 keeps a tab closed until it is lowered to 1
    // below.
    for (int32_t ZevSysInfo::*rule :
         {&ZevSysInfo::unlockPvpLadderLevel, &ZevSysInfo::unlockLilianLevel, &ZevSysInfo::unlockWangZheLevel,
          &ZevSysInfo::unlockconquerLevel, &ZevSysInfo::unlockGuoGuan, &ZevSysInfo::unlockMeleeLevel,
          &ZevSysInfo::unLockHuBaoLevel, &ZevSysInfo::unlockCrossPVP})
        Rules().*rule = 99;
    // The "jt" and "jg" tabs share this threshold, so one assignment closes both.
    Rules().unlockJTLevel = 99;
    // Open: yuanbao, shenmi; six more make eight.
    Rules().unlockPvpLadderLevel = 1;
    Rules().unlockLilianLevel = 1;
    Rules().unlockWangZheLevel = 1;
    Rules().unlockconquerLevel = 1;
    Rules().unlockGuoGuan = 1;
    Rules().unlockMeleeLevel = 1;
    EXPECT_EQ(storeZevUIManager::ZevGetTabKeys().size(), 8u);
    storeZevUIManager* window = OpenStore();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->arrowHint->activeSelf());
    Rules().unlockCrossPVP = 1;
    // The changed rule reaches the open window through LoadTab, which rebuilds the tabs and
    // decides the arrow again with nine of them.
    window->LoadTab();
    EXPECT_TRUE(window->arrowHint->activeSelf());
}

TEST_F(StoreWindowTest, ALockedTabStillLoadsItsGoods)
{
    // Level 30 is below 99, so "jf" is missing from the tab keys, yet opening the window with that
    // key still requests its goods. The lock governs which tabs are listed, not what may be
    // loaded.
    Rules().unlockMeleeLevel = 99;
    storeZevUIManager* window = OpenStore("jf");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(OpenTab(), "jf");
    for (const Text& key : storeZevUIManager::ZevGetTabKeys())
        EXPECT_NE(key, Text("jf"));
}

TEST_F(StoreWindowTest, AGoodAtTheCurrentStageIsStillLockedAndSaysWhereItOpens)
{
    storeZevUIManager* window = OpenStore();
    ASSERT_NE(window, nullptr);
    const int32_t current = facade->CurrentLevelId();
    // The comparison is strict: a good opens once the player's stage has passed its levelId. The
    // first good sits on the current stage and stays locked, the second is one stage behind and
    // can be bought.
    AnswerOffer(
        Offer("yuanbao", {Good(1, "item_cailiao_1", 10, 2, current), Good(2, "item_cailiao_1", 10, 2, current - 1)}));
    GameObject* row = window->goodsList->ZevFindObjOfVal(window->storeResp->items[0]).Get();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->GetComponent<ZevStoreItemProp>()->lockMark->gameObject().activeSelf());
    window->ClickOnItem(window->storeResp->items[0]);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].find(' '), std::string::npos);
    EXPECT_FALSE(window->detail->gameObject().activeSelf());
    window->ClickOnItem(window->storeResp->items[1]);
    EXPECT_TRUE(window->detail->gameObject().activeSelf());
    // The total is the unit price times the count on offer, 10 * 2 = 20.
    EXPECT_EQ(StoreLabelText(window->detail->totalLabel), "20");
}

TEST_F(StoreWindowTest, BuyingChecksTheTabsBalanceReportsAndFollowsTheStatus)
{
    storeZevUIManager* window = OpenStore();
    ASSERT_NE(window, nullptr);
    AnswerOffer(Offer("yuanbao", {Good(7, "item_cailiao_1", 100, 3)}));
    const Ref<StoreItem> good = window->storeResp->items[0];

    Player().gold = 299; // the cost is 300
    window->ClickOnItem(good);
    window->OnconfirmBuyBtnZevClick(Variant());
    EXPECT_EQ(warnings.size(), 1u);
    // rfind from position 0 is a prefix test, so the rest of the warning text is left open.
    EXPECT_EQ(warnings[0].rfind("store_buy_error/", 0), 0u);
    EXPECT_EQ(server->Count("buyStoreItem"), 0);
    EXPECT_TRUE(BridgeRecorder::CallsOf("consume").empty());

    Player().gold = 500;
    // Status 0 shows the received goods and needs no reload, status 2 raises a toast and loads the
    // list again, and status 5 does neither. The detail panel closes in all three cases.
    const struct
    {
        int32_t status;
        int received;
        int reloads;
        const char* toast;
    } cases[] = {{0, 1, 0, ""}, {2, 0, 1, "store_buy_error1"}, {5, 0, 0, ""}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.status);
        received.clear();
        toasts.clear();
        BridgeRecorder::Clear();
        window->ClickOnItem(good);
        window->OnconfirmBuyBtnZevClick(Variant());
        EXPECT_TRUE(BridgeRecorder::CallsOf("consume").empty()) << "nothing is spent before the server answers";
        ASSERT_NE(Request<StoreBuyItemReq>("buyStoreItem"), nullptr);
        EXPECT_EQ(Request<StoreBuyItemReq>("buyStoreItem")->id, 7);
        // Counted after the purchase went out but before it is answered, so the difference below
        // holds only reloads caused by the reply.
        const int before = server->Count("InitStore");
        auto reply = MakeRef<StoreBuyItemResp>();
        reply->status = c.status;
        reply->storeResp = Offer("yuanbao", {Good(7, "item_cailiao_1", 100, 3)});
        if (c.status == 0)
        {
            // The reply carries a copy of the player with the gold left after the purchase: 500 -
            // 300 = 200. The consume call must report that balance, so the reply has to be taken
            // over before the spend is reported.
            reply->playerInfo = MakeRef<ZevPlayerInfo>(Player());
            reply->playerInfo->gold = 200;
        }
        Answer<StoreBuyItemResp>("buyStoreItem", reply);
        // Only the granted purchase spent its gold, reported with the gold it left; a refusal reports nothing.
        const auto consume = BridgeRecorder::CallsOf("consume");
        ASSERT_EQ(consume.size(), c.status == 0 ? 1u : 0u);
        if (c.status == 0)
        {
            EXPECT_EQ(consume[0].args[5], Variant(int32_t{300}));
            EXPECT_EQ(consume[0].args[6], Variant("BuyStoreItem_7"));
            EXPECT_EQ(consume[0].args[7], Variant(int32_t{200}));
            // The granted purchase left 200 gold, too little for the 300 the next case has to pay.
            Player().gold = 500;
        }
        EXPECT_FALSE(window->detail->gameObject().activeSelf());
        EXPECT_EQ(static_cast<int>(received.size()), c.received);
        EXPECT_EQ(server->Count("InitStore") - before, c.reloads);
        EXPECT_EQ(toasts,
                  std::string(c.toast).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
        // The reload is still waiting for its offer; answering it here lets the next case start
        // from a loaded tab.
        if (c.reloads)
            AnswerOffer(Offer("yuanbao", {good}));
    }
}

TEST_F(StoreWindowTest, OnAnotherTabAPurchaseReportsNoGoldSpend)
{
    Rules().unlockMeleeLevel = 1;
    // The cost is 10 * 5 = 50, exactly the "jf" balance, so a balance that just covers the cost is
    // enough.
    Player().jf = 50;
    Player().gold = 0; // the tab's own balance counts, not gold
    storeZevUIManager* window = OpenStore("jf");
    ASSERT_NE(window, nullptr);
    // The good itself still says "yuanbao" in its typeId, so a purchase that passes with no gold
    // shows that the tab picks the balance.
    AnswerOffer(Offer("jf", {Good(3, "item_cailiao_1", 10, 5)}));
    window->ClickOnItem(window->storeResp->items[0]);
    window->OnconfirmBuyBtnZevClick(Variant());
    EXPECT_TRUE(warnings.empty());
    EXPECT_NE(Request<StoreBuyItemReq>("buyStoreItem"), nullptr);
    EXPECT_TRUE(BridgeRecorder::CallsOf("consume").empty());
}

TEST_F(StoreWindowTest, TheNextRefreshReadsTodayOrTomorrowAndAZeroTimeReloadsUntilTheTabChanges)
{
    // A negative time marks a refresh that has passed. The first entry is skipped for that reason,
    // and the second, 2000 ms ahead, is the one announced for today.
    auto first = RefreshAt("yuanbao", -5, "9:00");
    auto second = RefreshAt("yuanbao", 2000, "21:00");
    facade->State().wuJCache->ZevUpdateStoreRefreshItems(List<Ref<StoreRefreshItem>>{first, second});
    storeZevUIManager* window = OpenStore();
    ASSERT_NE(window, nullptr);
    AnswerOffer(Offer("yuanbao", {}));
    EXPECT_EQ(StoreLabelText(window->nextRefreshLabel), "today21:00");
    // Now both entries have passed, so the label falls back to the first one and announces it for
    // tomorrow. The window's list holds the same entry object, so changing it here is enough
    // before initList reads it again.
    second->time = -1;
    window->initList();
    EXPECT_EQ(StoreLabelText(window->nextRefreshLabel), "tomorrow9:00");

    // The routine watches the second entry: at zero it asks for the list again.
    second->time = 0;
    const int before = server->Count("InitStore");
    // A step of slightly more than a second gives the watching routine time to look at the entry;
    // the frames after it let the request go out.
    engine.Step(1.1f);
    StepFrames(2);
    EXPECT_EQ(server->Count("InitStore"), before + 1);
    AnswerOffer(Offer("yuanbao", {}));

    // A tab change stops the watch of the old tab.
    second->time = 1000;
    window->OnPageChanged(Text("jjc"));
    AnswerOffer(Offer("jjc", {}));
    second->time = 0;
    // Counted after the new tab's own load, so any further InitStore request would come from the
    // old tab's watch.
    const int after = server->Count("InitStore");
    engine.Step(1.1f);
    StepFrames(2);
    EXPECT_EQ(server->Count("InitStore"), after);
}

TEST_F(StoreWindowTest, SellableItemsOpenTheSellPanelAndTheirTotalIsSummedInSixtyFourBits)
{
    // Only the first item should be offered for sale: the second has a count of 0, and the third
    // is not a sellable item although nine are held.
    for (const auto& [id, count, price] : std::vector<std::tuple<const char*, int32_t, int32_t>>{
             {"item_xiaohao_huanqian1", 3, 1000000000}, {"item_xiaohao_huanqian2", 0, 5}, {"item_cailiao_1", 9, 9}})
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(id);
        item->count = count;
        item->price = price;
        ZevUpdatePackageItem(*facade, item);
    }
    storeZevUIManager* window = OpenStore();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->sellItems.Count(), 1u);
    // 3 * 1000000000 is above 2147483647, the largest 32-bit value, so a total kept in int32_t
    // could not show this number.
    EXPECT_EQ(StoreLabelText(window->sellTotalLabel), "3000000000");
    EXPECT_TRUE(window->sellPanel->gameObject().activeSelf());
    AnswerOffer(Offer("yuanbao", {}));
    window->OnSellBtnZevClick(Variant());
    const auto* req = Request<ZevPackageSellItems>("sellItems");
    ASSERT_NE(req, nullptr);
    ASSERT_EQ(req->itemIds.Count(), 1u);
    EXPECT_EQ(req->itemIds[0], Text("item_xiaohao_huanqian1"));
    auto reply = MakeRef<ZevPackageResp>();
    reply->success = true;
    auto sold = MakeRef<ZevPackageItemInfo>();
    // The count is left at its default, and with this item used up nothing sellable remains, which
    // is why the panel hides.
    sold->itemId = Text("item_xiaohao_huanqian1"); // none left
    reply->items.Add(sold);
    Answer<ZevPackageResp>("sellItems", reply);
    EXPECT_FALSE(window->sellPanel->gameObject().activeSelf());
}

TEST_F(StoreWindowTest, TheDetailShowsAGeneralsFourSkillsAndAFightSoulsValuesFromItsTable)
{
    Localization::SetLanguageSource(
        [](std::string_view) -> std::optional<std::vector<uint8_t>>
        {
            // The first line nests the second: {1} takes the finished "attack 20 and 5", {2} the
            // feed value 50, and {0} is filled with nothing, which leaves the bare brackets in the
            // expected text.
            const std::string_view text = "storefightsouldesp = [{0}]{1};feed {2}\n"
                                          "fightSoulValTitle_1_1 = attack {0} and {1}\n";
            return std::vector<uint8_t>(text.begin(), text.end());
        });
    Localization::instance()->LoadLanguage(Text("en"));
    storeZevUIManager* window = OpenStore();
    ASSERT_NE(window, nullptr);
    AnswerOffer(Offer("yuanbao", {Good(1, "wujiang_zhaoyun", 10, 1), Good(2, "soul_wujiang_zhaoyun", 10, 5),
                                  Good(3, "item_cailiao_1", 10, 2), Good(4, "fightsoul_1_1_1", 10, 1)}));
    ZevStoreDetailProp* detail = window->detail.Get();
    ASSERT_NE(detail, nullptr);
    // A missing object yields -1, which matches none of the expected positions, so it fails the
    // check instead of crashing the test.
    const auto x = [](const Handle<GameObject>& o) { return o ? o->transform().localPosition().x : -1.f; };
    const std::vector<std::string> zhaoyun = {"七进七出", "龙胆", "银枪", "常胜"};
    // A general and a general's soul push the content left to -50 and the close button out to 330,
    // making room for the skill panel. Other goods use 30 and 145. The goods with skills come
    // first, so the later cases also prove that the layout moves back and the panel is hidden
    // again.
    const struct
    {
        std::size_t good;
        float content, close;
        bool skills;
    } cases[] = {{0, -50, 330, true}, {1, -50, 330, true}, {2, 30, 145, false}, {3, 30, 145, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.good);
        window->ClickOnItem(window->storeResp->items[c.good]);
        ASSERT_TRUE(detail->gameObject().activeSelf());
        EXPECT_EQ(x(detail->content), c.content);
        EXPECT_EQ(x(detail->closeBtn), c.close);
        EXPECT_EQ(x(detail->skillPanel), 193.f);
        EXPECT_EQ(detail->skillPanel->activeSelf(), c.skills);
        // Goods without skills leave the panel open, so the fight soul is bound over the previous
        // good, and its description is still there to be read after the loop.
        if (!c.skills)
            continue;
        for (std::size_t i = 0; i < detail->skills.size(); ++i)
        {
            ZevSummonSkillProp* cell = detail->skills[i].Get();
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(StoreLabelText(cell->lbName), zhaoyun[i]);
        }
        window->OnDetailCloseZevClick(Variant());
    }
    // The fight soul's values and feed value come from row "1_1_1" of table "fightsoul".
    EXPECT_EQ(StoreLabelText(detail->descLabel), "[]attack 20 and 5;feed 50");
}

// Two lines of four in view: the store's grid fills its short page, the king store's leaves it short.
TEST_F(StoreWindowTest, TheKingStoreListBuildsItsOwnCellsAndLeavesAShortLastRowShort)
{
    struct Case
    {
        bool king;
        size_t cells;
        const char* cellTemplate;
    };
    for (const Case& c : {Case{true, 5, "ui_win_wzstore_content"}, Case{false, 8, "ui_item_store"}})
    {
        SCOPED_TRACE(c.cellTemplate);
        bool cached = false;
        cache->CacheAssets(false, "test", nullptr, [&cached] { cached = true; }, {c.cellTemplate});
        // The list is built only after the cell template has been cached; the frame bound keeps a
        // template that never loads from hanging the test.
        ASSERT_TRUE(engine.RunUntil([&cached] { return cached; }, DefaultFrameBound));
        GameObject& host = engine.CreateObject("goods");
        // With cells of 220 by 200 the view holds 880 / 220 = 4 columns and 400 / 200 = 2 lines,
        // so a full page is eight cells.
        host.AddComponent<ui::Panel>().clipSize = {880, 400};
        host.AddComponent<ui::ScrollView>();
        GameObject& gridObject = engine.CreateObject("grid");
        gridObject.transform().SetParent(&host.transform(), false);
        auto& grid = gridObject.AddComponent<ui::Grid>();
        grid.maxPerLine = 4;
        grid.cellWidth = 220;
        grid.cellHeight = 200;
        // The two list types are siblings, so one branch is cast to their common base to give the
        // conditional a single type.
        ZevListBase<Ref<StoreItem>>& list =
            c.king ? static_cast<ZevListBase<Ref<StoreItem>>&>(host.AddComponent<ZevWangZheStoreItemList>())
                   : host.AddComponent<ZevStoreItemList>();
        EXPECT_EQ(list.TemplateName().str(), c.cellTemplate);
        auto goods = List<Ref<StoreItem>>::New();
        for (int32_t id = 1; id <= 5; ++id)
            goods.Add(Good(id, "item_cailiao_1", 10 * id, 1));
        // Taken before UpdateList, while index 4 is still the last entry: good 5, priced 10 * 5 =
        // 50.
        const Ref<StoreItem> last = goods[4];
        list.UpdateList(goods, 0);
        StepFrames(2);
        // The padding goes into the list passed in, so the caller's own count grows from 5 to 8
        // for the store grid and stays at 5 for the king store.
        EXPECT_EQ(goods.Count(), c.cells);
        EXPECT_EQ(list.items.size(), c.cells);
        GameObject* row = list.ZevFindObjOfVal(last).Get();
        ASSERT_NE(row, nullptr);
        const auto* cell = row->GetComponent<ZevStoreItemProp>();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(StoreLabelText(cell->priceLabel), "50");
        // Destroying the host takes the grid below it along, so the second case starts without the
        // first one's cells.
        engine.world().Destroy(host);
    }
}
} // namespace zev::testing
