/*
 * Tests the legion window from outside: opens it with a prepared record set, switches tabs through
 * the page table, answers the requests it sends and then reads widgets, records, warnings and
 * toasts. The fixture builds the records and opens the window, and table-driven tests return home
 * after each case so that the next one opens it again. Texts are compared as localization keys,
 * not as translated words. Replies have to be answered before Settle, since the lists are filled
 * in a callback after asset caching.
 */
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "legion/legion_testing.h"
#include "legion/legion_zev_ui_manager.h"
#include "legion/zev_legion_apply_list.h"
#include "protocol/messages/shared_records.h"
#include "ui/controls/ui_page_table.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class LegionWindowTest : public LegionTest
{
protected:
    // Builds a legion with values that are easy to tell apart in the header: id 7, 2 of 20
    // members, level 3 of 10 and 30 of 120 experience. One member, p9, gives the update and count
    // tests something to find.
    Ref<ZevInitLegionInfo> Init(const char* duty)
    {
        auto init = MakeRef<ZevInitLegionInfo>();
        init->legionInfo = MakeRef<ZevLegionInfo>();
        init->legionInfo->id = 7;
        // The colour code in the name is there on purpose: the header test checks that it is shown
        // as plain characters.
        init->legionInfo->name = Text("[ff0000]Peach");
        init->legionInfo->flag = Text("ui_skill_sunjian0");
        init->legionInfo->member = 2;
        init->legionInfo->maxMember = 20;
        init->legionInfo->level = 3;
        init->legionInfo->maxLevel = 10;
        init->legionInfo->currentExp = 30;
        init->legionInfo->nextExp = 120;
        init->legionInfo->hasApply = true;
        init->selfInfo = MakeRef<ZevSelfInfo>();
        init->selfInfo->memberType = Text(duty);
        auto member = MakeRef<ZevLegionMember>();
        member->playerId = Text("p9");
        member->nickName = Text("Bo");
        init->members.Add(member);
        init->myInfo = MakeRef<ZevPlayerBaseInfo>();
        init->myInfo->playerName = Text("Cao");
        return init;
    }

    legionZevUIManager* OpenLegion(const Ref<ZevInitLegionInfo>& init)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(init));
        // The optional action is passed as an empty Variant, so the path with two parameters is
        // taken.
        pars.Add(Variant());
        return Open<legionZevUIManager>("ui_win_legion", pars);
    }

    // Reads the object's own flag and not its parents', so a button can be checked while the page
    // around it is inactive. An empty handle counts as not shown.
    static bool Shown(const Handle<GameObject>& object) { return object && object->activeSelf(); }

    // Goes through the page table instead of calling ZevDoOnPageShow, so the doOnShow wiring is
    // tested as well.
    static void Show(legionZevUIManager& w, int32_t page) { w.pageTable->Check(page, false); }

    Ref<ZevApplyRecord> Record(const char* id)
    {
        auto record = MakeRef<ZevApplyRecord>();
        record->playerId = Text(id);
        record->nickName = Text(id);
        record->level = 20;
        return record;
    }

    /// Opens the window as a chief and loads the applications page with these records.
    legionZevUIManager* WithApplies(const std::vector<const char*>& ids)
    {
        // A chief is needed so that the applications button and its hint are in use.
        legionZevUIManager* w = OpenLegion(Init("Chief"));
        Show(*w, 2);
        auto reply = MakeRef<ZevLegionApplyResp>();
        for (const char* id : ids)
            reply->records.Add(Record(id));
        Answer("CheckLegionApply", reply);
        // The rows are filled after the item asset is cached, so the list is complete only once
        // this has run.
        Settle();
        return w;
    }
};
} // namespace

// Covers the three shapes of the experience bar: top level (full, label hidden), a normal level
// (30/120 gives 0.25) and a level with no next experience (0).
TEST_F(LegionWindowTest, TheHeaderShowsTheLegionsLevelExperienceAndDeclaration)
{
    struct Case
    {
        int32_t level, maxLevel, currentExp, nextExp;
        bool expShown;
        float bar;
        const char* expText;
    };
    const Case cases[] = {
        {10, 10, 0, 0, false, 1.f, ""},
        {3, 10, 30, 120, true, 0.25f, "30/120"},
        {3, 10, 30, 0, true, 0.f, "30/0"}, // no next level's experience: an empty bar, no division
    };
    for (const Case& c : cases)
    {
        // Gives each case its own number: 10000, 3120 and 3000.
        SCOPED_TRACE(c.level * 1000 + c.nextExp);
        const auto init = Init("Soldier");
        init->legionInfo->level = c.level;
        init->legionInfo->maxLevel = c.maxLevel;
        init->legionInfo->currentExp = c.currentExp;
        init->legionInfo->nextExp = c.nextExp;
        init->legionInfo->declaration = Text("");
        legionZevUIManager* w = OpenLegion(init);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->expLabel->gameObject().activeSelf(), c.expShown);
        // At the top level the label is hidden and its text is not set, so there is nothing to
        // compare.
        if (c.expShown)
        {
            EXPECT_EQ(w->expLabel->text(), c.expText);
        }
        EXPECT_FLOAT_EQ(w->expBar->value(), c.bar);
        EXPECT_EQ(w->declarationLabel->text(), "Legion_NoDeclaration");
        EXPECT_EQ(w->nameLabel->text(), "[ff0000]Peach");
        EXPECT_FALSE(w->nameLabel->markup()); // another player's words, never colour markup
        EXPECT_EQ(w->idLabel->text(), "7");
        EXPECT_EQ(w->memberLabel->text(), "2/20");
        controller->ReturnHome();
        Settle();
    }
}

// Subchief has to behave exactly like chief, while a soldier gets none of the three buttons.
TEST_F(LegionWindowTest, TheTabsFollowTheDuty)
{
    struct Case
    {
        const char* duty;
        bool settings, mail, applications;
    };
    const Case cases[] = {
        {"Chief", true, true, true},
        {"SubChief", true, true, true},
        {"Soldier", false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.duty);
        legionZevUIManager* w = OpenLegion(Init(c.duty));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Shown(w->legionSetBtn), c.settings);
        EXPECT_EQ(Shown(w->sendMailBtn), c.mail);
        EXPECT_EQ(Shown(w->appliedBtn), c.applications);
        // The hint is checked for leaders alone, because the window sets it for no one else.
        if (c.applications)
        {
            EXPECT_TRUE(Shown(w->applyHint)); // the legion has applications waiting
        }
        controller->ReturnHome();
        Settle();
    }
}

// Follows `applies` from null through a failed load to a loaded list, counting the requests: one
// after the first show, two after the retry, and still two after a further show.
TEST_F(LegionWindowTest, TheApplicationsLoadOnceAndAgainOnlyAfterAFailedLoad)
{
    legionZevUIManager* w = OpenLegion(Init("Chief"));
    ASSERT_NE(w, nullptr);
    Show(*w, 2);
    const auto* sent = Request<ZevLegionApplyReq>("CheckLegionApply");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->armyId, 7);
    // p5 is the id of the player the fixture is logged in as.
    EXPECT_EQ(sent->playerId, "p5");
    auto failed = MakeRef<ZevLegionApplyResp>();
    failed->status = 1;
    Answer("CheckLegionApply", failed);
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"tip/hasLogoutLegion"});
    // Still null after the failure, which is the condition for the second request below.
    EXPECT_FALSE(w->applies);

    Show(*w, 0);
    Show(*w, 2);
    ASSERT_EQ(server->Count("CheckLegionApply"), 2);
    auto loaded = MakeRef<ZevLegionApplyResp>();
    loaded->records.Add(Record("p8"));
    Answer("CheckLegionApply", loaded);
    Settle();
    // Compares addresses: the window has to hold the reply's own list, not a copy of it.
    EXPECT_EQ(&*w->applies, &*loaded->records);
    EXPECT_EQ(w->applyList->ZevItems().size(), 1u);

    Show(*w, 0);
    Show(*w, 2);
    EXPECT_EQ(server->Count("CheckLegionApply"), 2);
    // The log asks on every show.
    Show(*w, 1);
    Answer("CheckLegionLog", MakeRef<ZevLegionLogResp>());
    // Empties any warnings raised by the log reply, since only the number of requests matters
    // here.
    TakeWarnings();
    Show(*w, 0);
    Show(*w, 1);
    EXPECT_EQ(server->Count("CheckLegionLog"), 2);
}

// Each case answers the first of two applications. The record, the row and the count have to
// change the same way for every status; only the message and the way back differ.
TEST_F(LegionWindowTest, AnsweringAnApplicationRemovesItWhateverTheStatusAndSaysWhatItMust)
{
    struct Case
    {
        int32_t status;
        bool accept;
        std::vector<std::string> warnings;
        std::vector<std::string> toasts;
        bool back;
    };
    // Status 0 is the pass and 6 the denial, so both are silent when they match the answer and
    // give a toast when they do not. 1 and 7 warn and lead back, and 9 stands for any other
    // status.
    const Case cases[] = {
        {0, true, {}, {}, false},
        {0, false, {}, {"LegionApplyStatus_0"}, false},
        {6, true, {}, {"LegionApplyStatus_6"}, false},
        {6, false, {}, {}, false},
        {1, true, {"tip/LegionApplyStatus_1"}, {}, true},
        {7, false, {"tip/LegionApplyStatus_7"}, {}, true},
        {9, true, {}, {"LegionApplyStatus_9"}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.status) + (c.accept ? " accepted" : " refused"));
        // Two records, so that one is left over: this shows that just the answered one goes and
        // that the hint stays on.
        legionZevUIManager* w = WithApplies({"p8", "p9"});
        ASSERT_NE(w, nullptr);
        // Clears toasts from opening the window, so that the later comparison sees those of the
        // answer alone.
        TakeToasts();
        // Keeps its own reference, since the list drops the record while the reply is handled.
        const Ref<ZevApplyRecord> first = w->applies[0];
        w->ZevDoApply(first, c.accept);
        const auto* sent = Request<ZevApprovalApplyReq>("ApprovalApply");
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->playerId, "p8");
        EXPECT_EQ(sent->cheifId, "p5");
        EXPECT_EQ(sent->accept, c.accept);
        auto reply = MakeRef<ZevApprovalApplyResp>();
        reply->status = c.status;
        // A member comes back just for an accepted pass, which is why the member count below is 2
        // in that case and 1 in the others.
        if (c.status == 0 && c.accept)
        {
            reply->member = MakeRef<ZevLegionMember>();
            reply->member->playerId = Text("p8");
        }
        Answer("ApprovalApply", reply);
        Settle();
        EXPECT_EQ(w->applies.Count(), 1u);
        EXPECT_EQ(w->applies[0]->playerId, "p9");
        EXPECT_EQ(w->applyList->ZevData().Count(), 1u);
        EXPECT_TRUE(Shown(w->applyHint));
        EXPECT_EQ(w->members.Count(), c.status == 0 && c.accept ? 2u : 1u);
        EXPECT_EQ(TakeWarnings(), c.warnings);
        EXPECT_EQ(TakeToasts(), c.toasts);
        if (c.back)
        {
            ASSERT_TRUE(lastWarningSure);
            // Presses the warning's confirm button; the window may close only then, not when the
            // reply arrives.
            lastWarningSure();
            Settle();
            EXPECT_EQ(Window<legionZevUIManager>("ui_win_legion"), nullptr);
        }
        // Dropped so that the next case cannot pass its check with this case's callback.
        lastWarningSure = nullptr;
        controller->ReturnHome();
        Settle();
    }
}

// Tells the two kinds of update apart: ZevUpdateLegionInfo writes into the record the window
// already has, while ZevDoUpdateInfo puts the new legion and self records in place of the old.
TEST_F(LegionWindowTest, TheWindowKeepsTheRepliesRecordsCopiesAnUpdateAndTakesADonationsRecords)
{
    const auto init = Init("Chief");
    legionZevUIManager* w = OpenLegion(init);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->legionInfo, init->legionInfo);
    EXPECT_EQ(w->selfInfo, init->selfInfo);
    EXPECT_EQ(&*w->members, &*init->members);
    EXPECT_EQ(w->myInfo, init->myInfo);

    auto changed = MakeRef<ZevLegionInfo>();
    // Starts from a full copy, so the declaration is the only value that differs.
    changed->CopyFrom(init->legionInfo);
    changed->declaration = Text("brothers in arms");
    w->ZevUpdateLegionInfo(changed);
    EXPECT_EQ(w->legionInfo, init->legionInfo); // the same record, its values copied
    EXPECT_EQ(init->legionInfo->declaration, "brothers in arms");
    EXPECT_EQ(w->declarationLabel->text(), "brothers in arms");

    auto legion = MakeRef<ZevLegionInfo>();
    auto self = MakeRef<ZevSelfInfo>();
    auto member = MakeRef<ZevLegionMember>();
    // The same id as the member from Init, so the update finds it and copies the donation of 40
    // into it.
    member->playerId = Text("p9");
    member->todayDonate = 40;
    w->ZevDoUpdateInfo(legion, self, member);
    EXPECT_EQ(w->legionInfo, legion);
    EXPECT_EQ(w->selfInfo, self);
    EXPECT_EQ(w->members[0], init->members[0]); // the member record stays, its values copied
    EXPECT_EQ(init->members[0]->todayDonate, 40);
}

// The boss is refused at level 2 and opened at level 3. The war is refused for want of the right,
// and a refusal must not reach the server.
TEST_F(LegionWindowTest, TheBossNeedsTheUnlockLevelAndTheWarTheRight)
{
    const auto init = Init("Soldier");
    init->legionInfo->level = 2;
    legionZevUIManager* w = OpenLegion(init);
    ASSERT_NE(w, nullptr);
    w->OnLegionPVEZevClick(Variant());
    w->OnLegionPVPZevClick(Variant());
    // Both clicks come before this check, so the order of the toasts shows which click caused
    // which.
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"legionboss_leveltoolow", "lockedLegionFunc"}));
    EXPECT_EQ(server->Count("InitLegionBoss"), 0);
    EXPECT_EQ(server->Count("InitLegionWar"), 0);
    // Changing the test's record is enough, because the window holds the very same one and reads
    // the level at the click.
    init->legionInfo->level = 3;
    w->OnLegionPVEZevClick(Variant());
    EXPECT_EQ(server->Count("InitLegionBoss"), 1);
}
} // namespace zev::testing
