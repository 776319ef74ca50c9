/*
 * Prepares a test for the cross-server windows in two phases around the start of the PVP part,
 * which CrossPvpPart borrows by reference together with the dialogs. CrossPvpTest holds both PVP
 * parts, runs the phases in order and forwards the helpers under short names. A test then builds a
 * reply and passes it to OpenMain, which waits for the window's request and answers it; the
 * outcome is read from the window, the recorded warnings or Sent.
 */
#pragma once

// Test-only (the cross-server windows' tests): the PVP fixture with the cross-server templates mapped, the top bar
// for the gold checks, owned generals, recorded warnings, and builders of the mode's records and replies.

#include "city/frame/zev_top_window_content.h"
#include "core/msg_center.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/crossserver/zev_cross_pvp_title.h"
#include "modes/pvp/pvp_testing.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "ui/ui_delegate.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
/// Counts the messages of one id on the bus.
class BusCounter final : public Behaviour
{
public:
    int32_t count = 0;
    void Heard(const Variant&) { ++count; }
};

/// The cross-server templates, texts, top bar, generals and recorded warnings beside the PVP part: Map before it
/// starts, Start after it.
struct CrossPvpPart
{
    // Holds references, so both parts have to outlive this one.
    CrossPvpPart(PvpPart& p, DialogsPart& d) : pvp(p), dialogs(d) {}

    void Map()
    {
        pvp.extraTemplates = {"ui_win_crosspvp",           "ui_win_CrossPvpOpp",   "ui_win_CrossPvpFormation",
                              "ui_win_CrossPvpRank",       "ui_item_crosspvprank", "ui_win_CrossPvpRankReward",
                              "ui_item_crosspvprankreward"};
    }

    void Start()
    {
        // The source answers any language name with the same bytes. PvpPart's texts are put in
        // front of the mode's own, so one load serves the keys of both.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                std::string texts(PvpPart::Texts);
                texts += "crosspvp_cdTime = cd {0}\ncrosspvp_recoverTime = back in {0}\ncrosspvp_max = full\n"
                         "TongTianOppFormationTitle = vs {0}\nCrossPvpOppScore = score {0}\n"
                         "crossPvpScore = from {0} points\nCrossPVP_rankReward = rank {0}\nNoRank = no title\n"
                         "unrank = unranked\n";
                return std::vector<uint8_t>(texts.begin(), texts.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        pvp.engine.CreateObject("topwindow").AddComponent<ZevTopWindowContent>();
        dialogs.RecordWarnings();
        OwnFourGenerals(*pvp.facade->State().wuJCache);
    }

    static Ref<ZevFormation> Team(const char* name, std::initializer_list<const char*> generals)
    {
        auto formation = MakeRef<ZevFormation>();
        formation->name = Text(name);
        for (const char* g : generals)
            formation->wuJiangs.Add(Text(g));
        return formation;
    }

    /// An opening reply: the counts given, three teams "2", "1", "3" of one general each, a ranking of one.
    static Ref<ZevInitCrossPvpInfo> InitReply(int32_t leave, int32_t total, int32_t cooldown, int32_t recover)
    {
        auto reply = MakeRef<ZevInitCrossPvpInfo>();
        reply->crossPvpInfo = MakeRef<ZevCrossPvpInfo>();
        ZevCrossPvpInfo& info = *reply->crossPvpInfo;
        info.leaveCount = leave;
        info.totalCount = total;
        info.nextFightTime = cooldown;
        info.nextRecoverTime = recover;
        // A purchase costs 10 here, so a player with 9 gold is one short; tests that set the gold
        // count on this price.
        info.buyMoney = 10;
        info.resetCDMoney = 20;
        info.canBuy = true;
        info.pvpInfo = MakeRef<ZevCrossPvpRemoteInfo>();
        info.pvpInfo->official = Text("Marquis");
        info.pvpInfo->score = 1200;
        info.pvpInfo->rank = 7;
        // The teams come out of name order: code that takes the first entry for team 1 would get
        // wujiang_b instead of wujiang_a.
        reply->formations.Add(Team("2", {"wujiang_b"}));
        reply->formations.Add(Team("1", {"wujiang_a"}));
        reply->formations.Add(Team("3", {"wujiang_c"}));
        auto ranked = MakeRef<ZevCrossRank>();
        ranked->rank = 1;
        ranked->nickName = Text("Top");
        reply->ranks.Add(ranked);
        // The same rank stands in pvpInfo->rank; keep the two equal.
        reply->curRank = 7;
        reply->lastSeasonSelfRank = -1;
        reply->worshipStaus = List<int32_t>{1, 1, 1};
        return reply;
    }

    static Ref<ZevSelectCrossPvpOppResp> Opponent(const std::string& id, int32_t hideCount)
    {
        auto opp = MakeRef<ZevSelectCrossPvpOppResp>();
        opp->playerId = Text(id);
        opp->zoneNum = Text("2");
        opp->nickName = Text("nick_" + id);
        opp->headTexture = Text("wujiang_a");
        opp->hideCount = hideCount;
        opp->OppScore = 900;
        // Again out of name order. Each team names a general that is also added to wuJiangs, so a
        // lookup by name finds it: team 3 holds opp_3.
        for (const char* name : {"3", "1", "2"})
        {
            const std::string general = std::string("opp_") + name;
            opp->formations.Add(Team(name, {general.c_str()}));
            opp->wuJiangs.Add(OpponentGeneral(general));
        }
        return opp;
    }

    /// Opens the main window and answers its opening with the reply.
    CrossPvpZevUIManager* OpenMain(const Ref<ZevInitCrossPvpInfo>& reply)
    {
        WindowsPart& windows = pvp.windows;
        windows.controller->ShowWindow(windows.Current(), Text("ui_win_crosspvp"), {}, false, nullptr);
        // The reply can be given only once the request is open. If that does not happen within the
        // frame bound the result is null, so callers assert the pointer before use.
        if (!pvp.engine.RunUntil([this] { return pvp.server->Open("initCrossPvp") != nullptr; }, DefaultFrameBound))
            return nullptr;
        pvp.server->Reply<ZevInitCrossPvpInfo>("initCrossPvp", reply);
        // The window has to work through the reply before it is looked up.
        windows.Settle();
        return windows.Window<CrossPvpZevUIManager>("ui_win_crosspvp");
    }

    template <class T> std::shared_ptr<const T> Sent(const std::string& url) const
    {
        // Searches from the newest message back, so after several requests to one url the last is
        // returned, and null if there was none. The cast is not checked: T has to be the type sent
        // to that url.
        for (auto it = pvp.server->sent.rbegin(); it != pvp.server->sent.rend(); ++it)
            if ((*it)->url.str() == url)
                return std::static_pointer_cast<const T>((*it)->message);
        return nullptr;
    }

    // An empty handle counts as not shown.
    static bool Shown(const Handle<GameObject>& object) { return object && object->activeSelf(); }

    PvpPart& pvp;
    DialogsPart& dialogs;
};

/// The PVP and cross-server parts on the city fixture, under the names the cross-server windows' tests use.
class CrossPvpTest : public CityTest
{
protected:
    void SetUp() override
    {
        // The templates have to be listed before the PVP part starts; cross.Start comes last
        // because it uses that part's engine and facade.
        cross.Map();
        CityTest::SetUp();
        pvp.Start();
        RecordBuyCountAlerts();
        cross.Start();
    }
    void TearDown() override
    {
        // The PVP part stops while the city fixture it was built on is still up.
        pvp.Stop();
        CityTest::TearDown();
    }

    static Ref<ZevFormation> Team(const char* name, std::initializer_list<const char*> generals)
    {
        return CrossPvpPart::Team(name, generals);
    }
    static Ref<ZevInitCrossPvpInfo> InitReply(int32_t leave, int32_t total, int32_t cooldown, int32_t recover)
    {
        return CrossPvpPart::InitReply(leave, total, cooldown, recover);
    }
    static Ref<ZevSelectCrossPvpOppResp> Opponent(const std::string& id, int32_t hideCount)
    {
        return CrossPvpPart::Opponent(id, hideCount);
    }
    CrossPvpZevUIManager* OpenMain(const Ref<ZevInitCrossPvpInfo>& reply) { return cross.OpenMain(reply); }
    template <class T> std::shared_ptr<const T> Sent(const std::string& url) const { return cross.Sent<T>(url); }
    static bool Shown(const Handle<GameObject>& object) { return CrossPvpPart::Shown(object); }

    PvpPart pvp{windows, api, requested, redirect};
    // Declared after pvp, which it refers to: members are built in the order of declaration.
    CrossPvpPart cross{pvp, dialogs};
    // These are references into the parts, not copies: assigning standIns before SetUp changes the
    // list pvp itself holds.
    std::vector<std::string>& standIns = pvp.standIns;
    std::vector<std::string>& warnings = dialogs.warnings;
    std::function<void()>& lastWarningButton = dialogs.lastBack;
};
} // namespace zev::testing
