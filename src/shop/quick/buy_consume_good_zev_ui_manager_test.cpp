/*
 * Drives the consumables dialog through its click handlers and checks its labels, its alerts, the
 * requests it sends and the spends it reports. The fixture prices a single item and replaces the
 * script host, so the dialog can be opened for an item id or for a script table. A purchase runs
 * in stages: buy button, confirm alert, the alert's "sure" callback in lastSure, then a server
 * request or the script's own function. The tests look at the recorders between these stages, so a
 * request or spend that comes too early fails.
 */
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/sys_info.h"
#include "shop/quick/buy_consume_good_zev_ui_manager.h"
#include "shop/quick/quick_testing.h"
#include "ui/script_values.h"
#include "ui/ui_event.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
std::string BuyConsumeGoodLabelText(const Handle<ui::Label>& label)
{
    return label ? label->text() : std::string("<none>");
}

/// A stand-in script host: a "table" is a shared map of fields, a "function" a shared recorder.
using FakeTable = std::map<std::string, Variant>;
// Keeps one number per call, in call order, so a test can check both how often the script was
// called and with which count.
struct FakeFunction
{
    std::vector<int32_t> calls;
};

// The script hooks are static and shared by the whole test program, so they are installed for each
// test and cleared after it.
class BuyConsumeGoodTest : public QuickBuyTest
{
protected:
    void SetUp() override
    {
        QuickBuyTest::SetUp();
        // This is the only price row: 4 gold each, 50 at most. The totals expected below follow
        // from it, such as 12 * 4 = 48, and an id other than this one has no price.
        auto info = MakeRef<BuyConsumeGoodInfo>();
        info->itemId = Text("item_xiaohao_saodangling");
        info->itemPrice = 4;
        info->itemMaxBuyCount = 50;
        Rules().consumeGoodInfos = List<Ref<BuyConsumeGoodInfo>>{info};
        // A value is a table or a function purely by the shared type it holds, so plain strings,
        // numbers and empty values are neither.
        ScriptValueHooks::isTable = [](const Variant& v) { return v.AsShared<FakeTable>() != nullptr; };
        ScriptValueHooks::isFunction = [](const Variant& v) { return v.AsShared<FakeFunction>() != nullptr; };
        ScriptValueHooks::field = [](const Variant& table, const std::string& key)
        {
            const auto fields = table.AsShared<FakeTable>();
            // The default iterator only fills the branch without a table. The return tests fields
            // first, so that iterator is never compared or read. A key that is not in the table
            // gives an empty Variant.
            const auto found = fields ? fields->find(key) : FakeTable::iterator();
            return fields && found != fields->end() ? found->second : Variant();
        };
        ScriptValueHooks::call = [](const Variant& f, const VariantList& args)
        {
            // Only the first argument is recorded, as a number. A call without arguments is stored
            // as -1, which no count expected in these tests equals.
            if (const auto function = f.AsShared<FakeFunction>())
                function->calls.push_back(args.empty() ? -1 : args[0].AsInt());
        };
    }

    void TearDown() override
    {
        ScriptValueHooks::Clear();
        QuickBuyTest::TearDown();
    }

    buyConsumeGoodZevUIManager* OpenFor(const char* itemId, std::function<void()> onUpdate = nullptr)
    {
        // The dialog reads its parameters by position, so the refresh action is added first even
        // when it is null; leaving it out would move the item id into its place.
        auto pars = UIManager::Pars::New();
        pars.Add(ActionPar(std::move(onUpdate)));
        pars.Add(Variant(itemId));
        return Open<buyConsumeGoodZevUIManager>("ui_win_buyConsumeGood", pars);
    }

    buyConsumeGoodZevUIManager* OpenScripted(FakeTable fields)
    {
        // One table as the sole parameter opens the dialog in script mode. The fields move into a
        // shared map, which the Variant keeps alive after this method returns.
        auto pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(std::make_shared<FakeTable>(std::move(fields))));
        return Open<buyConsumeGoodZevUIManager>("ui_win_buyConsumeGood", pars);
    }

    // Joins the count and total labels so one comparison covers both: 12 of at most 50 at 4 gold
    // each reads "12/50 48".
    static std::string Shown(const buyConsumeGoodZevUIManager& d)
    {
        return BuyConsumeGoodLabelText(d.countLabel) + " " + BuyConsumeGoodLabelText(d.totalLabel);
    }
};
} // namespace

TEST_F(BuyConsumeGoodTest, TheKeypadAppendsDigitsCapsAtTheMaximumAndDeletes)
{
    auto* dialog = OpenFor("item_xiaohao_saodangling");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(*dialog), "1/50 4");
    // Each step goes on from the count the one before left. From 1, "2" gives 12; "3" would give
    // 123 and is capped at 50; deleting gives 5, then 0; "7" on 0 gives 7. "close" is neither a
    // digit nor "cehui", so the count stays.
    const struct
    {
        const char* key;
        const char* shown;
    } steps[] = {
        {"2", "12/50 48"},   {"3", "50/50 200"}, {"cehui", "5/50 20"},
        {"cehui", "0/50 0"}, {"7", "7/50 28"},   {"close", "7/50 28"},
    };
    for (const auto& s : steps)
    {
        SCOPED_TRACE(s.key);
        dialog->OnKeyZevClick(Text(s.key));
        EXPECT_EQ(Shown(*dialog), s.shown);
    }
    ASSERT_TRUE(dialog->keypad);
    EXPECT_FALSE(dialog->keypad->activeSelf());
}

TEST_F(BuyConsumeGoodTest, TheKeypadKeysOfTheTemplateReachTheDialog)
{
    auto* dialog = OpenFor("item_xiaohao_saodangling");
    ASSERT_NE(dialog, nullptr);
    dialog->onBuyCountZevClick(Variant());
    ASSERT_TRUE(dialog->keypad);
    EXPECT_TRUE(dialog->keypad->activeSelf());
    // Clicks the key object in the template and does not call OnKeyZevClick, so this also covers
    // the wrapper on the key and the use of its object name as the key. The start count 1 followed
    // by 3 makes 13, and 13 * 4 = 52.
    Transform* key = dialog->keypad->transform().Find("3");
    ASSERT_NE(key, nullptr);
    auto* click = key->gameObject().GetComponent<OnClickWrapper>();
    ASSERT_NE(click, nullptr);
    ASSERT_TRUE(click->onClick);
    click->onClick(Handle<GameObject>(key->gameObject()));
    EXPECT_EQ(Shown(*dialog), "13/50 52");
}

TEST_F(BuyConsumeGoodTest, CountButtonsStayWithinOneAndTheMaximum)
{
    auto* dialog = OpenFor("item_xiaohao_saodangling");
    ASSERT_NE(dialog, nullptr);
    // The minus button stops at 1, while deleting on the keypad can go down to 0.
    dialog->OnReduceZevClick(Variant());
    EXPECT_EQ(Shown(*dialog), "1/50 4");
    // Plus at the maximum changes nothing, so the next minus gives 49 and not 50.
    dialog->OnMaxNumZevClick(Variant());
    dialog->OnAddZevClick(Variant());
    EXPECT_EQ(Shown(*dialog), "50/50 200");
    dialog->OnReduceZevClick(Variant());
    EXPECT_EQ(Shown(*dialog), "49/50 196");
}

TEST_F(BuyConsumeGoodTest, ACountOfZeroBuysNothing)
{
    auto* dialog = OpenFor("item_xiaohao_saodangling");
    ASSERT_NE(dialog, nullptr);
    // Deleting the only digit leaves 0, and buying then stops before the confirm alert. One plus
    // brings the count back to 1, so the single alert at the end belongs to the second press.
    dialog->OnKeyZevClick(Text("cehui"));
    dialog->OnBuyBtnZevClick(Variant());
    EXPECT_TRUE(alerts.empty());
    dialog->OnAddZevClick(Variant());
    dialog->OnBuyBtnZevClick(Variant());
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(BuyConsumeGoodTest, AnItemWithoutAPriceRowIsNotForSale)
{
    auto* dialog = OpenFor("inherite_stone");
    ASSERT_NE(dialog, nullptr);
    // Without a price row the maximum is 0 while the count keeps its start value of 1, hence
    // "1/0".
    EXPECT_EQ(BuyConsumeGoodLabelText(dialog->countLabel), "1/0");
    EXPECT_EQ(BuyConsumeGoodLabelText(dialog->nameLabel), "");
    ASSERT_TRUE(dialog->icon);
    EXPECT_FALSE(dialog->icon->gameObject().activeSelf());
    const auto* look = dialog->buyBtn ? dialog->buyBtn->GetComponent<ui::Sprite>() : nullptr;
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->spriteName, "ui_com_anniu2");
    // The handler is called directly, so the refusal has to come from the dialog's own check and
    // not from the look of the button.
    dialog->OnBuyBtnZevClick(Variant());
    EXPECT_TRUE(alerts.empty());
}

TEST_F(BuyConsumeGoodTest, TheConfirmedBuySendsAndAGrantReportsTheSpendAndShowsTheItems)
{
    int updates = 0;
    auto* dialog = OpenFor("item_xiaohao_saodangling", [&updates] { ++updates; });
    ASSERT_NE(dialog, nullptr);
    // Appending 2 to the start count gives 12, so the alert must name 12 * 4 = 48 gold.
    dialog->OnKeyZevClick(Text("2"));
    dialog->OnBuyBtnZevClick(Variant());
    ASSERT_EQ(alerts, std::vector<std::string>{"tip/confirmbuyConsume/48/ui_com_yuanbao"});
    EXPECT_EQ(server->Open("BuyConsumeGood"), nullptr); // nothing before "sure"
    ASSERT_TRUE(lastSure);
    lastSure();
    const auto* sent = Request<BuyConsumeGoodReq>("BuyConsumeGood");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->count, 12);
    EXPECT_EQ(sent->itemName, "item_xiaohao_saodangling");
    EXPECT_TRUE(BridgeRecorder::CallsOf("consume").empty()) << "nothing is spent before the server answers";
    auto reply = MakeRef<BuyConsumeGoodResp>();
    reply->success = true;
    // The reply carries a copy of the player record with its own gold, and the spend report must
    // show that balance.
    reply->playerInfo = MakeRef<ZevPlayerInfo>(Player());
    reply->playerInfo->gold = 452;
    reply->item = MakeRef<ZevPackageItemInfo>();
    reply->item->itemId = Text("item_xiaohao_saodangling");
    reply->item->count = 12;
    Answer<BuyConsumeGoodResp>("BuyConsumeGood", reply);
    const auto consume = BridgeRecorder::CallsOf("consume");
    ASSERT_EQ(consume.size(), 1u);
    // The bridge arguments are checked by index: 5 is the gold spent, 6 the name of the spend, 7
    // the gold left.
    EXPECT_EQ(consume[0].args[5], Variant(int32_t{48}));
    EXPECT_EQ(consume[0].args[6], Variant(std::string("BuySaodangling")));
    EXPECT_EQ(consume[0].args[7], Variant(int32_t{452})); // the gold the grant left
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"item_xiaohao_saodangling", 12}}));
    EXPECT_EQ(updates, 1);
    // The dialog stays, its count unchanged.
    EXPECT_EQ(Shown(*dialog), "12/50 48");
}

TEST_F(BuyConsumeGoodTest, ShortGoldNeitherConfirmsNorReports)
{
    // One gold short of a single item, so even the lowest count cannot be paid for.
    Player().gold = 3;
    auto* dialog = OpenFor("item_xiaohao_saodangling");
    ASSERT_NE(dialog, nullptr);
    dialog->OnBuyBtnZevClick(Variant());
    EXPECT_TRUE(BridgeRecorder::CallsOf("consume").empty());
    EXPECT_EQ(server->Open("BuyConsumeGood"), nullptr);
    // Other alerts may appear here; only the confirm question must not.
    for (const auto& a : alerts)
        EXPECT_EQ(a.find("confirmbuyConsume"), std::string::npos);
}

TEST_F(BuyConsumeGoodTest, AScriptTableBuysThroughItsFunctionAndItsSpendIsReportedOnceThePurchaseTookTheGold)
{
    struct Case
    {
        const char* name;
        int32_t goldTaken; ///< what the script's purchase took, as its reply left the player record
        bool reported;
    };
    const Case cases[] = {
        {"a granted purchase", 90, true},
        {"a refused purchase", 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both cases run in one fixture, so the recorder and the gold start afresh in each round.
        BridgeRecorder::Clear();
        Player().gold = 500;
        const auto function = std::make_shared<FakeFunction>();
        auto* dialog = OpenScripted({{"itemname", Variant("item_trader")},
                                     {"maxnum", Variant(int32_t{9})},
                                     {"price", Variant(int32_t{30})},
                                     {"func", Variant::Shared(function)}});
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->bWanderTrader);
        EXPECT_EQ(Shown(*dialog), "1/9 30");
        // Deleting first makes the count 0, so the 3 stands alone and does not append to 13, which
        // would be capped at 9. The total is 3 * 30 = 90.
        dialog->OnKeyZevClick(Text("cehui"));
        dialog->OnKeyZevClick(Text("3"));
        dialog->OnBuyBtnZevClick(Variant());
        ASSERT_TRUE(lastSure);
        lastSure();
        Settle();
        // After "sure" the window closes and the script gets the count. The dialog sends no
        // request of its own.
        EXPECT_EQ(Window<buyConsumeGoodZevUIManager>("ui_win_buyConsumeGood"), nullptr);
        EXPECT_EQ(function->calls, std::vector<int32_t>{3});
        EXPECT_EQ(server->Open("BuyConsumeGood"), nullptr);
        EXPECT_TRUE(BridgeRecorder::CallsOf("consume").empty()) << "nothing is spent before the script's purchase";
        // Lowering the gold plays the script's purchase: 500 - 90 = 410. The window is already
        // closed, so the report cannot depend on it being open. When nothing is taken the gold
        // stays at 500 and no spend is reported.
        Player().gold -= c.goldTaken;
        Settle();
        const auto consume = BridgeRecorder::CallsOf("consume");
        ASSERT_EQ(consume.size(), c.reported ? 1u : 0u);
        if (c.reported)
        {
            EXPECT_EQ(consume[0].args[5], Variant(int32_t{90}));
            EXPECT_EQ(consume[0].args[6], Variant(std::string("BuySaodangling")));
            EXPECT_EQ(consume[0].args[7], Variant(int32_t{410})); // the gold the purchase left
        }
        alerts.clear();
        // Cleared so that the check of lastSure in the next round cannot pass on this round's
        // callback.
        lastSure = nullptr;
    }
}

TEST_F(BuyConsumeGoodTest, AScriptPriceThatIsNoWholeNumberReadsZeroAndBuysNothing)
{
    const auto function = std::make_shared<FakeFunction>();
    // A numeric string, a fraction and an empty value each read as price 0. The item, maximum and
    // function are valid, so the price alone stops the purchase.
    for (const Variant& price : {Variant("30"), Variant(2.5), Variant()})
    {
        SCOPED_TRACE(price.AsString());
        auto* dialog = OpenScripted({{"itemname", Variant("item_trader")},
                                     {"maxnum", Variant(int32_t{9})},
                                     {"price", price},
                                     {"func", Variant::Shared(function)}});
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->price, 0);
        dialog->OnBuyBtnZevClick(Variant());
        EXPECT_TRUE(alerts.empty());
        // Closes the dialog and lets it settle, so the next price is read by a newly opened one.
        dialog->OnCloseBtnZevClick(Variant());
        Settle();
    }
    EXPECT_TRUE(function->calls.empty());
}
} // namespace zev::testing
