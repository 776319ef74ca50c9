/*
 * Sets up the king mode for tests on top of the PVP fixture and builds the records they need.
 * KingPart does the work through the PvpPart it borrows: its setup feeds the templates, texts and
 * rules, its builders write straight into the facade's cached state, and its readers look at what
 * was sent, requested or shown. KingTest owns both parts, runs their setup in the needed order and
 * forwards the helpers under short names. Tests normally call SetKing first, since it replaces the
 * formations that GiveSkills adds to.
 */
#pragma once

// Test-only (the king windows' tests): the PVP fixture with the king pack's templates mapped, the top bar for the
// gold checks, owned generals, the king rules seen once, and small builders of king records.

#include "api/state_testing.h"
#include "city/frame/zev_top_window_content.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/arena_caches.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "generals/skills/wise_skill_slots.h"
#include "modes/pvp/pvp_testing.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wise_skills.h"
#include "ui/popups/zev_rule_dialog_view.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
/// The king pack's templates, texts, top bar, rules and generals beside the PVP part: Map before it starts, Start
/// after it.
struct KingPart
{
    explicit KingPart(PvpPart& p) : pvp(p) {}

    void Map()
    {
        // References into the PVP part: the assignments below replace its extra bundle and
        // templates, so anything a test put there before Map is lost.
        std::string& extraBundle = pvp.extraBundle;
        std::vector<std::string>& extraTemplates = pvp.extraTemplates;
        extraBundle = "Sources/Product/UI/King/";
        extraTemplates = {"ui_win_wangzhe",    "ui_win_wangzheopp",       "ui_win_wangzheoppformation",
                          "ui_win_wangzhevs",  "ui_win_wangzhehostility", "ui_win_rank",
                          "ui_item_rankItem",  "ui_item_rankBtn",         "ui_win_singlerank",
                          "ui_item_singlerank"};
    }

    void Start()
    {
        ZevHttpWrapper* facade = pvp.facade;
        // The source ignores the language asked for and returns the PVP texts plus two king lines.
        // It has to be in place before LoadLanguage below, which would otherwise load without
        // these lines.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                std::string texts(PvpPart::Texts);
                texts += "TongTianOppFormationTitle = vs {0}\nlevel = Lv{0}\n";
                return std::vector<uint8_t>(texts.begin(), texts.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        pvp.engine.CreateObject("topwindow").AddComponent<ZevTopWindowContent>();
        LocalPlayerData::SetBool(ZevRuleDialogView::FlagKey(ZevERuleDialogType::WangZhe), false);
        auto vip0 = MakeRef<ZevBuyCount>();
        vip0->wangZheCount = 2;
        // The lambda borrows vip0 by reference, so TakeRulesReply has to run it before Start
        // returns.
        testing::TakeRulesReply(*facade,
                                [&](ZevSysInfo& rules)
                                {
                                    rules.buyCountList.Add(vip0);
                                    rules.unlockWangZheLevel = 1;
                                });
        OwnFourGenerals(*facade->State().wuJCache);
    }

    // The live cached state, not a copy, so a change made through it is seen by whatever reads the
    // cache. Both the cache and its wangZheInfo must exist. Call it afresh after a reply that may
    // replace the state instead of keeping the reference.
    ZevWangZhePB& King() { return *pvp.facade->State().wangZheCache->wangZheInfo; }

    static Ref<ZevFormation> Formation(const char* name, std::initializer_list<const char*> generals,
                                       std::initializer_list<const char*> skills = {})
    {
        auto formation = MakeRef<ZevFormation>();
        formation->name = Text(name);
        for (const char* g : generals)
            formation->wuJiangs.Add(Text(g));
        for (const char* s : skills)
            formation->wiseSkillIds.Add(Text(s));
        return formation;
    }

    /// The cached king state: counters and three formations "1", "2", "3" of one general each.
    void SetKing(int32_t rank, int32_t leave, int32_t buyCount, int64_t cooldown)
    {
        // Needs the info record to exist already; its fields are overwritten in place, while the
        // formations below get a new list.
        ZevWangZheInfo& info = *King().info;
        info.rank = rank;
        info.leaveCount = leave;
        info.totalCount = 3;
        info.buyCount = buyCount;
        info.buyMoney = 20;
        info.resetCDMoney = 5;
        info.nextFightTime = cooldown;
        // A new list drops the old formations, so repeated calls still leave three. Strategist
        // records added by GiveSkills go with them, so call it after SetKing.
        King().formations = List<Ref<ZevFormation>>::New();
        // The list order is "2", "1", "3", so index 0 holds the formation named "2". Tests and
        // windows have to go by the name, not by the position.
        King().formations.Add(Formation("2", {"wujiang_b"}, {"skill_b"}));
        King().formations.Add(Formation("1", {"wujiang_a"}, {"skill_a"}));
        King().formations.Add(Formation("3", {"wujiang_c"}, {"skill_c"}));
    }

    /// An opponent of that rank with three formations of his own generals, each of stored fight 70.
    static Ref<ZevWangZheOpp> Opponent(const std::string& id, int32_t rank)
    {
        auto opp = MakeRef<ZevWangZheOpp>();
        // The texts derive from the id: "p7" gives the nickname "nick_p7" and the head texture
        // "head_p7", so two opponents with different ids can be told apart in a window.
        opp->playerId = Text(id);
        opp->nickName = Text("nick_" + id);
        opp->rank = rank;
        opp->level = 30;
        opp->headTexture = Text("head_" + id);
        // Out of name order here too: index 0 is the formation "3" with the general "opp_3". Each
        // general also joins the opponent's own list, so the name in the formation can be found
        // there.
        for (const char* name : {"3", "1", "2"})
        {
            const std::string general = std::string("opp_") + name;
            opp->formations.Add(Formation(name, {general.c_str()}));
            opp->wuJiangs.Add(OpponentGeneral(general));
        }
        return opp;
    }

    /// Strategist records of those ids on the cached formation of that name.
    void GiveSkills(const char* formation, std::initializer_list<const char*> ids)
    {
        // A name that matches no formation adds nothing and reports nothing. Records are appended
        // to wiseSkillDatas, so a second call adds to the first; the wiseSkillIds that SetKing
        // filled stay as they are.
        for (const Ref<ZevFormation>& f : King().formations)
            if (f->name.str() == formation)
                for (const char* id : ids)
                    f->wiseSkillDatas.Add(Strategist(id));
    }

    static Ref<ZevWiseSkillData> Strategist(const char* id)
    {
        auto data = MakeRef<ZevWiseSkillData>();
        data->skillId = Text(id);
        data->advanceLevel = 1;
        return data;
    }

    /// The player's strategist data as loaded, so that skill slots bind at once; the beast of his main formation.
    void LoadStrategists(const char* mainBoss)
    {
        // The loaded reply holds a single strategist, "101"; a test that needs others has to
        // extend it.
        auto loaded = MakeRef<ZevInitWiseSkillResp>();
        loaded->wiseSkillDatas.Add(Strategist("101"));
        ZevHttpWrapper* facade = pvp.facade;
        testing::SetPlayerField(*facade, &FacadePlayerFields::wiseSkillResp, loaded);
        // An existing main formation is kept and just its bossID changes; an empty one is made
        // when the cache has none, so the beast always has a place to go.
        if (!facade->State().wuJCache->formation)
            facade->State().wuJCache->formation = MakeRef<ZevFormation>();
        facade->State().wuJCache->formation->bossID = Text(mainBoss);
    }

    /// The shown slots of each team group, in order.
    static std::vector<int> ShownSkills(const std::vector<Handle<GameObject>>& groups)
    {
        std::vector<int> out;
        for (const Handle<GameObject>& group : groups)
        {
            // An empty slot handle counts as hidden. Groups with 2, 0 and 1 active slots give {2,
            // 0, 1}; a group with none still has its entry, so positions match the groups.
            int shown = 0;
            for (const Handle<GameObject>& slot : WiseSkillSlots::TeamSlots(group))
                shown += slot && slot->activeSelf() ? 1 : 0;
            out.push_back(shown);
        }
        return out;
    }

    /// Whether each boss slot shows.
    static std::vector<bool> ShownBosses(const std::vector<Handle<GameObject>>& slots)
    {
        std::vector<bool> out;
        // An empty handle gives false instead of being skipped, so the result has the length and
        // order of the slots.
        for (const Handle<GameObject>& slot : slots)
            out.push_back(slot && slot->activeSelf());
        return out;
    }

    // Searches from the newest message back, so after several sends to one url the last is
    // returned, and null when there was none. The cast is unchecked: T must be the very message
    // type sent to that url.
    template <class T> std::shared_ptr<const T> Sent(const std::string& url) const
    {
        for (auto it = pvp.server->sent.rbegin(); it != pvp.server->sent.rend(); ++it)
            if ((*it)->url.str() == url)
                return std::static_pointer_cast<const T>((*it)->message);
        return nullptr;
    }

    /// Answers the formation saves still open, as the server takes them.
    void TakeSaves()
    {
        // Asks again after each reply, so a save that a reply sets off at once is answered too.
        // The loop ends because each reply closes one open request. The windows settle after the
        // last one.
        while (pvp.server->Open("WangZheChangeFormation"))
        {
            auto ok = MakeRef<ZevWangZheChangeFormationResp>();
            ok->success = true;
            pvp.server->Reply<ZevWangZheChangeFormationResp>("WangZheChangeFormation", ok);
        }
        pvp.windows.Settle();
    }

    [[nodiscard]] bool Requested(const std::string& name) const
    {
        return std::find(pvp.requested.begin(), pvp.requested.end(), name) != pvp.requested.end();
    }

    // Borrowed, so the PVP part must outlive this one.
    PvpPart& pvp;
};

/// The PVP and king parts on the city fixture, under the names the king windows' tests use.
class KingTest : public CityTest
{
protected:
    void SetUp() override
    {
        // Map comes before the city fixture starts, as the templates have to be known by then. The
        // king part starts last because its Start uses the facade and engine of the PVP part.
        king.Map();
        CityTest::SetUp();
        pvp.Start();
        RecordBuyCountAlerts();
        king.Start();
    }
    void TearDown() override
    {
        // The PVP part stops first, while the city fixture members it was built on are still up.
        pvp.Stop();
        CityTest::TearDown();
    }

    static std::string Reports() { return PvpPart::Reports(); }

    ZevWangZhePB& King() { return king.King(); }
    void SetKing(int32_t rank, int32_t leave, int32_t buyCount, int64_t cooldown)
    {
        king.SetKing(rank, leave, buyCount, cooldown);
    }
    static Ref<ZevWangZheOpp> Opponent(const std::string& id, int32_t rank) { return KingPart::Opponent(id, rank); }
    void GiveSkills(const char* formation, std::initializer_list<const char*> ids) { king.GiveSkills(formation, ids); }
    static Ref<ZevWiseSkillData> Strategist(const char* id) { return KingPart::Strategist(id); }
    void LoadStrategists(const char* mainBoss) { king.LoadStrategists(mainBoss); }
    static std::vector<int> ShownSkills(const std::vector<Handle<GameObject>>& groups)
    {
        return KingPart::ShownSkills(groups);
    }
    static std::vector<bool> ShownBosses(const std::vector<Handle<GameObject>>& slots)
    {
        return KingPart::ShownBosses(slots);
    }
    template <class T> std::shared_ptr<const T> Sent(const std::string& url) const { return king.Sent<T>(url); }
    void TakeSaves() { king.TakeSaves(); }
    [[nodiscard]] bool Requested(const std::string& name) const { return king.Requested(name); }

    // Members are built in this order: pvp from the base fixture's members, then king and dropped,
    // which both refer to pvp. Moving pvp below them would let them bind to an object not yet
    // built.
    PvpPart pvp{windows, api, requested, redirect};
    KingPart king{pvp};
    std::set<std::string>& dropped = pvp.dropped;
};
} // namespace zev::testing
