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

class CrossPvpTest : public PvpTest
{
protected:
    void SetUp() override
    {
        extraTemplates = {"ui_win_crosspvp",      "ui_win_CrossPvpOpp",        "ui_win_CrossPvpFormation",
                          "ui_win_CrossPvpRank",  "ui_item_crosspvprank",      "ui_win_CrossPvpRankReward",
                          "ui_item_crosspvprankreward"};
        PvpTest::SetUp();
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                std::string texts(Texts);
                texts += "crosspvp_cdTime = cd {0}\ncrosspvp_recoverTime = back in {0}\ncrosspvp_max = full\n"
                         "TongTianOppFormationTitle = vs {0}\nCrossPvpOppScore = score {0}\n"
                         "crossPvpScore = from {0} points\nCrossPVP_rankReward = rank {0}\nNoRank = no title\n"
                         "unrank = unranked\n";
                return std::vector<uint8_t>(texts.begin(), texts.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        engine.CreateObject("topwindow").AddComponent<ZevTopWindowContent>();
        SysDelegate::showWarning = [this](const Text& title, const Text& content, const Text&,
                                          std::function<void()> onButton, bool)
        {
            warnings.push_back(title.str() + "/" + content.str());
            lastWarningButton = std::move(onButton);
        };
        for (const char* name : {"wujiang_a", "wujiang_b", "wujiang_c", "wujiang_d"})
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(name);
            general->isWuJiang = true;
            general->level = 20;
            general->star = 3;
            general->fight = 100;
            facade->state.wuJCache->ZevUpdateWuJiangInfo(general);
        }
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
        info.buyMoney = 10;
        info.resetCDMoney = 20;
        info.canBuy = true;
        info.pvpInfo = MakeRef<ZevCrossPvpRemoteInfo>();
        info.pvpInfo->official = Text("Marquis");
        info.pvpInfo->score = 1200;
        info.pvpInfo->rank = 7;
        reply->formations.Add(Team("2", {"wujiang_b"}));
        reply->formations.Add(Team("1", {"wujiang_a"}));
        reply->formations.Add(Team("3", {"wujiang_c"}));
        auto ranked = MakeRef<ZevCrossRank>();
        ranked->rank = 1;
        ranked->nickName = Text("Top");
        reply->ranks.Add(ranked);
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
        for (const char* name : {"3", "1", "2"})
        {
            const std::string general = std::string("opp_") + name;
            opp->formations.Add(Team(name, {general.c_str()}));
            auto g = MakeRef<WuJiangBase>();
            g->name = Text(general);
            g->fight = 70;
            g->level = 15;
            g->isWuJiang = true;
            opp->wuJiangs.Add(g);
        }
        return opp;
    }

    /// Opens the main window and answers its opening with the reply.
    CrossPvpZevUIManager* OpenMain(const Ref<ZevInitCrossPvpInfo>& reply)
    {
        controller->ShowWindow(Current(), Text("ui_win_crosspvp"), {}, false, nullptr);
        if (!engine.RunUntil([this] { return server->Open("initCrossPvp") != nullptr; }, DefaultFrameBound))
            return nullptr;
        server->Reply<ZevInitCrossPvpInfo>("initCrossPvp", reply);
        Settle();
        return Window<CrossPvpZevUIManager>("ui_win_crosspvp");
    }

    template <class T> std::shared_ptr<const T> Sent(const std::string& url) const
    {
        for (auto it = server->sent.rbegin(); it != server->sent.rend(); ++it)
            if ((*it)->url.str() == url)
                return std::static_pointer_cast<const T>((*it)->message);
        return nullptr;
    }

    static bool Shown(const Handle<GameObject>& object) { return object && object->activeSelf(); }

    std::vector<std::string> warnings;
    std::function<void()> lastWarningButton;
};
} // namespace zev::testing
