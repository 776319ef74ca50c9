#pragma once

// Test-only (the reward centre's tests): the event rows' fixture with the shipped reward-centre templates mapped,
// the SDK bridge's calls recorded, and short ways to open the centre, choose tabs and answer claims.

#include "api/state_testing.h"
#include "boot/gen_sdk_helper.h"
#include "engine/bridge/java_bridge.h"
#include "events/events_testing.h"
#include "events/jiangli/jiangli_zev_ui_manager.h"
#include "protocol/messages/recharge.h"
#include "ui/panels/zev_jiangli_ui_base.h"

#include <string>
#include <vector>

namespace zev::testing
{
/// The reward centre's mapping, hooks, SDK recorder and pay records beside the events part, on the city fixture's
/// window and facade parts: Start after the events part, Stop before it.
struct JiangLiPart
{
    JiangLiPart(WindowsPart& w, FacadePart& a, std::vector<std::string>& r) : windows(w), api(a), requested(r) {}

    void Start()
    {
        std::string mapping = "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n"
                              "ui_win_a,Sources/Product/UI/TestWindows/ui_win_a.prefab\r\n"
                              "ui_item_receiveditem,Sources/Product/UI/Popups/ui_item_receiveditem.prefab\r\n";
        for (const char* name : Own())
            if (std::string(name) != "ui_item_receiveditem")
                mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        windows.manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [this](const Text& name)
        {
            for (const char* own : Own())
                if (name.str() == own)
                    return name;
            if (name == "ui_win_home" || name == "ui_win_a")
                return name;
            requested.push_back(name.str());
            return Text("");
        };
        JiangLiHooks::bindTopBarUpdate = [this](std::function<void()> refresh) { topBarRefresh = std::move(refresh); };
        JiangLiHooks::updateTopBar = [this] { ++topBarUpdates; };
        sdk = &windows.engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        BridgeRecorder::Clear();
        facade->SetZone(Text("s3"), Text("Xuchang"));
        zev::testing::MarkEnteredGame(*facade);
        Player().playerId = Text("p5");
        Player().nickName = Text("Cao");
        Player().gold = 500;
        Player().Level = 30;
        auto card = MakeRef<ZevMonthCardResp>();
        card->id = Text("mc1");
        card->remainDays = -1;
        facade->State().payCache->ZevUpdateMonthCard(card);
        facade->State().payCache->ZevUpdateVIPGiftResp(MakeRef<ZevVIPGiftResp>());
        facade->State().payCache->UpdateLifeTimeCard(MakeRef<LifeTimeCardResp>());
    }

    void Stop()
    {
        // The panels destroyed with the engine clear the hooks; they must not reach this fixture.
        JiangLiHooks::bindTopBarUpdate = nullptr;
        JiangLiHooks::updateTopBar = nullptr;
        BridgeRecorder::Clear();
    }

    static std::vector<const char*> Own()
    {
        return {"ui_win_jiangli",        "ui_item_jiangli",     "ui_win_monthcard",     "ui_item_welfarereward",
                "ui_win_monthcardgift",  "ui_win_vipgift",      "ui_item_vipgift",      "ui_win_viplevelup",
                "ui_win_growthfund",     "ui_item_growthfund",  "ui_win_lifetimecard",  "ui_win_lifetimecardgift",
                "ui_win_fightreward",    "ui_item_fightreward", "ui_item_receiveditem", "ui_win_pay",
                "ui_item_pay",           "ui_item_pay_audit",   "ui_win_levelgift",     "ui_win_logingift",
                "ui_item_levelgift",     "ui_item_logingift",   "ui_win_giftcode",      "ui_win_lookforgift",
                "ui_win_huntsoulgift",   "ui_win_dailypay",     "ui_win_paygift",       "ui_win_paydaygift",
                "ui_item_huodonggift",   "ui_win_caishen",      "ui_win_jubaopen",      "ui_item_juBaoPenReward",
                "ui_win_firstpaygift",   "ui_win_dayPayLittle", "ui_win_dailypayjl",    "ui_win_conditiongift",
                "ui_item_conditionGift", "ui_win_spendgold",    "ui_win_calloutgift"};
    }

    ZevPlayerInfo& Player() { return *facade->State().playerInfo; }

    jiangliZevUIManager* OpenCentre()
    {
        windows.controller->ChangeWindow(windows.Current(), Text("ui_win_jiangli"), UIManager::Pars::New(), false,
                                         nullptr);
        windows.Settle();
        windows.engine.RunFrames(3);
        AnswerMonthCard();
        return windows.Window<jiangliZevUIManager>("ui_win_jiangli");
    }

    /// The month card panel asks the server once; the server answers the cached card as it stands.
    void AnswerMonthCard()
    {
        if (!server->Open("InitMonthCard"))
            return;
        auto card = MakeRef<ZevMonthCardResp>();
        card->CopyFrom(facade->State().payCache->monthCard);
        Answer("InitMonthCard", card);
    }

    void Choose(jiangliZevUIManager& centre, int32_t id)
    {
        centre.ZevOnJiangLiItemZevClick(id);
        windows.Settle();
        windows.engine.RunFrames(3);
    }

    template <class T> T* PanelOf(const Handle<GameObject>& cached)
    {
        return cached ? cached->GetComponent<T>() : nullptr;
    }

    template <class T> void Answer(const std::string& url, Ref<T> reply)
    {
        server->Reply(url, std::move(reply));
        windows.engine.RunFrames(3);
    }

    static Ref<ZevPlayerInfo> PlayerWith(int32_t gold)
    {
        auto player = MakeRef<ZevPlayerInfo>();
        player->playerId = Text("p5");
        player->nickName = Text("Cao");
        player->gold = gold;
        player->Level = 30;
        return player;
    }

    WindowsPart& windows;
    FacadePart& api;
    std::vector<std::string>& requested;
    ZevHttpWrapper*& facade = api.wrapper;
    ScriptedServer*& server = api.server;
    GenSDKHelper* sdk = nullptr;
    std::function<void()> topBarRefresh;
    int32_t topBarUpdates = 0;
};

/// The events and reward-centre parts on the city fixture, under the names the reward centre's tests use.
class JiangLiTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        events.Start();
        jiangli.Start();
    }
    void TearDown() override
    {
        jiangli.Stop();
        events.Stop();
        CityTest::TearDown();
    }

    static Ref<ZevRewardItem> Reward(const char* name, int32_t count) { return EventsPart::Reward(name, count); }
    ZevPlayerInfo& Player() { return jiangli.Player(); }
    jiangliZevUIManager* OpenCentre() { return jiangli.OpenCentre(); }
    void Choose(jiangliZevUIManager& centre, int32_t id) { jiangli.Choose(centre, id); }
    template <class T> T* PanelOf(const Handle<GameObject>& cached) { return jiangli.PanelOf<T>(cached); }
    template <class T> void Answer(const std::string& url, Ref<T> reply) { jiangli.Answer(url, std::move(reply)); }
    static Ref<ZevPlayerInfo> PlayerWith(int32_t gold) { return JiangLiPart::PlayerWith(gold); }
    /// The month card as its reply brings it: the cached card with `change` made to it, copied onto the cached card.
    template <class F> void MonthCardReply(F&& change)
    {
        auto card = MakeRef<ZevMonthCardResp>();
        card->CopyFrom(facade->State().payCache->ZevGetMonthCard());
        std::forward<F>(change)(*card);
        facade->State().payCache->ZevUpdateMonthCard(card);
    }

    EventsPart events{engine};
    JiangLiPart jiangli{windows, api, requested};
    std::function<void()>& topBarRefresh = jiangli.topBarRefresh;
};
} // namespace zev::testing
