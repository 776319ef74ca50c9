// The rob records window from its packed templates: the ten records it asks for and every one the server
// sends, a held and a lost row, the revenge's checks, its silver report and search, and the search window it
// opens for the robber.

#include "api/zev_http_wrapper.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "nationwar/escort/hubaorobrecord_zev_ui_manager.h"
#include "nationwar/escort/hubaosearch_zev_ui_manager.h"
#include "nationwar/escort/robbery_testing.h"
#include "nationwar/escort/zev_hu_bao_rob_record_item.h"
#include "nationwar/escort/zev_hu_bao_rob_record_list.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Records = hubaorobrecordZevUIManager;
using Row = ZevHuBaoRobRecordItem;

// Opens the records window against the fake server of the base fixture; alerts, toasts and price
// prompts are collected there for the tests to compare.
class HuBaoRobRecordTest : public RobberyTest
{
protected:
    // Level 41, value 77 and gold 9 are fixed so that the row tests can expect exact texts such as
    // "Lv.41". The nickname is derived from the id, which keeps the two apart in the checks.
    static Ref<ZevRobRecord> Record(const char* robber, bool held, int32_t type, int32_t grade, bool revenged = false)
    {
        auto r = MakeRef<ZevRobRecord>();
        r->playerId = Text(robber);
        r->nickName = Text(std::string("nick_") + robber);
        r->isWin = held;
        r->time = Text("05-01 10:00");
        r->level = 41;
        r->type = type;
        r->grade = grade;
        r->val = 77;
        r->gold = 9;
        r->revenged = revenged;
        return r;
    }

    // Opens the window, waits for its request, answers with the given records and returns the
    // window. It gives null if no request arrives within the frame bound, so tests assert on the
    // result before using it.
    Records* OpenRecords(const std::vector<Ref<ZevRobRecord>>& records)
    {
        controller->ShowWindow(Current(), Text("ui_win_hubaorobrecord"), UIManager::Pars::New(), false, nullptr);
        (void)engine.RunUntil([this] { return server->Open("GetRobRecords") != nullptr; }, DefaultFrameBound);
        const auto* ask = Request<ZevRobRecordReq>("GetRobRecords");
        if (!ask)
            return nullptr;
        // Kept before the reply goes out, so a test can compare the count requested with the count
        // delivered.
        asked = ask->count;
        auto reply = MakeRef<ZevRobRecordResp>();
        for (const auto& r : records)
            reply->robRecords.Add(r);
        server->Reply<ZevRobRecordResp>("GetRobRecords", reply);
        Settle();
        return Window<Records>("ui_win_hubaorobrecord");
    }

    /// The rows shown, in list order.
    std::vector<Row*> Rows(const Records& w) const
    {
        // Inactive objects are left out, so the size is the number of rows on screen, not the
        // number of items the list holds.
        std::vector<Row*> rows;
        if (const ZevHuBaoRobRecordList* list = w.recordList.Get())
            for (const Handle<GameObject>& o : list->ZevItems())
                if (o && o->activeSelf())
                    if (Row* row = o->GetComponent<Row>())
                        rows.push_back(row);
        return rows;
    }

    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    static std::string SpriteOf(const Handle<ui::Sprite>& sprite) { return sprite ? sprite->spriteName : "<none>"; }

    int32_t asked = 0;
};

TEST_F(HuBaoRobRecordTest, AsksForTenAndShowsEveryRecordTheServerSends)
{
    // Twelve records answer a request for ten, which shows that the window does not cut the reply
    // down to the number it asked for. The check is on the list's data, not on visible rows, since
    // not all twelve need be on screen.
    std::vector<Ref<ZevRobRecord>> many;
    for (int i = 0; i < 12; ++i)
        many.push_back(Record(("r" + std::to_string(i)).c_str(), i % 2 == 0, 0, 2));
    Records* w = OpenRecords(many);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(asked, 10);
    ASSERT_TRUE(w->robRecordResp);
    EXPECT_EQ(w->robRecordResp->robRecords.Count(), 12u);
    ASSERT_TRUE(w->recordList);
    ASSERT_TRUE(w->recordList->dataValues);
    EXPECT_EQ(w->recordList->dataValues.Count(), 12u);
}

TEST_F(HuBaoRobRecordTest, AHeldRowShowsTheWinAndLeavesTheLossWidgetsAlone)
{
    // The record carries 77 and 9 even though it was held. The empty texts expected below
    // therefore show that the row ignores these values, not that they were absent. The last
    // argument marks the revenge as taken, which hides its button.
    Records* w = OpenRecords({Record("r1", true, 0, 2, true)});
    ASSERT_NE(w, nullptr);
    const auto rows = Rows(*w);
    ASSERT_EQ(rows.size(), 1u);
    const Row& row = *rows[0];
    EXPECT_EQ(TextOf(row.battleResult), "held");
    EXPECT_TRUE(Shown(row.winObj));
    EXPECT_FALSE(Shown(row.loseObj));
    EXPECT_EQ(TextOf(row.val), "");
    EXPECT_EQ(TextOf(row.gold), "");
    EXPECT_EQ(SpriteOf(row.valIcon), "");
    EXPECT_EQ(TextOf(row.nickName), "nick_r1");
    EXPECT_EQ(TextOf(row.level), "Lv.41");
    EXPECT_EQ(TextOf(row.desp), "05-01 10:00: robbed your big silver");
    EXPECT_FALSE(Shown(row.revengeObj)) << "revenge already taken";
}

TEST_F(HuBaoRobRecordTest, ALostRowShowsTheLossInTheCurrencyOfTheConvoyType)
{
    const struct
    {
        // Each case pairs a convoy type with the currency icon its loss must show.
        int32_t type;
        const char* icon;
    } cases[] = {{0, "ui_main_yinbi"}, {1, "ui_com_jingyanyaoshui1"}, {7, "ui_com_cailiao77"}};
    std::vector<Ref<ZevRobRecord>> records;
    // All the records share one robber id, because this test tells the rows apart by position:
    // rows[i] belongs to cases[i].
    for (const auto& c : cases)
        records.push_back(Record("r", false, c.type, 0));
    Records* w = OpenRecords(records);
    ASSERT_NE(w, nullptr);
    const auto rows = Rows(*w);
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(cases[i].type);
        EXPECT_EQ(TextOf(rows[i]->battleResult), "lost");
        EXPECT_FALSE(Shown(rows[i]->winObj));
        EXPECT_TRUE(Shown(rows[i]->loseObj));
        EXPECT_EQ(TextOf(rows[i]->val), "77");
        EXPECT_EQ(TextOf(rows[i]->gold), "9");
        EXPECT_EQ(SpriteOf(rows[i]->valIcon), cases[i].icon);
        EXPECT_TRUE(Shown(rows[i]->revengeObj));
    }
}

TEST_F(HuBaoRobRecordTest, AnOutcomeTextWithoutItsSeparatorServesForBothAndIsReportedOnce)
{
    // First the normal form: the text is split at the underscore into the held part and the lost
    // part.
    EXPECT_EQ(Row::SplitResults("held_lost"), (std::vector<std::string>{"held", "lost"}));
    // The replacement language has a single outcome text without an underscore. It is loaded
    // before the window opens, so the rows are built from it.
    Localization::SetLanguageSource(
        [](std::string_view) -> std::optional<std::vector<uint8_t>>
        {
            const std::string text = "PVP_resultBattle = win\n";
            return std::vector<uint8_t>(text.begin(), text.end());
        });
    Localization::instance()->LoadLanguage(Text("en"));
    // Starts after the language is loaded, so messages from loading are not captured.
    LogCapture log;
    Records* w = OpenRecords({Record("r1", true, 0, 2), Record("r2", false, 1, 0)});
    ASSERT_NE(w, nullptr);
    const auto rows = Rows(*w);
    ASSERT_EQ(rows.size(), 2u);
    // One held and one lost record show the same word, since there is no second part to choose.
    EXPECT_EQ(TextOf(rows[0]->battleResult), "win");
    EXPECT_EQ(TextOf(rows[1]->battleResult), "win");
    int warned = 0;
    for (const auto& [type, line] : log.entries)
        warned += line.find("outcome text") != std::string::npos ? 1 : 0;
    // Two rows use the faulty text but one warning is expected, so the report must not be repeated
    // per row.
    EXPECT_EQ(warned, 1);
}

TEST_F(HuBaoRobRecordTest, RevengeChecksSilverBeforePowerAndSendsNothingWhenEitherIsShort)
{
    const struct
    {
        const char* name;
        int64_t silver;
        int32_t power;
        std::vector<std::string> alerts;
        std::vector<std::string> toasts;
    } cases[] = {
        {"little silver, no power", 10, 0, {"buy/more silver?"}, {}},
        {"silver, no power", 5000, 0, {}, {"no robbing power"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The lists belong to the fixture and outlive a loop pass, so the messages of the previous
        // case must be removed.
        alerts.clear();
        toasts.clear();
        Records* w = OpenRecords({Record("r1", false, 0, 2)});
        ASSERT_NE(w, nullptr);
        // Set after the window is open, so the checks have to read the player's state at the
        // click.
        Player().silver = c.silver;
        State().robPower = c.power;
        BridgeRecorder::Clear();
        w->OnRevengeZevClick(w->robRecordResp->robRecords[0]);
        Settle();
        EXPECT_EQ(alerts, c.alerts);
        EXPECT_EQ(toasts, c.toasts);
        // The price prompt comes after both checks, so it must not appear in either case.
        EXPECT_TRUE(priceAlerts.empty());
        EXPECT_EQ(server->Open("HuBaoSearch"), nullptr);
        EXPECT_EQ(BridgeRecorder::CallsOf("useItem").size(), 0u);
        // Closes the window so that the next case opens it afresh with its own request.
        w->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

TEST_F(HuBaoRobRecordTest, ARevengeSearchesTheRobberAndOpensTheSearchWindowForHim)
{
    Records* w = OpenRecords({Record("robber9", false, 0, 2)});
    ASSERT_NE(w, nullptr);
    // Drops calls recorded while the window was opening, so the counts below concern the revenge
    // alone.
    BridgeRecorder::Clear();
    w->OnRevengeZevClick(w->robRecordResp->robRecords[0]);
    Settle();
    // The click by itself only asks. The prompt carries the price of 1000, and no search goes out
    // until lastSure confirms it.
    ASSERT_EQ(priceAlerts, std::vector<std::string>{"tip/search the robber?/1000/ui_com_yinbi1/atlas_general"});
    ASSERT_TRUE(lastSure);
    lastSure();
    EXPECT_TRUE(BridgeRecorder::CallsOf("useItem").empty()) << "the silver is reported once the search is taken";
    const auto* ask = Request<ZevHuBaoSearchReq>("HuBaoSearch");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->playerId.str(), "robber9");
    server->Reply<ZevHuBaoSearchResp>("HuBaoSearch", Found("robber9"));
    Settle();
    // Exactly one report, and only after the reply: the same list was empty between the
    // confirmation and the answer.
    EXPECT_EQ(BridgeRecorder::CallsOf("useItem").size(), 1u);
    auto* search = Window<hubaosearchZevUIManager>("ui_win_hubaosearch");
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(controller->currentWindow, "ui_win_hubaosearch");
    EXPECT_EQ(search->backLevel, 3);
    EXPECT_EQ(search->robPlayerId.str(), "robber9");
    // Compares addresses, so the search window must hold the very state object the fixture uses
    // and not an equal copy.
    EXPECT_EQ(search->hubaoResp.get(), &State());
    ASSERT_TRUE(search->myResp);
    EXPECT_EQ(search->myResp->oppInfo->playerID.str(), "robber9");
}

TEST_F(HuBaoRobRecordTest, ARevengeThatFindsNobodySaysSoAndOpensNothing)
{
    Records* w = OpenRecords({Record("robber9", false, 0, 2)});
    ASSERT_NE(w, nullptr);
    BridgeRecorder::Clear();
    w->OnRevengeZevClick(w->robRecordResp->robRecords[0]);
    Settle();
    ASSERT_TRUE(lastSure);
    lastSure();
    // A default response with no opponent filled in stands for a search without a result.
    server->Reply<ZevHuBaoSearchResp>("HuBaoSearch", MakeRef<ZevHuBaoSearchResp>());
    Settle();
    EXPECT_EQ(toasts, std::vector<std::string>{"nobody found"});
    // An unsuccessful search must not report silver as spent, even though the player confirmed the
    // price.
    EXPECT_TRUE(BridgeRecorder::CallsOf("useItem").empty());
    EXPECT_EQ(controller->currentWindow, "ui_win_hubaorobrecord");
}
} // namespace
} // namespace zev::testing
