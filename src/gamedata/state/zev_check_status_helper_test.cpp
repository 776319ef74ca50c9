/*
 * Runs the checks against a hand-filled PlayerState and records what the player would see. The
 * fixture replaces the toast, alert and window hooks with recorders, so a test calls a check,
 * looks at the recorded toast or alert, and presses a button by calling the stored callback. Most
 * cases run without a language, where a text equals its localization key; a derived fixture loads
 * a small language file to check the formatted texts. The last fixture fills resource tables to
 * check how a stage number becomes a title.
 */
#include "engine/engine.h"
#include "gamedata/state/player_state.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/localization.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/transport/platform_hooks.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
struct Alert
{
    Text title, content, cancelTitle, sureTitle;
    // Kept so that a test can press either button later; an alert without a cancel action leaves
    // `onCancel` empty.
    std::function<void()> onCancel, onSure;
};

struct OpenedWindow
{
    std::string name;
    bool othersHide = false;
    // Records whether a refresh action arrived, since std::function objects cannot be compared
    // with each other.
    bool withRefresh = false;
    std::string itemId;
};

// Stands in for the pay SDK: two switches choose the route, and the last submission is kept as
// strings in the order of the arguments.
class FakeSdk final : public ZevPaySdk
{
public:
    bool hide = false;
    bool external = false;
    std::vector<std::string> submitted;

    bool HideSubmit() const override { return hide; }
    bool is3rdSubmit() const override { return external; }
    void submit(const Text& zoneId, const Text& zoneName, const Text& playerId, const Text& nickName, int32_t level,
                int32_t vipLevel) override
    {
        // Each submission replaces the one before, so an empty vector means that nothing was
        // submitted.
        submitted = {std::string(zoneId.view()), std::string(zoneName.view()), std::string(playerId.view()),
                     std::string(nickName.view()), std::to_string(level), std::to_string(vipLevel)};
    }
};

// Shortens the calls below; it shows the refusal as well as answering, so the recorders fill up as
// a side effect.
bool Passes(const CheckResult& result)
{
    return ZevCheckStatusHelper::Passes(result);
}

// Sets the campaign allowance alone, so checks that read another field of the row see its default.
Ref<ZevBuyCount> Row(int32_t vip, int32_t pve)
{
    auto r = MakeRef<ZevBuyCount>();
    r->vip = vip;
    r->pveGuanQiaCount = pve;
    return r;
}

class CheckStatusTest : public testing::Test
{
protected:
    void SetUp() override
    {
        state.playerInfo->playerId = Text("p1");
        state.playerInfo->nickName = Text("Liu Bei");
        // Level 30 is below the 40 that the money tree tests ask for, and it is the level the SDK
        // test expects to be submitted.
        state.playerInfo->Level = 30;
        StateHooks::showFloat = [this](const Text& hint, float move, float wait) {
            toasts.emplace_back(hint.view());
            // The times are checked in the hook itself, so each toast of these tests is held to 2
            // seconds of movement and half a second of waiting.
            EXPECT_EQ(move, 2.0f);
            EXPECT_EQ(wait, 0.5f);
        };
        AlertHooks::showAlertView = [this](const Text& title, const Text& content, const Text& cancelTitle,
                                           std::function<void()> onCancel, const Text& sureTitle,
                                           std::function<void()> onSure, bool is3D, bool, bool, std::function<void()>)
        {
            EXPECT_FALSE(is3D);
            // Alerts are stored without running a callback, which lets a test show that nothing
            // opens before a press.
            alerts.push_back({title, content, cancelTitle, sureTitle, onCancel, onSure});
        };
        StateHooks::openWindow = [this](const Text& name, bool othersHide, std::function<void()> onUpdate,
                                        const Text& itemId) {
            // A null item id is stored as an empty string; the pay window is opened with a null
            // one.
            windows.push_back({std::string(name.view()), othersHide, static_cast<bool>(onUpdate),
                               itemId.IsNull() ? std::string() : std::string(itemId.view())});
        };
        PlatformHooks::serverDbName = [] { return Text("zone-9"); };
        StateHooks::serverName = [] { return Text("Nine"); };
    }
    void TearDown() override
    {
        // The hooks are global and their lambdas hold this, so they have to go before the fixture
        // does. The alert hook belongs to another set and is cleared separately.
        StateHooks::Clear();
        AlertHooks::showAlertView = {};
    }

    void AddTickets(int32_t count)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = ZevCheckStatusHelper::SaodanglingId;
        item->count = count;
        // Goes through the cache's own update, so the check finds the item by the same lookup as
        // in the game.
        state.wuJCache->ZevUpdatePackageItems(List<Ref<ZevPackageItemInfo>>{item});
    }

    PlayerState state;
    std::vector<std::string> toasts;
    std::vector<Alert> alerts;
    std::vector<OpenedWindow> windows;
    // Does nothing when run; it is there to be non-empty, which is what the recorders look for.
    std::function<void()> refresh = [] {};
};
} // namespace

TEST_F(CheckStatusTest, SimpleChecksRefuseWithTheirToast)
{
    struct Case
    {
        std::function<bool()> check;
        bool passes;
        const char* toast;
    };
    const Case cases[] = {
        {[] { return Passes(ZevCheckStatusHelper::ZevCheckThreeStar(2)); }, false, "saodangthreestar"},
        {[] { return Passes(ZevCheckStatusHelper::ZevCheckThreeStar(3)); }, true, nullptr},
        {[] { return Passes(ZevCheckStatusHelper::ZevCheckLeaveCount(0)); }, false, "leavecountnotenough"},
        {[] { return Passes(ZevCheckStatusHelper::ZevCheckLeaveCount(-1)); }, false, "leavecountnotenough"},
        {[] { return Passes(ZevCheckStatusHelper::ZevCheckLeaveCount(1)); }, true, nullptr},
        {[] { return Passes(ZevCheckStatusHelper::ZevCheckRobPower(0)); }, false, "hubaorobpowernotenough"},
        {[] {
             // Empty and null names both count as no name, so a list of three such entries is
             // refused.
             return Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(List<Text>{Text(""), Text(""), Text()}));
         },
         false, "chooseformationwujiang"},
        {[] {
             return Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(List<Text>{Text(""), Text("Zhao Yun")}));
         },
         true, nullptr},
        {[]
         {
             // The same blank names pass in a formation, because that overload looks at the number
             // of entries alone.
             auto f = MakeRef<ZevFormation>();
             f->wuJiangs = List<Text>{Text(""), Text("")};
             return Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(f));
         },
         true, nullptr},
        {[] { return Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(MakeRef<ZevFormation>())); }, false,
         "chooseformationwujiang"},
    };
    for (const auto& c : cases)
    {
        // The toasts are shared by the whole table, so they are cleared before a case is judged.
        toasts.clear();
        EXPECT_EQ(c.check(), c.passes);
        if (c.toast)
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        else
            EXPECT_TRUE(toasts.empty());
    }
    // A refusal without an offer must stay a toast and not raise an alert.
    EXPECT_TRUE(alerts.empty());
}

TEST_F(CheckStatusTest, ARefusalSaysItsReasonAndItsOfferAndShowsNothingUntilAsked)
{
    // These rules make the checks below refuse a level 30 player with VIP 0: level 40 for the
    // money tree, VIP 3 for sweeping and VIP 2 for the first horse lock.
    state.sysInfo->cashcowLevel = 40;
    state.sysInfo->saodangVIPLevel = 3;
    auto lock = MakeRef<HorseTalentLockInfo>();
    lock->lockNum = 1;
    lock->VIPLimit = 2;
    state.sysInfo->horseLockInfos = List<Ref<HorseTalentLockInfo>>{lock};
    struct Case
    {
        const char* name;
        CheckResult result;
        const char* reason; // null: a quiet refusal
        CheckOffer offer;
        bool withRefresh;
    };
    using H = ZevCheckStatusHelper;
    // The results are computed here, while the table is built, and none is shown; the empty
    // recorders after the loop depend on that.
    const Case cases[] = {
        {"three stars", H::ZevCheckThreeStar(2), "saodangthreestar", CheckOffer::None, false},
        {"attempts", H::ZevCheckLeaveCount(0), "leavecountnotenough", CheckOffer::None, false},
        {"rob power", H::ZevCheckRobPower(0), "hubaorobpowernotenough", CheckOffer::None, false},
        {"formation", H::ZevCheckFormationWuJiang(List<Text>{Text("")}), "chooseformationwujiang", CheckOffer::None,
         false},
        {"money tree", H::ZevCheckAddSilver(state), "cashcowUnlock", CheckOffer::None, false},
        {"tickets", H::ZevCheckSaodangling(state, refresh, 1), "saodanglingnotenough", CheckOffer::Buy, true},
        {"stage resets", H::ZevCheckPVEBuyCount(state, 0, refresh), "buycountnotenough", CheckOffer::Vip, true},
        {"ten sweeps", H::ZevCheckSaoDangVIP(state, refresh), "saodangvip", CheckOffer::Vip, true},
        {"visit", H::ZevCheckExploreVisitVIP(state, 1), "explorevisitvip", CheckOffer::Vip, false},
        {"tavern", H::ZevCheckTavernBuyCount(state, 0), "buytavernvipcountnotenough", CheckOffer::Vip, false},
        {"horse lock", H::ZevCheckRefreshLockCount(state, 0), "horseTalentRefreshLockCountNotEnough", CheckOffer::Vip,
         false},
        {"enough tickets", H::ZevCheckSaodanglingEnough(state, 0), nullptr, CheckOffer::None, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.result.ok);
        // The reason stays null for a quiet refusal, which is how it differs from a refusal with a
        // text.
        EXPECT_EQ(c.result.reason.IsNull(), c.reason == nullptr);
        if (c.reason)
        {
            EXPECT_EQ(c.result.reason, c.reason);
        }
        EXPECT_EQ(c.result.offer, c.offer);
        // Offers without a refresh action must leave the callback empty, so that the window opened
        // later gets none.
        EXPECT_EQ(static_cast<bool>(c.result.onUpdate), c.withRefresh);
        if (c.offer == CheckOffer::Buy)
        {
            EXPECT_EQ(c.result.buyItemId, "item_xiaohao_saodangling");
        }
        if (c.offer == CheckOffer::Vip)
        {
            EXPECT_EQ(c.result.player, state.playerInfo); // the route names the player as he is when pressed
        }
    }
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(alerts.empty());

    const CheckResult passed = H::ZevCheckThreeStar(3);
    EXPECT_TRUE(passed.ok);
    EXPECT_TRUE(passed.reason.IsNull());
    // Of the three results shown, a pass, a toast refusal and a quiet refusal, the second alone
    // leaves a trace. The indices follow the table: 0 is the three-star case and 11 the last,
    // quiet one.
    H::ShowRefusal(passed);
    H::ShowRefusal(cases[0].result);
    H::ShowRefusal(cases[11].result);
    EXPECT_EQ(toasts, std::vector<std::string>{"saodangthreestar"});
    EXPECT_TRUE(alerts.empty());
}

TEST_F(CheckStatusTest, EnoughTicketsNeedsTheItemEvenForNone)
{
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckSaodanglingEnough(state, 0)));
    // An entry with count 0 is present in the package, which is enough for a need of 0 but not for
    // 1.
    AddTickets(0);
    EXPECT_TRUE(Passes(ZevCheckStatusHelper::ZevCheckSaodanglingEnough(state, 0)));
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckSaodanglingEnough(state, 1)));
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(alerts.empty());
}

TEST_F(CheckStatusTest, TheTicketAlertBuysTicketsFirstAndOffersTheVipUpSecond)
{
    AddTickets(2);
    // Two tickets cover a need of 2 exactly, so this call raises no alert and the one counted
    // below comes from the need of 3.
    EXPECT_TRUE(Passes(ZevCheckStatusHelper::ZevCheckSaodangling(state, refresh, 2)));
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckSaodangling(state, refresh, 3)));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "tip");
    EXPECT_EQ(alerts[0].content, "saodanglingnotenough");
    // The buy action sits in the cancel position under the title "sure", and the VIP upgrade takes
    // the sure position.
    EXPECT_EQ(alerts[0].cancelTitle, "sure");
    EXPECT_EQ(alerts[0].sureTitle, "vipup");
    EXPECT_TRUE(windows.empty()); // nothing until a button is pressed

    // Pressing the cancel position opens the shop window for the ticket and hands the refresh
    // action on.
    alerts[0].onCancel();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].name, "ui_win_buyConsumeGood");
    EXPECT_FALSE(windows[0].othersHide);
    EXPECT_TRUE(windows[0].withRefresh);
    EXPECT_EQ(windows[0].itemId, "item_xiaohao_saodangling");

    // The other button of the same alert goes to the pay window, which also receives the refresh
    // action.
    alerts[0].onSure();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[1].name, "ui_win_pay");
    EXPECT_TRUE(windows[1].othersHide);
    EXPECT_TRUE(windows[1].withRefresh);
}

TEST_F(CheckStatusTest, TheBuyCountRuleUsesTheVipAllowanceOrOffersTheFirstLevelThatMayBuy)
{
    // One row allows 3 purchases at VIP 0: with 2 bought there is one left, with 3 bought there is
    // none.
    state.sysInfo->buyCountList = List<Ref<ZevBuyCount>>{Row(0, 3)};
    EXPECT_TRUE(Passes(ZevCheckStatusHelper::ZevCheckPVEBuyCount(state, 2, refresh)));
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckPVEBuyCount(state, 3, refresh)));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].content, "buycountnotenough");
    EXPECT_EQ(alerts[0].cancelTitle, "cancel");
    // Unlike in the buy alert, the cancel button of a plain VIP offer does nothing.
    EXPECT_EQ(alerts[0].onCancel, nullptr);
    EXPECT_EQ(alerts[0].sureTitle, "vipup");

    alerts.clear();
    // The player's own allowance is now 0, so the text changes from used up to not open, even with
    // nothing bought.
    state.sysInfo->buyCountList = List<Ref<ZevBuyCount>>{Row(0, 0), Row(1, 0), Row(2, 5)};
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckPVEBuyCount(state, 0, refresh)));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].content, "buycountnotopen");
    EXPECT_TRUE(toasts.empty());
}

TEST_F(CheckStatusTest, TheVipUpRouteHidesHandsOverToTheSdkOrOpensThePayWindow)
{
    FakeSdk sdk;
    StateHooks::paySdk = &sdk;
    state.playerInfo->VipLevel = 1;
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckExploreVIP(state, refresh, 3)));
    // Reaching the level exactly is enough, so this call adds no second alert.
    EXPECT_TRUE(Passes(ZevCheckStatusHelper::ZevCheckExploreVIP(state, refresh, 1)));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].content, "explorevip");

    // Both switches are on, and hiding has to win: no window opens and nothing is submitted.
    sdk.hide = true;
    sdk.external = true;
    alerts[0].onSure();
    EXPECT_TRUE(windows.empty());
    EXPECT_TRUE(sdk.submitted.empty());

    sdk.hide = false;
    // The same stored alert is pressed again with other SDK settings, which shows that the route
    // is chosen at the press and not when the check ran.
    alerts[0].onSure();
    EXPECT_TRUE(windows.empty());
    // Zone id and name come from the hooks, the rest from the player record: level 30, VIP 1.
    EXPECT_EQ(sdk.submitted, (std::vector<std::string>{"zone-9", "Nine", "p1", "Liu Bei", "30", "1"}));

    // An SDK that neither hides nor submits externally leads to the game's own pay window, just as
    // no SDK does.
    sdk.external = false;
    alerts[0].onSure();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].name, "ui_win_pay");
}

TEST_F(CheckStatusTest, TheMoneyTreeNamesTheLevelBeforeTheStage)
{
    // The new player misses both the level, 30 of 40, and the stage; one toast is expected, the
    // level's.
    state.sysInfo->cashcowLevel = 40;
    state.sysInfo->cashcowLevelId = 25;
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckAddSilver(state)));
    EXPECT_EQ(toasts, std::vector<std::string>{"cashcowUnlock"});

    toasts.clear();
    // Level 40 meets the limit exactly, so the stage is what refuses now.
    state.playerInfo->Level = 40;
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckAddSilver(state)));
    EXPECT_EQ(toasts, std::vector<std::string>{"cashcowUnlockLevelId"});

    toasts.clear();
    // With ten stages to a chapter, stage 25 is 3-5, so the position 3-6 lies just after it.
    state.pveCache->currentDaGuanIndex = 3;
    state.pveCache->currentXiaoGuanIndex = 6; // stage 25 cleared
    EXPECT_TRUE(Passes(ZevCheckStatusHelper::ZevCheckAddSilver(state)));
    EXPECT_TRUE(toasts.empty());
}

TEST_F(CheckStatusTest, TheHorseLockRowsAreWalkedUntilALargerLockCountOrAVipLimit)
{
    auto lockRow = [](int32_t lockNum, int32_t vipLimit) {
        auto r = MakeRef<HorseTalentLockInfo>();
        r->lockNum = lockNum;
        r->VIPLimit = vipLimit;
        return r;
    };
    // The rows allow 1, 2 and 3 locks and ask for VIP 0, 3 and 6; their rising order is what the
    // walk relies on.
    state.sysInfo->horseLockInfos = List<Ref<HorseTalentLockInfo>>{lockRow(1, 0), lockRow(2, 3), lockRow(3, 6)};
    struct Case
    {
        int32_t vip, lockCount;
        bool passes;
        const char* alert;
        const char* toast;
    };
    // At VIP 4 with 1 locked, the second row allows 2 and passes. With 2 locked the walk goes on
    // to the third row, whose VIP 6 turns it into an offer. At VIP 6 with 3 locked the rows run
    // out and the toast says so.
    const Case cases[] = {
        {4, 0, true, nullptr, nullptr},
        {4, 1, true, nullptr, nullptr},
        {4, 2, false, "horseTalentRefreshLockCountNotEnough", nullptr},
        {6, 2, true, nullptr, nullptr},
        {6, 3, false, nullptr, "horseTalent_lockMaxTips"},
        {2, 0, true, nullptr, nullptr},
        {2, 1, false, "horseTalentRefreshLockCountNotEnough", nullptr}, // the VIP limit is met before the count
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "vip " << c.vip << ", locked " << c.lockCount);
        alerts.clear();
        toasts.clear();
        state.playerInfo->VipLevel = c.vip;
        EXPECT_EQ(Passes(ZevCheckStatusHelper::ZevCheckRefreshLockCount(state, c.lockCount)), c.passes);
        // ASSERT stops the test on a wrong count, so the element access below cannot go past the
        // end.
        ASSERT_EQ(alerts.size(), c.alert ? 1u : 0u);
        if (c.alert)
        {
            EXPECT_EQ(alerts[0].content, c.alert);
            EXPECT_EQ(alerts[0].sureTitle, "vipup");
        }
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    }

    // Without rows no lock is allowed at all, and the answer is the maximum toast, not a VIP
    // offer.
    state.sysInfo->horseLockInfos = List<Ref<HorseTalentLockInfo>>::New();
    toasts.clear();
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckRefreshLockCount(state, 0)));
    EXPECT_EQ(toasts, std::vector<std::string>{"horseTalent_lockMaxTips"});
}

TEST_F(CheckStatusTest, VipChecksWithoutARefreshActionOpenThePayWindowWithoutOne)
{
    struct Case
    {
        std::function<bool()> check;
        const char* content;
        bool withRefresh;
    };
    state.sysInfo->saodangVIPLevel = 3;
    // The row is built by hand because `Row` does not set the tavern allowance.
    auto tavernRow = MakeRef<ZevBuyCount>();
    tavernRow->vip = 2;
    tavernRow->tavernTalkCount = 4;
    state.sysInfo->buyCountList = List<Ref<ZevBuyCount>>{Row(0, 0), Row(1, 0), tavernRow};
    const Case cases[] = {
        {[this] { return Passes(ZevCheckStatusHelper::ZevCheckSaoDangVIP(state, refresh)); }, "saodangvip", true},
        {[this] { return Passes(ZevCheckStatusHelper::ZevCheckExploreVisitVIP(state, 3)); }, "explorevisitvip", false},
        {[this] { return Passes(ZevCheckStatusHelper::ZevCheckTavernBuyCount(state, 4)); },
         "buytavernvipcountnotenough", false},
    };
    // VIP 2 is one short of the 3 asked by the first two checks, and its own row allows 4 talks,
    // which the third check has used up.
    state.playerInfo->VipLevel = 2;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.content);
        alerts.clear();
        windows.clear();
        EXPECT_FALSE(c.check());
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].content, c.content);
        // Pressing the button shows what became of the refresh action: the pay window gets it from
        // the sweep check and none from the other two.
        alerts[0].onSure();
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows[0].name, "ui_win_pay");
        EXPECT_EQ(windows[0].withRefresh, c.withRefresh);
    }

    alerts.clear();
    // Three of four talks are used at VIP 2, so one more may be bought.
    EXPECT_TRUE(Passes(ZevCheckStatusHelper::ZevCheckTavernBuyCount(state, 3)));
    state.playerInfo->VipLevel = 3;
    EXPECT_TRUE(Passes(ZevCheckStatusHelper::ZevCheckSaoDangVIP(state, refresh)));
    EXPECT_TRUE(Passes(ZevCheckStatusHelper::ZevCheckExploreVisitVIP(state, 3)));
    // VIP 3 has no row: no talk can be bought.
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckTavernBuyCount(state, 0)));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].content, "buytavernvipcountnotenough");
}

// Adds an engine and a loaded language to the recorders, so that the alerts carry real texts with
// their numbers filled in.
class LocalizedRefusalTest : public CheckStatusTest
{
protected:
    void SetUp() override
    {
        CheckStatusTest::SetUp();
        engine.emplace();
        // The file covers the keys whose texts are compared here. Its placeholders show the
        // argument order: {0} of "buycountnotopen" is the mode and {1} the VIP level.
        Localization::SetLanguageSource([](std::string_view) -> std::optional<std::vector<uint8_t>> {
            const std::string_view file = "saodangvip = Sweeping ten times needs VIP {0}\n"
                                          "buycountnotopen = {0} resets open at VIP {1}\n"
                                          "ZhuXian = Campaign\n"
                                          "LieZhuan = Biography\n"
                                          "LeiTai = Arena\n"
                                          "WangZhe = King mode\n"
                                          "buycountnotenough = No resets left\n"
                                          "buypvpcountnotenough = No arena attempts left\n"
                                          "buywangzhecountnotenough = No king attempts left\n"
                                          "cashcowUnlock = The money tree opens at level {0}\n";
            return std::vector<uint8_t>(file.begin(), file.end());
        });
        // Must follow the engine and the source, since loading needs both.
        Localization::instance()->LoadLanguage(Text("en"));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: source, engine, then the base fixture's hooks.
        Localization::SetLanguageSource({});
        engine.reset();
        CheckStatusTest::TearDown();
    }

    ScopedDataRoot data{"zev-check-status"};
    std::optional<Engine> engine;
};

TEST_F(LocalizedRefusalTest, RefusalTextsCarryTheLevelsTheyName)
{
    state.sysInfo->saodangVIPLevel = 5;
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckSaoDangVIP(state, refresh)));
    // VIP 0 and 1 have an allowance of 0, so the text names VIP 2, the first row that allows
    // purchases.
    state.sysInfo->buyCountList = List<Ref<ZevBuyCount>>{Row(0, 0), Row(1, 0), Row(2, 5)};
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckPVEBuyCount(state, 0, refresh)));
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].content, "Sweeping ten times needs VIP 5");
    EXPECT_EQ(alerts[1].content, "Campaign resets open at VIP 2");

    state.sysInfo->cashcowLevel = 40;
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckAddSilver(state)));
    EXPECT_EQ(toasts, std::vector<std::string>{"The money tree opens at level 40"});
}

TEST_F(LocalizedRefusalTest, EachBuyCountCheckReadsItsOwnAllowanceAndNamesItsOwnMode)
{
    struct Case
    {
        // The four checks share this signature, so a plain function pointer is enough to run one
        // table over them.
        CheckResult (*check)(const PlayerState&, int32_t, ZevCheckStatusHelper::Action);
        // Names the row field that the check is expected to read; the rows below fill that field
        // and no other.
        int32_t ZevBuyCount::*field;
        const char* exhausted;
        const char* notOpen;
    };
    const Case cases[] = {
        {&ZevCheckStatusHelper::ZevCheckPVEBuyCount, &ZevBuyCount::pveGuanQiaCount, "No resets left",
         "Campaign resets open at VIP 2"},
        {&ZevCheckStatusHelper::ZevCheckLieZhuanBuyCount, &ZevBuyCount::liezhuanGuanQiaCount, "No resets left",
         "Biography resets open at VIP 2"},
        {&ZevCheckStatusHelper::ZevCheckPVPBuyCount, &ZevBuyCount::pvpCount, "No arena attempts left",
         "Arena resets open at VIP 2"},
        {&ZevCheckStatusHelper::ZevCheckWangZheBuyCount, &ZevBuyCount::wangZheCount, "No king attempts left",
         "King mode resets open at VIP 2"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.exhausted);
        // Only this mode's field is set: a check that reads another one finds no allowance anywhere.
        auto row = [&](int32_t vip, int32_t allowance) {
            auto r = MakeRef<ZevBuyCount>();
            r->vip = vip;
            (*r).*c.field = allowance;
            return r;
        };
        // The allowances are 0, 0, 3 and 5 for VIP 0 to 3. Two rows allow purchases, so the
        // not-open text also proves that the first of them is named.
        state.sysInfo->buyCountList = List<Ref<ZevBuyCount>>{row(0, 0), row(1, 0), row(2, 3), row(3, 5)};
        struct Step
        {
            int32_t vip, buyCount;
            bool passes;
            const char* offer;
        };
        // At VIP 2 the allowance of 3 passes with 2 bought and refuses with 3, while VIP 3 still
        // passes with 4 of 5. VIP 0 and 1 are told where purchases open.
        const Step steps[] = {
            {2, 2, true, nullptr},
            {2, 3, false, c.exhausted},
            {3, 4, true, nullptr},
            {0, 0, false, c.notOpen},
            {1, 0, false, c.notOpen},
            {4, 0, false, c.exhausted}, // no row for this VIP level
        };
        for (const auto& step : steps)
        {
            SCOPED_TRACE(testing::Message() << "vip " << step.vip << ", bought " << step.buyCount);
            alerts.clear();
            state.playerInfo->VipLevel = step.vip;
            // The refresh action is passed by value, so the same one serves all the steps.
            EXPECT_EQ(Passes(c.check(state, step.buyCount, refresh)), step.passes);
            ASSERT_EQ(alerts.size(), step.offer ? 1u : 0u);
            if (step.offer)
            {
                EXPECT_EQ(std::string(alerts[0].content.view()), step.offer);
                EXPECT_EQ(alerts[0].sureTitle, "vipup");
            }
        }
    }
    EXPECT_TRUE(toasts.empty());
}

TEST_F(CheckStatusTest, WithoutThePlayerAndRuleRecordsEveryCheckThatNeedsThemRefuses)
{
    // Both records are removed after SetUp, so the checks must cope with null references and not
    // just with empty lists.
    state.playerInfo = nullptr;
    state.sysInfo = nullptr;
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckSaodanglingEnough(state, 0)));
    // Without the records no VIP row is found, which is treated as a used-up allowance.
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckPVEBuyCount(state, 0, refresh)));
    // This refusal is quiet, because the levels to be named are in the missing record.
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckAddSilver(state)));
    EXPECT_FALSE(Passes(ZevCheckStatusHelper::ZevCheckTavernBuyCount(state, 0)));
}
} // namespace zev

#include "gamedata/tables/table_testing.h"

namespace zev
{
// Stands apart from the fixtures above because its base supplies UseTables; it needs no hooks.
class LevelTitleTest : public testing::TablesTest
{
};

TEST_F(LevelTitleTest, TheStageNumberSplitsIntoChapterAndStage)
{
    // The columns run in parallel: the first entries of key, ID and title form one row, so
    // "PVE_01_10" has ID 10 and title A. The last two keys are those built for stage numbers 0 and
    // -1.
    UseTables({{"pve_daguan", {{"key", {"PVE_01", "PVE_02"}}, {"ID", {"1", "2"}}}},
               {"pve_xiaoguan",
                {{"key", {"PVE_01_10", "PVE_02_01", "PVE_01_00", "PVE_01_0-1"}},
                 {"ID", {"10", "1", "0", "-1"}},
                 {"title", {"A", "B", "C", "D"}}}}});
    // 10 is the last stage of chapter 1 and 11 the first of chapter 2, which pins the step at the
    // chapter's end.
    EXPECT_EQ(ZevCheckStatusHelper::ZevLevelTitle(10), "1-10  A");
    EXPECT_EQ(ZevCheckStatusHelper::ZevLevelTitle(11), "2-1  B");
    // 0 - 1 is -1, whose quotient by ten is 0 and remainder -1, hence chapter 1 and stage 0.
    EXPECT_EQ(ZevCheckStatusHelper::ZevLevelTitle(0), "1-0  C");
    // An unset stage member (-1): the remainder keeps its sign and the key its leading "0".
    EXPECT_EQ(ZevCheckStatusHelper::ZevLevelTitle(-1), "1--1  D");
}
} // namespace zev
