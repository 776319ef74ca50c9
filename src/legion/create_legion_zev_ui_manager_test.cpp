/*
 * Tests the founding window against a recorded server: the checks on name and declaration, the
 * gold check, and what each kind of reply does. The window tests open it above another window,
 * type into its boxes, click the create handler and press the dialog's sure button through
 * lastSure. They then feed in a reply and look at the warnings, toasts, open window and player
 * gold.
 */
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/ui/input.h"
#include "legion/create_legion_zev_ui_manager.h"
#include "legion/legion_testing.h"
#include "legion/zev_legion_flag.h"
#include "protocol/messages/player_info.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Kept outside the fixture because the subscriber is a plain function. It must be zeroed before
// each count, which SetUp and the loop over replies both do.
int CreateLegionRestarts = 0;
void CreateLegionCountRestart(const Variant&)
{
    ++CreateLegionRestarts;
}

class CreateLegionTest : public LegionTest
{
protected:
    void SetUp() override
    {
        LegionTest::SetUp();
        CreateLegionRestarts = 0;
        MsgCenter::instance()->Subscribe(ZevWorkMsg::Notify_RestartLegion, MsgAction(&CreateLegionCountRestart));
    }

    /// Opens the join window's stand-in, then the creation window above it at a price of 200.
    createLegionZevUIManager* OpenCreate()
    {
        // Most replies make the creation window go back two steps, so a window has to lie between
        // it and the home window.
        controller->ShowWindow(Current(), Text("ui_win_a"), {}, false, nullptr);
        Settle();
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant(200));
        pars.Add(Variant());
        return Open<createLegionZevUIManager>("ui_win_createLegion", pars);
    }

    void Type(createLegionZevUIManager& w, const std::string& name, const std::string& declaration)
    {
        w.nameInput->SetValue(name);
        w.decInput->SetValue(declaration);
    }
};
} // namespace

TEST_F(CreateLegionTest, TheNameAndDeclarationAreCheckedInOrder)
{
    const std::string wide = "\xe5\xad\x99"; // one character above 255: width 2
    struct Case
    {
        std::string name;
        std::string declaration;
        const char* refusal;
    };
    // The widths sit on the edges: a wide character plus "a" is 3, eight wide ones are 16 and
    // pass, nine are 18. The names with a tab or space have width 5, so only the blank rule can
    // refuse them. The declarations of 7, 54 and 55 units do the same for the length rule.
    const Case cases[] = {
        {wide + wide, "eight ch", ""},
        {wide + "a", "eight ch", "warning_LegionNameTooShort"},
        {wide + wide + wide + wide + wide + wide + wide + wide, "eight ch", ""},
        {wide + wide + wide + wide + wide + wide + wide + wide + wide, "eight ch", "warning_LegionNameTooLong"},
        {"ab\tcd", "eight ch", "warning_LegionName_no_blank"},
        {"ab cd", "eight ch", "warning_LegionName_no_blank"},
        {"xbadx", "eight ch", "warning_legionName_invalid"},
        {"a,bcd", "eight ch", "warning_legionName_invalid"},
        {"abcd", "seven c", "Legion_decMin"},
        {"abcd", std::string(54, 'd'), ""},
        {"abcd", std::string(55, 'd'), "Legion_decMax"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name + " / " + c.declaration);
        EXPECT_EQ(legion::CreateRefusal(c.name, c.declaration).str(), c.refusal);
    }
}

// Ten gold is short of the price of 200 throughout, but the five-unit declaration must be reported
// first. Once the text passes, the purchase is offered and no request goes out.
TEST_F(CreateLegionTest, ABadDeclarationWithLittleGoldIsRefusedBeforeThePurchaseIsOffered)
{
    createLegionZevUIManager* w = OpenCreate();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->flagName, "ui_skill_sunjian0");
    Player().gold = 10;
    Type(*w, "abcd", "short");
    w->OncreatelegionZevClick(Variant());
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"tip/Legion_decMin"});
    // An alert here would mean the gold was checked before the texts.
    EXPECT_TRUE(alerts.empty());
    Type(*w, "abcd", "long enough words");
    w->OncreatelegionZevClick(Variant());
    EXPECT_EQ(alerts, std::vector<std::string>{"BuyTitle/buy_gold"});
    EXPECT_EQ(server->Count("CreateLegion"), 0);
}

TEST_F(CreateLegionTest, ATakenNameEmptiesTheBoxAndKeepsTheWindow)
{
    createLegionZevUIManager* w = OpenCreate();
    ASSERT_NE(w, nullptr);
    Type(*w, "abcd", "we ride at a bad dawn");
    w->OnSelectFlagZevClick(ZevLegionFlags()[1]);
    w->OncreatelegionZevClick(Variant());
    EXPECT_EQ(alerts, std::vector<std::string>{"tip/Create_hint"});
    ASSERT_TRUE(lastSure);
    // Stands for pressing sure in the confirmation dialog; the request isn't sent before this.
    lastSure();
    const auto* sent = Request<ZevCreateLegionReq>("CreateLegion");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->name, "abcd");
    EXPECT_EQ(sent->flag, "ui_skill_caocao0");
    EXPECT_EQ(sent->decalaration, "we ride at a *** dawn"); // a forbidden word goes out as asterisks of its length
    auto reply = MakeRef<ZevCreateLegionResp>();
    // The window takes this status as a taken name.
    reply->status = 2;
    Answer("CreateLegion", reply);
    Settle();
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"tip/warning_samelegionName"});
    // Comparing pointers shows that the same window stayed open, not that a new one replaced it.
    ASSERT_EQ(Window<createLegionZevUIManager>("ui_win_createLegion"), w);
    EXPECT_EQ(w->nameInput->value(), "");
    EXPECT_EQ(w->decInput->value(), "we ride at a bad dawn");
    EXPECT_EQ(w->flagName, "ui_skill_caocao0");
}

TEST_F(CreateLegionTest, AnAnswerClosesBothWindowsAndAFoundingReentersTheLegion)
{
    struct Case
    {
        int32_t status;
        std::vector<std::string> chats;
        int restarts;
        int32_t gold;
    };
    // Status 0 founds the legion: one chat reset for legion 42, one restart broadcast and 300
    // gold. Status 4 closes the windows too, but resets no chat, broadcasts nothing and leaves the
    // gold at 500.
    const Case cases[] = {
        {0, {"42"}, 1, 300},
        {4, {}, 0, 500},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        createLegionZevUIManager* w = OpenCreate();
        ASSERT_NE(w, nullptr);
        chats.clear();
        CreateLegionRestarts = 0;
        BridgeRecorder::Clear();
        Type(*w, "abcd", "we ride at dawn");
        w->OncreatelegionZevClick(Variant());
        ASSERT_TRUE(lastSure);
        lastSure();
        // Cleared so that the next round's assertion can't pass on this round's dialog.
        lastSure = nullptr;
        alerts.clear();
        auto reply = MakeRef<ZevCreateLegionResp>();
        reply->status = c.status;
        // Both cases get the same legion id and player record, so any difference in the outcome
        // comes from the status alone.
        reply->legionId = 42;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->CopyFrom(facade->ZevPlayerInfo());
        reply->playerInfo->gold = 300;
        Answer("CreateLegion", reply);
        Settle();
        EXPECT_EQ(TakeToasts(), std::vector<std::string>{"createLegionStatus_" + std::to_string(c.status)});
        EXPECT_EQ(controller->currentWindow, "ui_win_home"); // this window and the join window closed
        EXPECT_EQ(chats, c.chats);
        EXPECT_EQ(CreateLegionRestarts, c.restarts);
        EXPECT_EQ(Player().gold, c.gold);
        // The founding leaves 300 gold, while the next case expects to start and end with 500.
        Player().gold = 500;
    }
}
} // namespace zev::testing
