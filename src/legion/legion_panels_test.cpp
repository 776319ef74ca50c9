/*
 * Drives the settings page, the mail page and the declaration window of a legion whose chief is
 * the player, calling their click handlers directly. Each test enters a text or moves an arrow,
 * confirms, and checks either the warning that stopped it or the request that was sent. Answer
 * then delivers a reply, and the test checks that it reaches the window's record or the update
 * callback. SetUp keeps a reference to the record given to the window, so tests can compare the
 * two.
 */
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "legion/legion_common.h"
#include "legion/legion_mail_detail_ui_manager.h"
#include "legion/legion_testing.h"
#include "legion/legion_zev_ui_manager.h"
#include "legion/legiondec_zev_ui_manager.h"
#include "legion/legionset_zev_ui_manager.h"
#include "legion/zev_legion_flag.h"
#include "protocol/messages/shared_records.h"
#include "ui/controls/ui_page_table.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
/// The settings and mail pages of a chief's legion window.
class LegionPanelsTest : public LegionTest
{
protected:
    // Runs the base SetUp first, since opening the window needs its asset mapping and tables. The
    // assertion at the end is fatal, so a test body does not run with a null window.
    void SetUp() override
    {
        LegionTest::SetUp();
        auto init = MakeRef<ZevInitLegionInfo>();
        init->legionInfo = MakeRef<ZevLegionInfo>();
        init->legionInfo->id = 7;
        init->legionInfo->flag = Text("ui_skill_sunjian0");
        init->legionInfo->level = 3;
        init->legionInfo->maxLevel = 10;
        init->legionInfo->needLevel = 1;
        init->legionInfo->declaration = Text("old words");
        init->selfInfo = MakeRef<ZevSelfInfo>();
        init->selfInfo->memberType = Text("Chief");
        init->myInfo = MakeRef<ZevPlayerBaseInfo>();
        init->myInfo->playerName = Text("Cao");
        legion = init->legionInfo;
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(init));
        window = Open<legionZevUIManager>("ui_win_legion", pars);
        ASSERT_NE(window, nullptr);
    }

    // The page is selected before its component is looked up, as page 3 of the table holds the
    // settings and page 4 the mail.
    legionsetZevUIManager* Settings()
    {
        window->pageTable->Check(3, false);
        return window->legionSetObj->GetComponent<legionsetZevUIManager>();
    }

    LegionMailDetailUIManager* Mail()
    {
        window->pageTable->Check(4, false);
        return window->legionMailObj->GetComponent<LegionMailDetailUIManager>();
    }

    static bool Shown(const Handle<GameObject>& object) { return object && object->activeSelf(); }
    static std::string ButtonSprite(const Handle<GameObject>& button)
    {
        const auto* sprite = button ? button->GetComponentInChildren<ui::Sprite>(true) : nullptr;
        return sprite ? sprite->spriteName : std::string();
    }

    legionZevUIManager* window = nullptr;
    // The same object the window was opened with, not a copy.
    Ref<ZevLegionInfo> legion;
};
} // namespace

TEST_F(LegionPanelsTest, AnArrowAtItsBoundStillMarksTheSettingsChangedAndTheSameFlagDoesNot)
{
    legionsetZevUIManager* panel = Settings();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->changed);
    EXPECT_EQ(panel->flagName, "ui_skill_sunjian0");
    EXPECT_FALSE(Shown(panel->condLeft));
    EXPECT_TRUE(Shown(panel->condRight));
    EXPECT_FALSE(Shown(panel->levelLeft)); // level 1: only up
    EXPECT_TRUE(Shown(panel->levelRight));

    const List<Ref<ZevLegionFlag>> flags = ZevLegionFlags();
    // The first flag comes from row 0 of the "skill" table, ui_skill_sunjian0, which the legion
    // already carries; choosing it again is no change.
    panel->OnSelectFlagZevClick(flags[0]);
    EXPECT_FALSE(panel->changed);
    // The left arrow is hidden at 0, but its handler is called all the same: the value stays 0 and
    // the panel still counts as changed.
    panel->OnCondLeftZevClick(); // at 0 already
    EXPECT_TRUE(panel->changed);
    EXPECT_EQ(panel->legionInfo->addLegionCond, 0);
    EXPECT_EQ(ButtonSprite(panel->changeBtn), "ui_com_anniu1");
    EXPECT_EQ(legion->addLegionCond, 0); // the window's record is not the panel's

    // Set on the panel's copy to start one step below the limit: the first click gives 100 and
    // hides the right arrow, the second leaves 100.
    panel->legionInfo->needLevel = 99;
    panel->OnLevelCondRightZevClick();
    EXPECT_EQ(panel->legionInfo->needLevel, 100);
    EXPECT_TRUE(Shown(panel->levelLeft));
    EXPECT_FALSE(Shown(panel->levelRight)); // at the highest level a legion may ask
    panel->OnLevelCondRightZevClick();
    EXPECT_EQ(panel->legionInfo->needLevel, 100);
}

TEST_F(LegionPanelsTest, TheSettingsAreCheckedThenSentAndAnAnswerUpdatesTheWindow)
{
    legionsetZevUIManager* panel = Settings();
    ASSERT_NE(panel, nullptr);
    panel->OnSureBtnZevClick();
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"tip/Legion_noChange"});
    // Moves the condition from 0 to 1. Without a change each confirm below would end at
    // Legion_noChange before the text is checked.
    panel->OnCondRightZevClick();
    struct Case
    {
        std::string declaration;
        const char* warning;
    };
    // Both short texts, of 0 and 7 characters, are refused, and so is one of 55. The text sent
    // further down has 54 and passes.
    const Case cases[] = {
        {"", "tip/Legion_decMin"}, {"seven c", "tip/Legion_decMin"}, {std::string(55, 'w'), "tip/Legion_decMax"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.declaration);
        panel->decInput->SetValue(c.declaration);
        panel->OnSureBtnZevClick();
        EXPECT_EQ(TakeWarnings(), std::vector<std::string>{c.warning});
    }
    EXPECT_EQ(server->Count("legionSet"), 0);

    // "bad" is the one entry of the dirtyWords table. The text goes out with the word masked as
    // ***, its length unchanged.
    panel->decInput->SetValue(std::string(50, 'w') + " bad");
    panel->OnSureBtnZevClick();
    const auto* sent = Request<LegionSetReq>("legionSet");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->armyId, 7);
    EXPECT_EQ(sent->addCond, 1);
    EXPECT_EQ(sent->flag, "ui_skill_sunjian0");
    EXPECT_EQ(sent->declaration.str(), std::string(50, 'w') + " ***");
    auto reply = MakeRef<LegionSetResp>();
    reply->legion = MakeRef<ZevLegionInfo>();
    // Copies the current values first, so the two fields set next are the only differences the
    // reply brings.
    reply->legion->CopyFrom(legion);
    reply->legion->addLegionCond = 1;
    reply->legion->declaration = Text("new words");
    Answer("legionSet", reply);
    // The reply's values are copied into the window's record; the object itself stays the same, so
    // other holders of it see the new words.
    EXPECT_EQ(window->legionInfo, legion);
    EXPECT_EQ(legion->addLegionCond, 1);
    EXPECT_EQ(window->declarationLabel->text(), "new words");

    // Confirming again sends a second request without another arrow click, and the refusal turns
    // its status into the warning key.
    panel->OnSureBtnZevClick();
    auto refused = MakeRef<LegionSetResp>();
    refused->status = 2;
    Answer("legionSet", refused);
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"tip/LegionSetStatus_2"});
}

TEST_F(LegionPanelsTest, TheMailIsCheckedSentOnceAndItsButtonFollowsTheAnswer)
{
    LegionMailDetailUIManager* panel = Mail();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->count->text(), "0/60");
    struct Case
    {
        std::size_t length;
        const char* warning;
    };
    // One below and one above the accepted range: 7 and 61 are refused, while the 60 characters
    // used later are sent.
    const Case cases[] = {{7, "tip/Legion_mailMin"}, {61, "tip/Legion_mailMax"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.length);
        panel->input->SetValue(std::string(c.length, 'm'));
        panel->OnSendMailZevClick();
        EXPECT_EQ(TakeWarnings(), std::vector<std::string>{c.warning});
    }
    EXPECT_EQ(server->Count("SendLegionMail"), 0);
    panel->input->SetValue(std::string(60, 'm'));
    EXPECT_EQ(panel->count->text(), "60/60");
    panel->OnSendMailZevClick();
    const auto* sent = Request<ZevSendMailReq>("SendLegionMail");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->armyId, 7);
    EXPECT_EQ(sent->sender, "Cao");
    EXPECT_EQ(sent->content.str(), std::string(60, 'm'));

    // The server says the mail went already: the button turns off, whatever the status.
    auto already = MakeRef<ZevSendMailResp>();
    already->status = 3;
    already->hasSendMail = true;
    Answer("SendLegionMail", already);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"SendMailStatus_3"});
    EXPECT_EQ(ButtonSprite(panel->sendMail), "ui_com_anniu8");
    // The record now says the mail was sent, so the click ends in a warning and the request count
    // stays at 1.
    panel->OnSendMailZevClick();
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"tip/SendMailStatus_3"});
    EXPECT_EQ(server->Count("SendLegionMail"), 1);
}

TEST_F(LegionPanelsTest, ASentMailReachesTheWindowsRecord)
{
    LegionMailDetailUIManager* panel = Mail();
    ASSERT_NE(panel, nullptr);
    panel->input->SetValue("gather at the gate");
    panel->OnSendMailZevClick();
    // The status is not set here, and the toast expected for it is SendMailStatus_0.
    auto sent = MakeRef<ZevSendMailResp>();
    sent->hasSendMail = true;
    Answer("SendLegionMail", sent);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"SendMailStatus_0"});
    EXPECT_TRUE(legion->hasSendMail);
    panel->OnClearMailZevClick();
    EXPECT_EQ(panel->input->value(), "");
}

TEST_F(LegionPanelsTest, TheDeclarationWindowTakesEightToSixtyUnitsThoughItsCounterReadsThirty)
{
    std::vector<Ref<ZevLegionInfo>> updates;
    // Held as a std::function of the exact signature, because the window receives it through an
    // untyped parameter list. It refers to updates, which must outlive the window.
    std::function<void(const Ref<ZevLegionInfo>&)> update = [&](const Ref<ZevLegionInfo>& l) { updates.push_back(l); };
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(legion));
    pars.Add(legion::FunctionPar(update));
    auto* dec = Open<legiondecZevUIManager>("ui_win_legiondec", pars);
    ASSERT_NE(dec, nullptr);
    EXPECT_EQ(dec->countLabel->text(), "0/30");
    // Both refusals leave the window open, so their warnings pile up in order and are taken
    // together.
    for (std::size_t length : {7u, 61u})
    {
        dec->decInput->SetValue(std::string(length, 'd'));
        dec->OnSureBtnZevClick(Variant());
    }
    EXPECT_EQ(TakeWarnings(), (std::vector<std::string>{"tip/Legion_decMin", "tip/Legion_decMax"}));
    // The counter reads 60/30, yet the text is sent: its 30 is not the limit that
    // OnSureBtnZevClick applies.
    dec->decInput->SetValue(std::string(60, 'd'));
    EXPECT_EQ(dec->countLabel->text(), "60/30");
    dec->OnSureBtnZevClick(Variant());
    ASSERT_NE(Request<ZevChangeDecReq>("ChangeDec"), nullptr);
    auto reply = MakeRef<ZevChangeDecResp>();
    reply->legionInfo = MakeRef<ZevLegionInfo>();
    Answer("ChangeDec", reply);
    Settle();
    EXPECT_EQ(Window<legiondecZevUIManager>("ui_win_legiondec"), nullptr);
    ASSERT_EQ(updates.size(), 1u);
    // The callback gets the reply's own record, and by then the window has closed.
    EXPECT_EQ(updates[0], reply->legionInfo);
}
} // namespace zev::testing
