/*
 * Presses the main city's entry buttons and checks which window each press requests and which
 * toast it shows. The fixture opens the city and empties both records, so a test sees just what
 * its own presses caused. A press goes through the handler table by name or straight to
 * ZevOpenEntry. Event state is either written into the facade's caches beforehand or arrives as
 * the server's reply to a request the press has sent; in that second case frames are stepped so
 * the reply is handled before the check.
 */
#include "api/state_testing.h"
#include "city/main/main_city_testing.h"
#include "engine/type_registry.h"
#include "gamedata/state/challenge_caches.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"

#include <functional>
#include <string>
#include <vector>

namespace zev::testing
{
using Strings = std::vector<std::string>;

class MainCityEntriesTest : public MainCityTest
{
protected:
    void Open()
    {
        OpenMain();
        main = Main();
        ASSERT_TRUE(main);
        // Opening the city may request windows and show toasts of its own. Both records are
        // emptied here, so later comparisons can demand an exact list.
        TakeRequested();
        toasts.clear();
    }

    /// Presses the entry through the screen's handler table, as a widget event does.
    void Press(const std::string& handler)
    {
        const TypeInfo* type = TypeRegistry::Find<mainZevUIManager>();
        ASSERT_TRUE(type);
        // The lookup is by exact case, so a handler name that differs in one letter's case stops
        // at the assertion below, which prints the name.
        const HandlerInfo* found = type->FindHandler(handler, Case::Exact);
        ASSERT_TRUE(found) << handler;
        // The handler is called with one argument, the sender; the screen's own object takes the
        // widget's place.
        const Variant sender(Handle<GameObject>(main->gameObject()));
        found->call(*main, std::span<const Variant>(&sender, 1));
    }

    /// The demon king's event as its reply brings it: the cached state, running or not.
    void MoWangReply(bool running)
    {
        // A fresh reply is filled from the cached one, so the running flag is the one thing that
        // differs. It reads the cache's present resp, which is why the tests call it after Open().
        auto reply = MakeRef<ZevMoWangResp>();
        reply->CopyFrom(facade->State().moWangCache->resp);
        // Despite its name, timesup set to true means the event is running, here and in the other
        // event replies of these tests.
        reply->timesup = running;
        facade->State().moWangCache->ZevUpdateMoWangResp(reply);
    }

    mainZevUIManager* main = nullptr;
};

TEST_F(MainCityEntriesTest, EachEntryOpensItsWindowOrRefusesWithItsToast)
{
    struct Case
    {
        const char* handler;
        std::function<void()> arrange;
        const char* opens; // "" opens nothing
        const char* toast; // "" shows none
    };
    const auto nothing = [] {};
    // A handler appears several times when its result depends on state. OnBuyGiftBtnZevClick, for
    // one, opens its window with showBuyGift true and shows "todaynoGift" with it false.
    const Case cases[] = {
        {"OnMailZevClick", nothing, "ui_win_mailmain", ""},
        {"OnJiangLiZevClick", nothing, "ui_win_jiangli", ""},
        {"OnDailyTaskZevClick", nothing, "ui_win_dailyTask", ""},
        {"OnstoreZevClick", nothing, "ui_win_store", ""},
        {"OnSecretStoreZevClick", nothing, "ui_win_store", ""},
        {"OnvipRightZevClick", nothing, "ui_win_pay", ""},
        {"OnRankZevClick", nothing, "ui_win_rank", ""},
        {"OnmonthcardgiftZevClick", nothing, "ui_win_monthcardgift", ""},
        {"OnCountryWarBtnZevClick", nothing, "ui_win_CountryWarSituation", ""},
        {"OnBaGuaZevClick", nothing, "ui_win_baguayinyang", ""},
        {"OnBuyGiftBtnZevClick", [this] { testing::SetPlayerField(*facade, &FacadePlayerFields::showBuyGift, true); },
         "ui_win_buygift", ""},
        {"OnBuyGiftBtnZevClick", [this] { testing::SetPlayerField(*facade, &FacadePlayerFields::showBuyGift, false); },
         "", "todaynoGift"},
        {"OnDailyPayBtnZevClick", nothing, "", "dailypayend"},
        {"OnDailyPayBtnZevClick",
         [this]
         {
             auto gifts = MakeRef<ZevDailyPayGiftResp>();
             gifts->timesup = true;
             facade->State().payCache->ZevUpdateDailyPayGiftResp(gifts);
         },
         "ui_win_dailypayjl", ""},
        {"OnDailyConsumeBtnZevClick", nothing, "", "dailyconsumeend"},
        {"OnDailyConsumeBtnZevClick",
         [this]
         {
             auto gifts = MakeRef<ZevSpendGoldGiftResp>();
             gifts->timesup = true;
             facade->State().payCache->ZevUpdateSpendGoldGiftResp(gifts);
         },
         "ui_win_dailyconsumejl", ""},
        {"OnRouletteZevClick", nothing, "", "huodongjieshu"},
        {"OnLimitWuJiangZevClick", nothing, "", "huodongjieshu"},
        {"OnLimitBossZevClick", nothing, "", ""},
        {"OnFreePowerZevClick", nothing, "", "freepowernottimesup"},
        {"OnmowangZevClick", nothing, "", ""},
        {"OnmowangZevClick",
         [this]
         {
             // The event runs in this case and the next, so the unlock level alone decides: the
             // test player passes at 30 and is refused with a toast at 60.
             MoWangReply(true);
             Rules().unlockMoWangLevel = 30;
         },
         "ui_win_mowang", ""},
        {"OnmowangZevClick",
         [this]
         {
             MoWangReply(true);
             Rules().unlockMoWangLevel = 60;
         },
         "", "mowanghuodonglevel"},
    };
    // The city must be open before the loop, because the reset and the arrange functions change
    // caches that opening has set up.
    Open();
    for (const Case& c : cases)
    {
        // All cases share one open city, so each round first puts back the state an earlier case
        // may have changed. Without this, the gift reply set for the daily pay window would still
        // be there for later rows.
        testing::SetPlayerField(*facade, &FacadePlayerFields::showBuyGift, false);
        MoWangReply(false);
        facade->State().payCache->dailyPayGiftResp = nullptr;
        facade->State().payCache->spendgoldGiftResp = nullptr;
        Rules().unlockMoWangLevel = 0;
        toasts.clear();
        // Arranging comes after the reset, which would otherwise wipe it, and before the press
        // that reads it.
        c.arrange();
        Press(c.handler);
        // Dereferencing the text gives its first character, which is zero for "". So "ui_win_rank"
        // expects a list of one name and "" expects an empty list.
        EXPECT_EQ(TakeRequested(), *c.opens ? Strings{c.opens} : Strings{}) << c.handler;
        EXPECT_EQ(toasts, *c.toast ? Strings{c.toast} : Strings{}) << c.handler;
        StepFrames(2);
    }
}

TEST_F(MainCityEntriesTest, TheDemonKingNotRunningDoesNothingEvenBelowItsUnlockLevel)
{
    Open();
    MoWangReply(false);
    // Level 99 would bring the level toast if the level were looked at first. No toast proves that
    // the running check comes before the level check.
    Rules().unlockMoWangLevel = 99;
    main->ZevOpenEntry("OnmowangZevClick", Variant());
    EXPECT_TRUE(TakeRequested().empty());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(MainCityEntriesTest, TheFreePowerEntryOpensTheRunningGameByTypeAndAnUnknownTypeDoesNothing)
{
    struct Case
    {
        int32_t type;
        const char* opens;
    };
    Open();
    auto freePower = MakeRef<ZevFreePowerResp>();
    freePower->timesup = true;
    // With a running reply in place the "freepowernottimesup" refusal no longer applies, and
    // freePowerType alone selects the window: 2 and 1 have one each, 3 has none and stays silent.
    testing::SetPlayerField(*facade, &FacadePlayerFields::freePowerInit, freePower);
    for (const Case c : {Case{2, "ui_win_freepower"}, Case{1, "ui_win_eatwatermelon"}, Case{3, ""}})
    {
        main->freePowerType = c.type;
        main->ZevOpenEntry("OnFreePowerZevClick", Variant());
        EXPECT_EQ(TakeRequested(), *c.opens ? Strings{c.opens} : Strings{}) << c.type;
        EXPECT_TRUE(toasts.empty()) << c.type;
        StepFrames(2);
    }
}

TEST_F(MainCityEntriesTest, AGuardedEntryDoesNothingWhileTheScreenCarriesItsWindowName)
{
    Open();
    const std::string own = main->gameObject().name;
    // The guard compares the screen object's name with the window to open, so renaming the object
    // is enough to make the city pass for that window.
    main->gameObject().name = "ui_win_baguayinyang";
    main->ZevOpenEntry("OnBaGuaZevClick", Variant());
    EXPECT_TRUE(TakeRequested().empty());
    // With the old name back, the same call must open the window, which shows that the name alone
    // held it back.
    main->gameObject().name = own;
    main->ZevOpenEntry("OnBaGuaZevClick", Variant());
    EXPECT_EQ(TakeRequested(), Strings{"ui_win_baguayinyang"});
}

TEST_F(MainCityEntriesTest, ANameThatIsNoEntryIsRefused)
{
    Open();
    // The return value tells an unknown entry apart from a known one that merely opens nothing.
    EXPECT_FALSE(main->ZevOpenEntry("OnNothingZevClick", Variant()));
    EXPECT_TRUE(TakeRequested().empty());
}
TEST_F(MainCityEntriesTest, TheZhuluEntryOpensTheConquestMapOnlyWithAConfigurationAndNotOverItself)
{
    Open();
    const std::string own = main->gameObject().name;
    main->gameObject().name = "ui_win_conquer";
    Press("OnZhuLuZevClick");
    EXPECT_EQ(server->Count("reqZlzyConfig"), 0) << "the map is current: no request";
    main->gameObject().name = own;

    Press("OnZhuLuZevClick");
    // This is a null Ref, not a reply with empty fields. It must not be cached either, since the
    // next press has to ask again.
    server->Reply("reqZlzyConfig", Ref<ZevConquerConfigInfo>());
    StepFrames(2);
    EXPECT_TRUE(TakeRequested().empty()) << "an empty reply opens nothing";

    Press("OnZhuLuZevClick");
    // A reply object with default fields counts as a configuration, and from here on it is kept.
    server->Reply("reqZlzyConfig", MakeRef<ZevConquerConfigInfo>());
    StepFrames(2);
    EXPECT_EQ(TakeRequested(), Strings{"ui_win_conquer"});
    Press("OnZhuLuZevClick");
    // The two requests are the one answered with null and the one answered with an object; the
    // third press adds none.
    EXPECT_EQ(server->Count("reqZlzyConfig"), 2) << "the cached configuration answers at once";
    EXPECT_EQ(TakeRequested(), Strings{"ui_win_conquer"});
}
} // namespace zev::testing

namespace zev::testing
{
TEST_F(MainCityEntriesTest, TheActivityEntryAsksForTheEventAndOpensItOnlyWhenTheEventRuns)
{
    Open();
    Press("OnActivitypveZevClick");
    const auto asked = server->Open("ActivityPveDetail");
    // The request is inspected before it is answered, while it is still open on the server.
    ASSERT_TRUE(asked);
    EXPECT_EQ(static_cast<const ZevLieZhuanReq*>(asked->message.get())->wuJiangName.str(), "")
        << "no general: the server picks";
    server->Reply("ActivityPveDetail", MakeRef<ActivityPveInitResp>()); // no stages: the event is over
    StepFrames(2);
    EXPECT_TRUE(TakeRequested().empty());
    EXPECT_EQ(toasts, Strings{"huodongjieshu"});

    toasts.clear();
    Press("OnActivitypveZevClick");
    auto running = MakeRef<ActivityPveInitResp>();
    // The presence of detail marks the event as running; the reply above had none and led to the
    // toast.
    running->detail = MakeRef<ActivityItem>();
    running->detail->wuJiang = Text("wujiang_guanyu");
    server->Reply("ActivityPveDetail", running);
    StepFrames(2);
    EXPECT_EQ(TakeRequested(), Strings{"ui_win_ActivityPve"});
    EXPECT_TRUE(toasts.empty());
}
} // namespace zev::testing
