// The guild war's preparation: the team model and the record split, the round panels and the top bar, the war
// window's steps and clocks, the lane assignment and the lane team window, opened from their packed templates.

#include "api/generals/generals_api.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "legion/legion_common.h"
#include "legion/legion_testing.h"
#include "legion/war/legion_war_install.h"
#include "legion/war/legionwar_memberteam_zev_ui_manager.h"
#include "legion/war/legionwar_setteam_zev_ui_manager.h"
#include "legion/war/legionwar_zev_ui_manager.h"
#include "legion/war/zev_legion_war_round_prop.h"
#include "legion/war/zev_legion_war_team_model.h"
#include "legion/war/zev_legion_war_top_window_prop.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wise_skills.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using War = legionWarZevUIManager;
using SetTeam = legionWarSetTeamZevUIManager;
using MemberTeam = LegionWarMemberTeamZevUIManager;
using Model = ZevLegionWarAllTeamManager;

// Checks the static helpers by themselves, without a window or the fixture, so a failure here
// points at the arithmetic or parsing and not at a template.
TEST(LegionWarRules, CountdownPartsAndDates)
{
    // Hours are not wrapped into days: 360,000,000 ms gives 100 hours. Leftover milliseconds are
    // cut, not rounded: 3,723,999 ms is 3,600 + 120 + 3 seconds and a dropped 999 ms, so 01:02:03.
    // A negative remainder counts as zero.
    const struct
    {
        int64_t ms;
        const char* h;
        const char* m;
        const char* s;
    } times[] = {{360'000'000, "100", "00", "00"}, {300'000, "00", "05", "00"}, {3'723'999, "01", "02", "03"},
                 {-5'000, "00", "00", "00"}};
    for (const auto& c : times)
    {
        SCOPED_TRACE(c.ms);
        const auto parts = ZevLegionWarRoundProp::SplitTime(c.ms);
        EXPECT_EQ(parts[0], c.h);
        EXPECT_EQ(parts[1], c.m);
        EXPECT_EQ(parts[2], c.s);
    }
    // One digit gets a leading zero and two digits pass unchanged, which is what keeps the clock
    // parts above at two characters.
    EXPECT_EQ(ZevLegionWarRoundProp::CompleteZero(7), "07");
    EXPECT_EQ(ZevLegionWarRoundProp::CompleteZero(12), "12");
    const struct
    {
        const char* text;
        int32_t month, day; // 0: unreadable
    } dates[] = {{"2026-03-09 20:00:00", 3, 9}, {"2026-12-31T08:30:00", 12, 31}, {"tomorrow", 0, 0},
                 {"2026-13-01 00:00:00", 0, 0}, {"", 0, 0}};
    // Both a blank and a T between date and time are accepted. A month of 13 is rejected rather
    // than passed on, and a word yields no value at all.
    for (const auto& c : dates)
    {
        SCOPED_TRACE(c.text);
        const auto parsed = ZevLegionWarRoundProp::ParseMonthDay(c.text);
        ASSERT_EQ(parsed.has_value(), c.month != 0);
        if (parsed)
        {
            EXPECT_EQ((*parsed)[0], c.month);
            EXPECT_EQ((*parsed)[1], c.day);
        }
    }
    EXPECT_EQ(ZevLegionWarRoundProp::GetDateFormat(Text("nonsense")), "");
    // The fill is the first score's share of both: 30 / (30 + 10) = 0.75 and 0 / (0 + 10) = 0. Two
    // zero scores would divide by zero, so that case is fixed at the middle, 0.5.
    EXPECT_FLOAT_EQ(ZevLegionWarTopWindowProp::Fill(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(ZevLegionWarTopWindowProp::Fill(30, 10), 0.75f);
    EXPECT_FLOAT_EQ(ZevLegionWarTopWindowProp::Fill(0, 10), 0.0f);
}

// One record per side and lane, so each of the six lists must end up with exactly one entry.
// Positions 1, 2 and 3 stand for top, middle and bottom.
TEST(LegionWarRules, FightRecordsSplitBySideAndLane)
{
    auto records = List<Ref<ZevLegionWarFightRecord>>::New();
    auto add = [&records](bool attack, int32_t pos)
    {
        auto r = MakeRef<ZevLegionWarFightRecord>();
        r->isAttack = attack;
        r->pos = pos;
        records.Add(r);
        return r;
    };
    const auto ta = add(true, 1), ma = add(true, 2), ba = add(true, 3);
    const auto td = add(false, 1), md = add(false, 2), bd = add(false, 3);
    // Position 0 is no lane. If the split let this record fall into some attack list, that list
    // would count two and the check below would fail.
    add(true, 0);
    const ZevSetRecords split(records);
    const std::pair<const List<Ref<ZevLegionWarFightRecord>>*, Ref<ZevLegionWarFightRecord>> lists[] = {
        {&split.TopAttackTeam(), ta},  {&split.MidAttackTeam(), ma},  {&split.BotAttackTeam(), ba},
        {&split.TopDefenseTeam(), td}, {&split.MidDefenseTeam(), md}, {&split.BotDefenseTeam(), bd}};
    for (const auto& [list, only] : lists)
    {
        ASSERT_EQ(list->Count(), 1u);
        EXPECT_EQ((*list)[0], only);
    }
}

// Shared ground for the window tests: it registers the templates they open, gives the player seven
// generals with known strengths, and builds protocol records with short helpers. Expected sums in
// the tests rest on the figures set here.
class LegionWarTest : public LegionTest
{
protected:
    void SetUp() override
    {
        // The template names are collected before the base SetUp runs, and the generals are added
        // after it because they need the facade.
        for (const char* name : Names())
        {
            extraMapping += std::string(name) + ",Sources/Product/UI/Legion/" + name + ".prefab\r\n";
            extraOwn.push_back(name);
        }
        LegionTest::SetUp();
        auto generals = List<Ref<WuJiangBase>>::New();
        // Tests add these strengths up, for example guanyu 100 + zhangfei 250 = 350. A name that
        // is not in this table is a general the player does not own. Changing a figure means
        // changing the expected team totals too.
        for (const auto& [name, fight] : std::vector<std::pair<const char*, int32_t>>{
                 {"guanyu", 100}, {"zhangfei", 250}, {"liubei", 300}, {"zhaoyun", 400}, {"machao", 500},
                 {"huangzhong", 600}, {"weiyan", 700}})
        {
            auto g = MakeRef<WuJiangBase>();
            g->name = Text(name);
            g->fight = fight;
            g->isWuJiang = true;
            g->level = 10;
            g->breakLevel = 2;
            generals.Add(g);
        }
        ZevUpdateWuJiangs(*facade, generals);
    }

    static std::vector<const char*> Names()
    {
        return {"fx_ui_legionwar_lane", "ui_win_legionWar",           "ui_item_wujiangTeamDetail", "ui_win_legionWarSetTeam",
                "ui_item_legionWujiangTeam",  "ui_win_legionWarMemberTeam", "ui_item_playerWujiangTeam"};
    }

    // Builds one of the player's own teams in lane pos. The formation is named after its first
    // general, the same rule the model follows when it turns teams back into a request.
    static Ref<ZevLegionWarFormation> Own(int32_t pos, std::vector<const char*> generals)
    {
        auto f = MakeRef<ZevLegionWarFormation>();
        f->pos = pos;
        for (const char* g : generals)
            f->formation->wuJiangs.Add(Text(g));
        f->formation->name = generals.empty() ? Text("") : Text(generals.front());
        return f;
    }

    // Builds another member's team with one general per entry in fights. Their names are all
    // alike, so strength is what tells teams apart: {4000, 5000} makes two generals worth 9,000
    // together.
    static Ref<ZevLegionWarMemberFormation> Member(const char* nick, int32_t pos, std::vector<int32_t> fights = {1})
    {
        auto m = MakeRef<ZevLegionWarMemberFormation>();
        m->nickName = Text(nick);
        m->pos = pos;
        for (int32_t fight : fights)
        {
            auto w = MakeRef<ZevLegionWarWuJiangBase>();
            w->name = Text("sunquan");
            w->fight = fight;
            m->wuJiangs.Add(w);
        }
        return m;
    }

    // Builds the server's answer for the war window. The step is the phase of the whole war, while
    // roundSteps gives each round its own: {4, 4, 4, 1, 0} makes rounds 1 to 5, with the fourth in
    // step 1. It leaves matched and the enemy's detail untouched, so a test that needs an opponent
    // sets them itself.
    static Ref<ZevInitLegionWarResp> State(int32_t step, bool registered, std::vector<int32_t> roundSteps = {1})
    {
        auto s = MakeRef<ZevInitLegionWarResp>();
        s->step = step;
        s->registered = registered;
        s->allFormation = MakeRef<ZevLegionWarAllFormation>();
        s->schedule = MakeRef<ZevLegionWarScheduleResp>();
        for (size_t i = 0; i < roundSteps.size(); ++i)
        {
            auto r = MakeRef<ZevLegionWarSchedule>();
            r->round = static_cast<int32_t>(i) + 1;
            r->step = roundSteps[i];
            r->startTimeStr = Text("2026-03-09 20:00:00");
            s->schedule->schedules.Add(r);
        }
        for (int32_t st = 1; st <= 3; ++st)
        {
            auto t = MakeRef<ZevLegionWarStepTime>();
            t->step = st;
            // The digit completes the day: steps 1, 2 and 3 start on 11, 12 and 13 March.
            t->startTimeStr = Text("2026-03-1" + std::to_string(st) + " 20:00:00");
            s->schedule->stepTimes.Add(t);
        }
        // One hour in milliseconds, long enough that the phase does not run out while a test is
        // looking at something else. The clock tests overwrite it.
        s->schedule->leaveTime = 3'600'000;
        return s;
    }

    // The order of the pars matters: guild, own membership, then war state. They are passed as
    // shared references, and the guild and the membership are also kept in the fixture. The id 7
    // is what the request checks look for, and the default duty is one that may register.
    War* OpenWar(const Ref<ZevInitLegionWarResp>& state, const char* duty = "Chief")
    {
        legion = MakeRef<ZevLegionInfo>();
        legion->id = 7;
        legion->name = Text("Peach Garden");
        legion->flag = Text("ui_skill_sunjian0");
        self = MakeRef<ZevSelfInfo>();
        self->memberType = Text(duty);
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(legion));
        pars.Add(Variant::Shared(self));
        pars.Add(Variant::Shared(state));
        return Open<War>("ui_win_legionWar", pars);
    }

    // The guild id travels as text here and comes back as the number 7 in the request. The last
    // par is a callback that writes through the handed pointer when the window hands over its
    // request, so the caller's reference must outlive the window.
    SetTeam* OpenSetTeam(const Ref<ZevLegionWarAllFormation>& all, int32_t page,
                         Ref<ZevLegionWarChangeFormationReq>* handed)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(all));
        pars.Add(Variant(std::string("7")));
        pars.Add(Variant(page));
        pars.Add(zev::legion::FunctionPar<void(const Ref<ZevLegionWarChangeFormationReq>&)>(
            [handed](const Ref<ZevLegionWarChangeFormationReq>& r) { *handed = r; }));
        return Open<SetTeam>("ui_win_legionWarSetTeam", pars);
    }

    // A missing label gives a visible marker, so a comparison fails with readable output instead
    // of dereferencing an empty handle.
    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }

    Ref<ZevLegionInfo> legion;
    Ref<ZevSelfInfo> self;
};

// The exception is for the team being edited: its own generals must not count as taken. Place and
// name must both match, because several teams can share a lane.
TEST_F(LegionWarTest, AGeneralIsInAnotherTeamUnlessOnlyTheExceptedTeamOfThatPlaceAndNameHoldsHim)
{
    auto all = MakeRef<ZevLegionWarAllFormation>();
    all->myformations.Add(Own(1, {"guanyu", "zhangfei"}));
    all->myformations.Add(Own(2, {"liubei"}));
    const Model model(all);
    ASSERT_EQ(model.myUnAssignTeam.Count(), 2u);
    const auto& first = model.myUnAssignTeam[0];
    // These two records are not in the model. They copy one of the first team's two keys each,
    // which shows that a match on the place alone or on the name alone does not lift the block.
    auto samePlaceOtherName = MakeRef<ZevUnAssignTeamFormation>();
    samePlaceOtherName->pos = first->pos;
    samePlaceOtherName->name = Text("liubei");
    auto sameNameOtherPlace = MakeRef<ZevUnAssignTeamFormation>();
    sameNameOtherPlace->pos = first->pos + 1;
    sameNameOtherPlace->name = first->name;
    struct Case
    {
        const char* what;
        const ZevUnAssignTeamFormation* except;
        const char* general;
        bool inOther;
    };
    // The first two rows differ just in the exception: zhangfei sits in the first team, so he is
    // taken until that team is excepted. The liubei row shows that excepting one team leaves the
    // others in force.
    const Case cases[] = {
        {"no team excepted", nullptr, "zhangfei", true},
        {"his own team excepted", first.get(), "zhangfei", false},
        {"a team of the same place but another name", samePlaceOtherName.get(), "zhangfei", true},
        {"a team of the same name but another place", sameNameOtherPlace.get(), "zhangfei", true},
        {"a general of the other team", first.get(), "liubei", true},
        {"a general in no team", nullptr, "machao", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(model.InOtherTeam(c.except, Text(c.general)), c.inOther);
    }
}

// Follows the data both ways: from the server's record into own teams, lane counts and guild
// lists, then back into the formations of a request.
TEST_F(LegionWarTest, TheModelListsOwnTeamsAndLanesAsBuilt)
{
    auto all = MakeRef<ZevLegionWarAllFormation>();
    // Five own teams cover the lane cases: -1 is dropped, 0 is kept but unassigned, 1 holds one
    // team and 2 holds two. Lane 3 has none of the player's teams, so its count must be 0.
    all->myformations.Add(Own(-1, {"weiyan"}));
    all->myformations.Add(Own(0, {"huangzhong"}));
    all->myformations.Add(Own(1, {"guanyu", "zhangfei"}));
    all->myformations.Add(Own(2, {"liubei"}));
    // Of these two generals the player owns just zhaoyun, so the team's strength is his 400.
    all->myformations.Add(Own(2, {"zhaoyun", "ghost"}));
    const auto m1 = Member("Sun", 1), m2 = Member("Zhou", 2), m3 = Member("Lu", 3), m4 = Member("Gan", 4);
    for (const auto& m : {m1, m2, m3, m4})
        all->allMemberFormations.Add(m);
    const Model model(all);
    ASSERT_EQ(model.myUnAssignTeam.Count(), 4u); // lane -1 is nowhere
    EXPECT_EQ(model.myUnAssignTeam[0]->pos, 0);
    EXPECT_EQ(model.myUnAssignTeam[1]->name, "guanyu");
    EXPECT_EQ(model.myUnAssignTeam[1]->teamFight, 350);
    EXPECT_EQ(model.myUnAssignTeam[1]->frame, 2);
    // The unknown general is skipped: the team keeps the one it has.
    EXPECT_EQ(model.myUnAssignTeam[3]->wujiangs.Count(), 1u);
    EXPECT_EQ(model.myUnAssignTeam[3]->teamFight, 400);
    EXPECT_EQ(model.topMyAssignTeamCount, 1);
    EXPECT_EQ(model.middleMyAssignTeamCount, 2);
    EXPECT_EQ(model.bottomMyAssignTeamCount, 0);
    // The middle lane lists the player's two teams first, as entries made for him, and then the
    // other member's team: 2 + 1 = 3. The bottom lane has no own team, so it holds the member
    // entry alone.
    ASSERT_EQ(model.middleLegionTeam.Count(), 3u);
    EXPECT_EQ(model.middleLegionTeam[0]->nickName, "Cao");
    EXPECT_EQ(model.middleLegionTeam[1]->nickName, "Cao");
    EXPECT_EQ(model.middleLegionTeam[2], m2); // the record's own entry, shared
    ASSERT_EQ(model.bottomLegionTeam.Count(), 1u);
    EXPECT_EQ(model.bottomLegionTeam[0], m3);
    // Lane 4 does not exist, so the fourth member's entry must be missing from all three lists and
    // not be pushed into the last one.
    for (const auto& lane : {model.topLegionTeam, model.middleLegionTeam, model.bottomLegionTeam})
        for (const auto& entry : lane)
            EXPECT_NE(entry, m4);
    // Back to the request: every own team, lane 0 included, named by its first general, no beast.
    const auto formations = model.GetFormations();
    // Five teams went in and four come out, since the one in lane -1 never entered the model. The
    // order is that of the record.
    ASSERT_EQ(formations.Count(), 4u);
    EXPECT_EQ(formations[1]->formation->name, "guanyu");
    EXPECT_EQ(formations[1]->formation->wuJiangs.Count(), 2u);
    EXPECT_TRUE(formations[1]->formation->bossID.IsNullOrEmpty());
    EXPECT_EQ(formations[0]->pos, 0);
}

// A panel's height depends on its round's step, and each panel starts where the one before it
// ends, so one wrong height shifts the ones below.
TEST_F(LegionWarTest, RoundPanelsStackByTheirFormsAndTheColumnSkipsEndedRounds)
{
    War* w = OpenWar(State(1, false, {4, 4, 4, 1, 0}));
    ASSERT_NE(w, nullptr);
    // Step 4 rounds take 135 each, the step 1 round 415 and the step 0 round 60. From 188 the tops
    // are therefore 188, 53, -82, -217 and -632.
    const int32_t heights[] = {135, 135, 135, 415, 60};
    float y = 188;
    for (size_t i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        ZevLegionWarRoundProp* panel = w->rounds[i].Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->gameObject().activeSelf());
        EXPECT_EQ(panel->Height, heights[i]);
        EXPECT_FLOAT_EQ(panel->gameObject().transform().localPosition().y, y);
        y -= static_cast<float>(heights[i]);
    }
    for (size_t i = 5; i < 8; ++i)
        EXPECT_FALSE(w->rounds[i]->gameObject().activeSelf()); // a short season hides the surplus panels
    // The column is moved up by the height of the three ended rounds, 3 * 135 = 405, which brings
    // the fourth, running round to where the first would stand.
    EXPECT_FLOAT_EQ(w->allRoundObj->transform().localPosition().y, 405);
    EXPECT_EQ(TextOf(w->titleRound), "legionwar_currentRound");
}

// Each row is one combination of step, registration, match and opponent, with the texts and parts
// the running panel must then show. The texts are localisation keys.
TEST_F(LegionWarTest, TheRunningPanelFollowsTheStepStateTable)
{
    const struct
    {
        const char* what;
        int32_t step;
        bool registered, matched, enemy;
        const char* enemyTips;
        bool enemyTipsShown;
        const char* prepareTips;
        bool teamsShown;
        const char* registerLeave;
    } cases[] = {
        {"unregistered in preparation", 2, false, false, false, "", false, "", false,
         "legionwar_registeredEndTip_unRegister"},
        {"matching", 2, true, false, false, "legionwar_matching", true, "legionwar_preparing", false,
         "legionwar_registeredEndTip_registed"},
        {"no opponent found", 2, true, true, false, "legionwar_DnotFindEnemyLegionTip", true, "legionwar_preparing",
         false, "legionwar_registeredEndTip_registed"},
        {"opponent in preparation", 2, true, true, true, "legionwar_enemyTips", true, "legionwar_preparing", true,
         "legionwar_registeredEndTip_registed"},
        {"opponent in the fights", 3, true, true, true, "legionwar_enemyTips", true, "legionwar_prepared", true,
         "legionwar_registeredEndTip_registed"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The single round gets the same step as the war, which makes the first panel the running
        // one.
        auto state = State(c.step, c.registered, {c.step});
        state->matched = c.matched;
        if (c.enemy)
        {
            state->enemyLegionDetail = MakeRef<ZevLegionWarLegionDetail>();
            state->enemyLegionDetail->legionName = Text("Wu");
        }
        War* w = OpenWar(state);
        ASSERT_NE(w, nullptr);
        ZevLegionWarRoundProp& p = *w->rounds[0].Get();
        EXPECT_EQ(p.start_enemyTips->gameObject().activeSelf(), c.enemyTipsShown);
        if (c.enemyTipsShown)
        {
            EXPECT_EQ(TextOf(p.start_enemyTips), c.enemyTips);
        }
        // The preparation text is compared just for registered rows; the unregistered row has no
        // expectation for it.
        if (c.registered)
        {
            EXPECT_EQ(TextOf(p.start_prepare_tips), c.prepareTips);
        }
        EXPECT_EQ(p.start_prepare_attackTeams->gameObject().activeSelf(), c.teamsShown);
        EXPECT_EQ(TextOf(p.start_register_leaveTime), c.registerLeave);
        if (c.enemy)
        {
            EXPECT_EQ(TextOf(p.start_prepare_enemyLegionName), "Wu");
        }
        // The window is closed and left to settle before the next row, so that row's state arrives
        // through a fresh opening and not on top of the old panel.
        w->ZevReturnBack(Handle<GameObject>(w->gameObject()), nullptr);
        Settle();
    }
}

// Without an opponent the bar stays at the middle although the own score is 30; the plain share
// would be 30 / (30 + 0) = 1. A missing opponent is thus not the same as one with no points.
TEST_F(LegionWarTest, TheTopBarWithoutAnEnemyShowsTheUnknownOpponent)
{
    auto state = State(2, true);
    state->myLegionDetail->score = 30;
    War* w = OpenWar(state);
    ASSERT_NE(w, nullptr);
    ZevLegionWarTopWindowProp& top = *w->topWindow.Get();
    EXPECT_EQ(TextOf(top.enemyLegionName), "???");
    EXPECT_EQ(TextOf(top.enemyLegionIntegral), "0");
    EXPECT_FLOAT_EQ(top.legionInregralPregrassBar->fillAmount(), 0.5f);
    EXPECT_EQ(TextOf(top.myLegionName), "Peach Garden");
    // Binding the same state again must replace the unknown opponent: 30 / (30 + 10) = 0.75.
    state->enemyLegionDetail = MakeRef<ZevLegionWarLegionDetail>();
    state->enemyLegionDetail->score = 10;
    top.BindValue(state);
    EXPECT_FLOAT_EQ(top.legionInregralPregrassBar->fillAmount(), 0.75f);
}

// In step 1 CheckFormation is the way to register. The window refuses by itself where it already
// knows the answer, and otherwise sends the request and turns the reply's status into a toast.
TEST_F(LegionWarTest, RegistrationRefusesSoldiersAndRegisteredLegionsAndToastsEachStatus)
{
    War* soldier = OpenWar(State(1, false), "Soldier");
    ASSERT_NE(soldier, nullptr);
    soldier->CheckFormation();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"legionwar_register_1"});
    EXPECT_EQ(server->Count("LegionWarRegister"), 0);
    // The duty is raised together with the flag, so the refusal that follows can come from the
    // registration alone and not from the rank.
    soldier->myLegionWarInfo->registered = true;
    soldier->selfInfo->memberType = Text("Chief");
    soldier->CheckFormation();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"legionwar_register_3"});
    EXPECT_EQ(server->Count("LegionWarRegister"), 0);

    // Status 0 and status 3 both leave the guild marked as registered, the latter because the
    // server says it already was. The others, the unknown 9 included, must leave the flag down.
    const struct
    {
        int32_t status;
        const char* toast;
        bool registered;
    } cases[] = {{0, "legionwar_register_0", true}, {1, "legionwar_register_1", false},
                 {2, "legionwar_register_2", false}, {3, "legionwar_register_3", true}, {9, "", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.status);
        // The flag is cleared for each row, since a guild still marked from the row before would
        // be refused locally and no request would go out.
        soldier->myLegionWarInfo->registered = false;
        soldier->CheckFormation();
        const auto* sent = Request<ZevLegionWarReq>("LegionWarRegister");
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->legionId, 7);
        auto reply = MakeRef<ZevLegionWarRegisterResp>();
        reply->status = c.status;
        Answer("LegionWarRegister", reply);
        EXPECT_EQ(TakeToasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(soldier->myLegionWarInfo->registered, c.registered);
    }
}

// In step 3 the same button asks for the battle teams first, and the answer decides whether the
// target selection opens.
TEST_F(LegionWarTest, TheFightButtonWithEveryEnemyTeamDeadOpensNothing)
{
    War* w = OpenWar(State(3, true, {3}));
    ASSERT_NE(w, nullptr);
    w->CheckFormation();
    auto teams = MakeRef<ZevLegionWarAllTeam>();
    auto dead = MakeRef<ZevLegionWarTeam>();
    auto general = MakeRef<ZevLegionWarTeamWuJiang>();
    // The enemy has one team with one general, so his death alone makes every enemy team dead.
    general->isDead = true;
    dead->wuJiangs.Add(general);
    teams->enemyTeams.Add(dead);
    Answer("LegionWarGetBattleTeam", teams);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"legionwar_enemyteamalldead"});
    EXPECT_TRUE(std::find(requested.begin(), requested.end(), "ui_win_legionwarselect") == requested.end());

    // The answer is the same object with the general alive again, so the opening that follows can
    // be put down to that one flag.
    general->isDead = false;
    w->CheckFormation();
    Answer("LegionWarGetBattleTeam", teams);
    EXPECT_TRUE(TakeToasts().empty());
    EXPECT_FALSE(std::find(requested.begin(), requested.end(), "ui_win_legionwarselect") == requested.end());
}

// The button first asks for confirmation, and lastSure holds the confirming callback. Confirming
// then runs the checks in order: cached formations, at least one team, the unlock level. Each
// stage removes one obstacle and expects the next to stop it, so no optimise request is ever sent.
TEST_F(LegionWarTest, OptimisingChecksTheCacheTheTeamsAndTheLevel)
{
    auto state = State(2, true);
    War* w = OpenWar(state);
    ASSERT_NE(w, nullptr);
    w->allFormationCache = nullptr;
    w->OnWarRecordBtnZevClick(Variant());
    ASSERT_TRUE(lastSure);
    lastSure();
    EXPECT_TRUE(TakeToasts().empty()); // only the log "缓存为空"
    w->allFormationCache = state->allFormation;
    w->OnWarRecordBtnZevClick(Variant());
    lastSure();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"haveNoFormationTips"});
    state->allFormation->myformations.Add(Own(1, {"guanyu"}));
    // The model copies its teams when it is built, so adding a formation to the record is not
    // enough; a new model has to take its place.
    w->curAllTeamsInfo = std::make_shared<Model>(state->allFormation);
    // The unlock level is set above the player's, which leaves the level as the remaining
    // obstacle.
    Rules().unLockOptimize = 40;
    w->OnWarRecordBtnZevClick(Variant());
    lastSure();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"LockOptimize"});
    EXPECT_EQ(server->Count("optimize"), 0);
}

// A registered guild without a match asks again once a minute, and the answer decides whether the
// polling goes on. Thirty frames make one second here.
TEST_F(LegionWarTest, AnUnmatchedRegisteredLegionPollsEveryMinuteUntilMatched)
{
    auto state = State(2, true, {2});
    // Ten hours keep the phase clock from running out, so the requests counted come from the
    // polling and not from an ended phase.
    state->schedule->leaveTime = 10LL * 3600 * 1000;
    War* w = OpenWar(state);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(server->Count("InitLegionWar"), 0);
    // After 59 seconds nothing may have been sent, and the next two seconds must bring the first
    // request. That pins the interval to about a minute from both sides.
    engine.RunFrames(30 * 59);
    EXPECT_EQ(server->Count("InitLegionWar"), 0);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Count("InitLegionWar") == 1; }, 30 * 2));
    auto again = State(2, true, {2});
    again->schedule->leaveTime = 9LL * 3600 * 1000;
    Answer("InitLegionWar", again);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Count("InitLegionWar") == 2; }, 30 * 61));
    auto matched = State(2, true, {2});
    matched->matched = true;
    matched->schedule->leaveTime = 9LL * 3600 * 1000;
    Answer("InitLegionWar", matched);
    // 130 seconds would have room for two more polls, so an unchanged count shows that the match
    // ended them.
    engine.RunFrames(30 * 130);
    EXPECT_EQ(server->Count("InitLegionWar"), 2);
}

// When the time left is 0 the window asks for the new state at once. If the server still reports
// 0, asking again immediately would flood it, so each further request waits longer.
TEST_F(LegionWarTest, ARunOutPhaseAnsweredAsRunOutIsAskedAgainAfterAGrowingPause)
{
    auto state = State(2, true, {2});
    // The guild is marked as matched so that the minute polling adds no requests to the ones
    // measured here.
    state->matched = true;
    state->schedule->leaveTime = 0;
    War* w = OpenWar(state);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(server->Count("InitLegionWar"), 1); // once at once
    auto still = [] {
        auto s = State(2, true, {2});
        s->matched = true;
        s->schedule->leaveTime = 0;
        return s;
    };
    Answer("InitLegionWar", still());
    std::vector<int32_t> gaps;
    for (int asked = 2; asked <= 4; ++asked)
    {
        int32_t waited = 0;
        // The frames are stepped one by one to measure the pause. The limit of 2,100 frames, 70
        // seconds, makes a request that never comes fail the check below instead of hanging the
        // test.
        while (server->Count("InitLegionWar") < asked && waited < 30 * 70)
        {
            engine.RunFrames(1);
            ++waited;
        }
        ASSERT_EQ(server->Count("InitLegionWar"), asked);
        // Adding 15 before dividing by 30 rounds to the nearest second, so a request one frame
        // early or late still counts: 149 and 151 frames both give 5.
        gaps.push_back((waited + 15) / 30);
        Answer("InitLegionWar", still());
    }
    // The pause doubles with each unchanged answer.
    EXPECT_EQ(gaps, (std::vector<int32_t>{5, 10, 20}));
}

// The hook is handed whichever window the battle returns to, so it must do nothing for a foreign
// one. The assignment window goes first, while the request count is still 0; the war window then
// has to send its request with the guild's id.
TEST_F(LegionWarTest, TheBattleScreensRefreshOnlyTheWarWindow)
{
    InstallLegionWarHooks();
    ASSERT_TRUE(BattleScreenHooks::refreshLegionWar);
    War* w = OpenWar(State(3, true, {3}));
    ASSERT_NE(w, nullptr);
    auto all = MakeRef<ZevLegionWarAllFormation>();
    Ref<ZevLegionWarChangeFormationReq> handed;
    SetTeam* other = OpenSetTeam(all, 1, &handed);
    ASSERT_NE(other, nullptr);
    BattleScreenHooks::refreshLegionWar(*other);
    EXPECT_EQ(server->Count("InitLegionWar"), 0);
    BattleScreenHooks::refreshLegionWar(*w);
    const auto* sent = Request<ZevLegionWarReq>("InitLegionWar");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->legionId, 7);
}

// Walks through one whole visit: the counts on opening, moving a team between lanes, deleting one,
// and the request handed over on closing.
TEST_F(LegionWarTest, AssignmentMovesRemovesAndHandsTheRequestOnLeaving)
{
    auto all = MakeRef<ZevLegionWarAllFormation>();
    all->myformations.Add(Own(1, {"guanyu"}));
    all->myformations.Add(Own(2, {"zhangfei"}));
    all->myformations.Add(Own(2, {"liubei"}));
    all->myformations.Add(Own(0, {"zhaoyun"}));
    all->allMemberFormations.Add(Member("Zhou", 2));
    all->allMemberFormations.Add(Member("", 2));
    Ref<ZevLegionWarChangeFormationReq> handed;
    SetTeam* w = OpenSetTeam(all, 2, &handed);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pageIndex, 2);
    EXPECT_EQ(TextOf(w->myCountLbl), "2");
    EXPECT_EQ(TextOf(w->legionCountLbl), "3"); // two own entries and Zhou; the nameless one is not counted
    const auto shown = w->list->ZevData();
    ASSERT_GE(shown.Count(), 2u);
    EXPECT_EQ(shown[0]->name, "zhangfei");
    EXPECT_EQ(shown[1]->name, "liubei");
    for (size_t i = 2; i < shown.Count(); ++i)
        EXPECT_EQ(shown[i]->pos, 0); // padding rows

    // Moves by page: first and second button.
    const struct
    {
        int32_t page, first, second;
    } moves[] = {{1, 2, 3}, {2, 1, 3}, {3, 1, 2}};
    // One team serves for all rows. The target comes from the page and not from the team's present
    // lane, so the second button still works after the first has already moved the team away.
    const auto team = w->curAllTeamsInfo->myUnAssignTeam[0];
    for (const auto& c : moves)
    {
        SCOPED_TRACE(c.page);
        w->pageIndex = c.page;
        w->ZevDoAssignTopBtn(team);
        EXPECT_EQ(team->pos, c.first);
        w->ZevDoAssignBottomBtn(team);
        EXPECT_EQ(team->pos, c.second);
    }
    EXPECT_EQ(w->curAllTeamsInfo->topMyAssignTeamCount, 1); // counts stay as built
    // A blank team without generals cannot be assigned: it is answered with a toast.
    w->ZevDoAssignTopBtn(MakeRef<ZevUnAssignTeamFormation>());
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"legionwar_myTeamsCountIsZeroTips"});

    // Index 1 is zhangfei's team, and he must be missing from the names handed over.
    w->ZevDelTeam(w->curAllTeamsInfo->myUnAssignTeam[1]);
    // The edits reach the caller on closing, through the callback that fills handed; before that
    // they live in the window's model.
    w->OnCloseBtnZevClick(Variant());
    Settle();
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->legionId, 7);
    std::vector<std::string> names;
    for (const auto& f : handed->formations)
        names.push_back(f->formation->name.str());
    // The names keep the order in which the model was built. Guanyu's team still comes first
    // although the moves above left it in lane 2.
    EXPECT_EQ(names, (std::vector<std::string>{"guanyu", "liubei", "zhaoyun"})); // lane 0 goes too
}

// Covers both ways of saving a line-up: an existing team is changed in place, and a record the
// model does not hold yet is added to it.
TEST_F(LegionWarTest, EditingATeamOffersItsOwnGeneralsButNotAnotherTeams)
{
    auto all = MakeRef<ZevLegionWarAllFormation>();
    all->myformations.Add(Own(1, {"guanyu"}));
    all->myformations.Add(Own(1, {"zhangfei"}));
    Ref<ZevLegionWarChangeFormationReq> handed;
    SetTeam* w = OpenSetTeam(all, 1, &handed);
    ASSERT_NE(w, nullptr);
    const auto edited = w->curAllTeamsInfo->myUnAssignTeam[0];
    w->currentUnAssignTeamFormation = edited;
    EXPECT_FALSE(w->ZevIsUsedWujiang(edited, Text("guanyu")));
    EXPECT_TRUE(w->ZevIsUsedWujiang(edited, Text("zhangfei")));
    // For a blank new team nothing is excepted, so guanyu counts as taken by the team he is in.
    EXPECT_TRUE(w->ZevIsUsedWujiang(MakeRef<ZevUnAssignTeamFormation>(), Text("guanyu")));

    // A saved edit keeps the record and takes the new line-up.
    w->ZevChangeFormation({Variant(VariantList{Variant("liubei"), Variant("zhaoyun"), Variant("machao"),
                                               Variant("huangzhong"), Variant("weiyan")}),
                           Variant(VariantList{}), Variant(VariantList{})});
    // The record must stay the same object, since the window's list and its current selection
    // refer to it. Name and strength are worked out again from the new line-up, whose first
    // general is liubei.
    EXPECT_EQ(w->curAllTeamsInfo->myUnAssignTeam[0], edited);
    EXPECT_EQ(edited->name, "liubei");
    EXPECT_EQ(edited->teamFight, 300 + 400 + 500 + 600 + 700);
    EXPECT_EQ(w->curAllTeamsInfo->myUnAssignTeam.Count(), 2u);

    // A new team saved on page 3 takes that lane and joins the end.
    w->pageIndex = 3;
    auto fresh = MakeRef<ZevUnAssignTeamFormation>();
    w->currentUnAssignTeamFormation = fresh;
    fresh->pos = 3;
    // Guanyu is free for the new team because the edit above took him out of the first one.
    w->ZevChangeFormation({Variant(VariantList{Variant("guanyu")}), Variant(VariantList{}), Variant(VariantList{})});
    ASSERT_EQ(w->curAllTeamsInfo->myUnAssignTeam.Count(), 3u);
    EXPECT_EQ(w->curAllTeamsInfo->myUnAssignTeam[2], fresh);
    EXPECT_EQ(fresh->name, "guanyu");
    EXPECT_EQ(fresh->pos, 3);
}

// Opening the member window sorts the lane by total strength: B with 12,000, C with 10,500, then A
// with 4,000 + 5,000 = 9,000. They are added as A, B, C, so the order checked cannot come from the
// input.
TEST_F(LegionWarTest, MemberTeamsListStrongestFirstAndReorderTheModel)
{
    auto all = MakeRef<ZevLegionWarAllFormation>();
    const auto a = Member("A", 2, {4000, 5000}), b = Member("B", 2, {12000}), c = Member("C", 2, {10500});
    for (const auto& m : {a, b, c})
        all->allMemberFormations.Add(m);
    auto skill = [](const char* id)
    {
        auto s = MakeRef<ZevWiseSkillData>();
        s->skillId = Text(id);
        return s;
    };
    b->wiseskillDatas.Add(skill("101"));
    b->wiseskillDatas.Add(skill("102"));
    auto model = std::make_shared<Model>(all);
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant(2));
    // The window gets the model itself and not a copy, so its sorting shows in the caller's lane
    // list as well as in the rows.
    pars.Add(Variant::Shared(model));
    MemberTeam* w = Open<MemberTeam>("ui_win_legionWarMemberTeam", pars);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(model->middleLegionTeam.Count(), 3u);
    EXPECT_EQ(model->middleLegionTeam[0], b);
    EXPECT_EQ(model->middleLegionTeam[1], c);
    EXPECT_EQ(model->middleLegionTeam[2], a);
    ASSERT_EQ(w->teamList->ZevData().Count(), 3u);
    EXPECT_EQ(w->teamList->ZevData()[0], b);
}
} // namespace
} // namespace zev::testing
