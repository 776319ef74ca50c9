#pragma once

// Test-only: the escort fixture with the search, battle end and rob record windows from their packed
// templates, the battle launcher stood in for by a recording window, the top bar for the silver checks and a
// few more texts.

#include "boot/zev_battle_loading.h"
#include "city/frame/zev_top_window_content.h"
#include "nationwar/escort/escort_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"

#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
/// The robbery windows' texts, mapping, hooks, top bar and price dialogs beside the escort part: Start after it,
/// Stop before it. Price dialogs go to priceAlerts as "title/content/cost/icon/atlas"; their sure button waits in
/// the city fixture's lastSure.
struct RobberyPart
{
    static constexpr const char* LauncherStandIn = "ui_win_a";

    // Keeps references to the escort part and to the fixture's sure action, so both must outlive
    // this part.
    RobberyPart(EscortPart& e, std::function<void()>& s) : escort(e), lastSure(s) {}

    // Installs texts, mapping, window hook, top bar and dialog hook. The escort part must have
    // started, since its window manager and engine are used here.
    void Start()
    {
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                // The escort texts come first and the robbery windows' own lines are added to
                // them, so the home window still finds its texts. PVP_resultBattle contains the
                // underscore the record window looks for between its two parts.
                const std::string text = EscortPart::Texts() + "hubaosearchtitle_1 = {0}'s grain convoy\n"
                                                               "hubaorobtime = rob within {0}\n"
                                                               "hubaorobdesp = {0}: robbed your {1}\n"
                                                               "hubaorevengesearch = search the robber?\n"
                                                               "PVP_resultBattle = held_lost\n"
                                                               "level = Lv.{0}\n"
                                                               "fight = Fight\n"
                                                               "BuyTitle = buy\n"
                                                               "buy_silver = more silver?\n"
                                                               "tip = tip\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        // Changing the source does not by itself read it, so the language is loaded again for the
        // new lines to take effect.
        if (Localization* texts = Localization::instance())
            texts->LoadLanguage(Text("en"));
        // The whole mapping again: a load replaces the one before.
        std::string mapping = EscortPart::Mapping();
        // Each entry is a name, a comma and the prefab's path, ended by a line break. The two
        // groups differ in their folder.
        for (const char* name :
             {"ui_win_hubaosearch", "ui_win_hubaobattleend", "ui_win_hubaorobrecord", "ui_item_hubaorobrecord"})
            mapping += std::string(name) + ",Sources/Product/UI/Escort/" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_battleend_wujiangContent", "ui_win_battleend_alwaysattackwujiang"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        escort.windows.manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [this](const Text& name)
        {
            // Names listed here pass unchanged and are not recorded. A further window to be opened
            // from its real template has to be added here and to the mapping.
            static const std::set<std::string> own{"ui_win_home",
                                                   "ui_win_a",
                                                   "ui_win_b",
                                                   "ui_win_c",
                                                   "ui_win_hubao",
                                                   "ui_win_hubaosearch",
                                                   "ui_win_hubaobattleend",
                                                   "ui_win_hubaorobrecord",
                                                   "ui_win_battleend_wujiangContent",
                                                   "ui_win_battleend_alwaysattackwujiang",
                                                   "ui_item_hubaorobrecord"};
            const std::string& n = name.str();
            if (own.contains(n))
                return name;
            escort.requested.push_back(n);
            if (n == "ui_win_pveformation")
                return Text(EscortPart::FormationStandIn);
            if (n == "ui_win_BattleTemp")
                return Text(LauncherStandIn);
            return Text("");
        };
        // With a bar present, the windows use its CheckSilver instead of their own comparison.
        // That is how too little silver leads to the purchase offer.
        top = &escort.engine.CreateObject("topWindow").AddComponent<ZevTopWindowContent>();
        // Takes the place of the price dialog. Nothing is confirmed here: the cancel action is
        // ignored, and the test decides whether sure is pressed.
        AlertHooks::showBuyCountAlertView = [this](const Text& title, const Text& content, int32_t cost, const Text&,
                                                   std::function<void()>, const Text&, std::function<void()> onSure,
                                                   bool, const Text& icon, const Text& atlas)
        {
            // For a revenge at a cost of 1000 the entry begins with "tip/search the
            // robber?/1000/", followed by icon and atlas.
            priceAlerts.push_back(title.str() + "/" + content.str() + "/" + std::to_string(cost) + "/" + icon.str() +
                                  "/" + atlas.str());
            // A later dialog replaces the action of the one before, so a test must run it before
            // opening the next.
            lastSure = std::move(onSure);
        };
    }

    // The dialog hook is global and its function points to this object, so it is cleared before
    // the object goes.
    void Stop() { AlertHooks::showBuyCountAlertView = {}; }

    // Builds an opponent whose values follow from the arguments. The id "opp1" with 3 generals
    // gives name_opp1 and head_opp1, generals at levels 20, 21 and 22, and fight values of 1000,
    // 2000 and 3000.
    static Ref<ZevPlayerBaseInfo> Opponent(const char* id, int32_t generals)
    {
        auto opp = MakeRef<ZevPlayerBaseInfo>();
        opp->playerID = Text(id);
        opp->playerName = Text(std::string("name_") + id);
        opp->headTexture = Text(std::string("head_") + id);
        opp->level = 33;
        for (int32_t i = 0; i < generals; ++i)
        {
            auto g = MakeRef<ZevPlayerWuJiangInfo>();
            g->wuJiangName = Text("wujiang_" + std::to_string(i));
            g->star = 3;
            g->level = 20 + i;
            g->breakLevel = 1;
            // A different value per general lets a sum show whether one was left out or counted
            // twice.
            g->fight = 1000 * (i + 1);
            opp->wuJiangs.Add(g);
        }
        return opp;
    }

    // A successful search reply. Its type of 1 matches the one title text supplied by Start, so
    // another type would need a text of its own.
    static Ref<ZevHuBaoSearchResp> Found(const char* id, int32_t generals = 3, int32_t cost = 1000)
    {
        auto reply = MakeRef<ZevHuBaoSearchResp>();
        reply->success = true;
        reply->searchMoney = cost;
        reply->type = 1;
        reply->canRobVal = 240;
        reply->oppInfo = Opponent(id, generals);
        return reply;
    }

    // Builds the search window's parameters in the order ZevDoInitShow reads them. The cached
    // escort state is dereferenced, so it has to exist before this is called.
    UIManager::Pars SearchPars(const Ref<ZevHuBaoSearchResp>& reply, int32_t back, const char* robber = nullptr)
    {
        UIManager::Pars pars{Variant::Shared(reply), Variant::Shared(escort.facade->State().huBaoCache->resp),
                             Variant(back)};
        // Left out altogether for a plain opening, so the window meets a list of three and not an
        // empty fourth entry.
        if (robber)
            pars.Add(Variant(std::string(robber)));
        return pars;
    }

    EscortPart& escort;
    std::function<void()>& lastSure;
    ZevTopWindowContent* top = nullptr;
    std::vector<std::string> priceAlerts;
};

/// The escort and robbery parts on the city fixture, under the names the robbery windows' tests use.
class RobberyTest : public CityTest
{
protected:
    static constexpr const char* FormationStandIn = EscortPart::FormationStandIn;
    static constexpr const char* LauncherStandIn = RobberyPart::LauncherStandIn;

    // The order matters: the city fixture provides what the escort part uses, and the robbery part
    // replaces the escort part's texts and mapping.
    void SetUp() override
    {
        CityTest::SetUp();
        escort.Start();
        robbery.Start();
    }
    // The reverse of SetUp, so each part is stopped while those it builds on are still running.
    void TearDown() override
    {
        robbery.Stop();
        escort.Stop();
        CityTest::TearDown();
    }

    ZevHuBaoResp& State() const { return escort.State(); }
    void AnswerLoad() { escort.AnswerLoad(); }
    static bool Shown(const Handle<GameObject>& o) { return EscortPart::Shown(o); }
    template <class W> static bool ShownWidget(const Handle<W>& w) { return EscortPart::ShownWidget(w); }
    // Repeats the defaults of RobberyPart::Found, so a change of a default has to be made in both
    // places.
    static Ref<ZevHuBaoSearchResp> Found(const char* id, int32_t generals = 3, int32_t cost = 1000)
    {
        return RobberyPart::Found(id, generals, cost);
    }
    UIManager::Pars SearchPars(const Ref<ZevHuBaoSearchResp>& reply, int32_t back, const char* robber = nullptr)
    {
        return robbery.SearchPars(reply, back, robber);
    }

    // Declared before robbery, which binds a reference to it. Members are built in the order of
    // declaration and destroyed in reverse.
    EscortPart escort{windows, api, requested};
    RobberyPart robbery{escort, lastSure};
    // Another name for the part's own list, so it must stay declared after robbery.
    std::vector<std::string>& priceAlerts = robbery.priceAlerts;
};
} // namespace zev::testing
