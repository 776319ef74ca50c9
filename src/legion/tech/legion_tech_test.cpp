/*
 * Drives the research rules, the technology window, the embeddable panel and the way row with
 * made-up legion data. The fixture builds the table, the player's money and a reply with three
 * technologies; a test then opens the window on those records, starts a research, answers it with
 * a reply of its own and reads back labels, sprites, toasts and requests. The window works on the
 * very records in `reply`, so tests edit them in place to reach a state and look there for
 * updates. Timed effects are checked by stepping frames, and expected toasts are written as
 * localization keys.
 */
#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "engine/template.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/zev_destiny_helper.h"
#include "generals/cards/zevgetexpresult_prop.h"
#include "legion/legion_testing.h"
#include "legion/tech/legion_tech_detail_zev_ui_manager.h"
#include "legion/tech/legion_tech_rules.h"
#include "legion/tech/legiontech_zev_ui_manager.h"
#include "legion/tech/zev_legion_tech_item.h"
#include "legion/tech/zev_legion_tech_list.h"
#include "legion/tech/zev_legion_tech_research.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/player_info.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// `total` of -1 marks a way without a fixed total, as the token way has in Tech.
Ref<ZevLegionResearch> Way(int32_t type, int32_t leave, int32_t total, int32_t need)
{
    auto r = MakeRef<ZevLegionResearch>();
    r->researchType = type;
    r->leaveCount = leave;
    r->totalCount = total;
    r->needVal = need;
    return r;
}

// Experience is fixed at 8 of 10, a bar at 0.8, and the bonus is 0.02 per level: level 2 gives
// 0.04 now and 0.06 next. The ways have 5 contribution, 4 gold and 4 token researches left, which
// are the limits the count tests rely on.
Ref<ZevLegionTech> Tech(const char* type, int32_t level, int32_t maxLevel, int32_t needLegionLevel)
{
    auto t = MakeRef<ZevLegionTech>();
    t->techType = Text(type);
    t->level = level;
    t->maxLevel = maxLevel;
    t->needLegionLevel = needLegionLevel;
    t->exp = 8;
    t->needExp = 10;
    t->addVal = 0.02 * level;
    t->nextAddVal = 0.02 * (level + 1);
    t->currentLegionMaxTechLevel = 10;
    t->researchs.Add(Way(0, 5, 10, 100));
    t->researchs.Add(Way(1, 4, 10, 50));
    t->researchs.Add(Way(2, 4, -1, 1));
    return t;
}

std::string TextOf(const Handle<ui::Label>& label)
{
    return label ? label->text() : std::string("<none>");
}

// A missing object counts as not shown, so a false result does not prove that the widget exists.
bool Shown(const Handle<GameObject>& object)
{
    return object && object->activeSelf();
}

std::string SpriteOf(GameObject* button)
{
    const auto* sprite = button ? button->GetComponentInChildren<ui::Sprite>(true) : nullptr;
    return sprite ? sprite->spriteName : std::string();
}

// Fixture with one technology for each situation: "frontlife" can be researched, "backcrit" is at
// its maximum, and "hubao" needs a higher legion level.
class LegionTechTest : public LegionTest
{
protected:
    void SetUp() override
    {
        LegionTest::SetUp();
        // "frontlife" and "hubao" show their bonus as a percentage and "backcrit" does not;
        // `fightPerLevel` feeds the fight gain test.
        auto root = MakeRoot({{"legiontech",
                               {{"techType", {"frontlife", "backcrit", "hubao"}},
                                {"atlas", {"atlas_legion", "atlas_legion", "atlas_legion"}},
                                {"icon", {"ui_tech_frontlife", "ui_tech_backcrit", "ui_tech_hubao"}},
                                {"frame", {"3", "4", "5"}},
                                {"upicon", {"ui_up_life", "ui_up_crit", "ui_up_hubao"}},
                                {"techname", {"Front life", "Back crit", "Hubao"}},
                                {"desc", {"+{0}", "+{0}", "+{0}"}},
                                {"showpercent", {"1", "0", "1"}},
                                {"fightPerLevel", {"2.5", "1", "3"}}}}});
        UseTableRoot(root);
        // Enough for one research by gold at 50 or by contribution at 100; tests that need a
        // shortage lower the gold themselves.
        Player().gold = 500;
        Player().jt = 300;
        legion = MakeRef<ZevLegionInfo>();
        // Level 3 lies between the needed levels 1 and 5, so exactly one of the three technologies
        // is locked.
        legion->level = 3;
        reply = MakeRef<ZevLegionTechResp>();
        reply->techs.Add(Tech("frontlife", 0, 10, 1));
        reply->techs.Add(Tech("backcrit", 10, 10, 1));
        reply->techs.Add(Tech("hubao", 2, 10, 5));
    }

    // Puts a token stack in the bag. The id has to be the one TokenCount looks up, or the token
    // way would read 0.
    void Tokens(int32_t count)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text("item_xiaohao_lingpaiyanjiu");
        item->count = count;
        ZevUpdatePackageItem(*facade, item);
    }

    // The parameter order matters: the technologies first, then the legion. Both are passed as
    // shared references, so the window sees later edits to them.
    legiontechZevUIManager* OpenTech()
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(reply));
        pars.Add(Variant::Shared(legion));
        return Open<legiontechZevUIManager>("ui_win_legiontech", pars);
    }

    /// The reply's technology after a research: frontlife at that level and experience.
    static Ref<ZevLegionTech> After(int32_t level, int32_t exp)
    {
        // Built afresh, not taken from `reply`, so a change seen in `reply` must have been carried
        // over by the code under test. The experience needed stays 10: After(3, 3) is a bar at
        // 0.3.
        Ref<ZevLegionTech> t = Tech("frontlife", level, 10, 1);
        t->exp = exp;
        return t;
    }

    // Shared with the open window; changing a field here changes what its next check reads.
    Ref<ZevLegionInfo> legion;
    Ref<ZevLegionTechResp> reply;
};
} // namespace

TEST(LegionTechRulesTest, ValueTextRoundsToATenthHalvesToEvenInItsShortestForm)
{
    // 1.25 and 0.75 are exact in binary, so they are true ties: one goes down to 1.2 and the other
    // up to 0.8, which rounding halves upward would not give.
    const struct
    {
        double value;
        bool percent;
        const char* text;
    } cases[] = {{0.125, true, "12.5%"}, {1.25, false, "1.2"}, {0.75, false, "0.8"}, {3.0, false, "3"},
                 {0.03, true, "3%"},     {0, true, "0%"},      {-0.04, false, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(legiontech::ValueText(c.value, c.percent), c.text) << c.value;
}

TEST(LegionTechRulesTest, TheBarMovesByWholeLevelsPlusTheFillChangeAndAZeroNeedReadsFull)
{
    EXPECT_FLOAT_EQ(legiontech::ExpMovement(2, 0.8f, 3, 0.3f), 0.5f);
    EXPECT_FLOAT_EQ(legiontech::ExpMovement(2, 0.8f, 4, 0.3f), 1.5f);
    EXPECT_FLOAT_EQ(legiontech::ExpMovement(2, 0.2f, 2, 0.6f), 0.4f);
    EXPECT_FLOAT_EQ(legiontech::Rate(5, 0), 1.f); // never NaN
    // Two levels that need no experience are both full, so one level gained is 1 - 1 + 1 = 1 whole
    // bar.
    EXPECT_FLOAT_EQ(legiontech::ExpMovement(1, legiontech::Rate(0, 0), 2, legiontech::Rate(0, 0)), 1.f);
    // The minus sign and the letter each turn the whole input into 0, while eleven nines stop at
    // the largest 32-bit value.
    for (const auto& [typed, count] : std::vector<std::pair<std::string, int32_t>>{
             {"", 0}, {"12", 12}, {"-3", 0}, {"1a", 0}, {"99999999999", 2147483647}})
        EXPECT_EQ(legiontech::ParseCount(typed), count) << typed;
}

TEST_F(LegionTechTest, OpeningChoosesTheTokenWayWithTheTokenCountAndShowsTheFirstTech)
{
    // Set before the window opens, because the starting count is taken from the tokens held at
    // that time.
    Tokens(4);
    legiontechZevUIManager* w = OpenTech();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->legionResearchType, 2);
    EXPECT_EQ(w->condNum, 4);
    EXPECT_EQ(TextOf(w->condNumLable), "4");
    EXPECT_EQ(w->currentTech, reply->techs[0]);
    EXPECT_EQ(TextOf(w->techName), "Front life");
    // Level 0 is left blank beside the name but written as "0" in the comparison of levels below.
    EXPECT_EQ(TextOf(w->level), ""); // level 0
    EXPECT_EQ(TextOf(w->fromLevel), "0");
    EXPECT_EQ(TextOf(w->toLevel), "1");
    // The next bonus is 0.02 × 1, shown as a percentage because the table says so for this key.
    EXPECT_EQ(TextOf(w->toAddVal), "2%");
    EXPECT_EQ(TextOf(w->desc), "+0%");
    EXPECT_EQ(TextOf(w->exp), "8/10");
    EXPECT_FLOAT_EQ(w->expIcon->fillAmount(), 0.8f);
    EXPECT_EQ(TextOf(w->lingpaiNeedVal), "[ffdf7f]4[-]");
    EXPECT_EQ(TextOf(w->yuanbaoNeedVal), "legiontech_Totalvalue");
    EXPECT_EQ(TextOf(w->needCount), "1");

    // The rows: empty level at 0, the lock only where the legion is too low.
    std::vector<std::string> rows;
    // Objects without a row component or a bound value are skipped, so just the bound rows are
    // compared, in list order.
    for (const Handle<GameObject>& row : w->techList->ZevItems())
        if (auto* item = row->GetComponent<ZevLegionTechItem>(); item && item->ZevValue())
            rows.push_back(item->ZevValue()->techType.str() + ":" + TextOf(item->level) + ":" +
                           (Shown(item->lockIcon) ? "locked" : "open"));
    // Being at the maximum does not lock "backcrit"; "hubao" is locked because it needs legion
    // level 5 and the legion has 3.
    EXPECT_EQ(rows, (std::vector<std::string>{"frontlife::open", "backcrit:10:open", "hubao:2:locked"}));
}

TEST_F(LegionTechTest, AMaxLevelTechShowsTheMarkerAndALockedOneTurnsTheButtonOffButClickable)
{
    Tokens(4);
    legiontechZevUIManager* w = OpenTech();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(SpriteOf(w->research.Get()), "ui_com_anniu1");
    // Level 10 of 10: there is no next level to compare with, so both sides give way to the marker
    // and the bar reads full despite 8 of 10.
    w->OnTechZevClick(reply->techs[1]);
    EXPECT_TRUE(Shown(w->maxLevel));
    EXPECT_FALSE(Shown(w->fromObj));
    EXPECT_FALSE(Shown(w->toObj));
    EXPECT_EQ(TextOf(w->exp), "");
    EXPECT_FLOAT_EQ(w->expIcon->fillAmount(), 1.f);
    EXPECT_EQ(SpriteOf(w->research.Get()), "ui_com_anniu2");

    w->OnTechZevClick(reply->techs[2]);
    EXPECT_EQ(SpriteOf(w->research.Get()), "ui_com_anniu2");
    // The button only looks off. The click still goes through, so the player learns the reason
    // from a toast.
    w->researchBtn->onClick(Handle<GameObject>());
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"legiontech_4"});
    // Both request names are counted, since four tokens would have led to the several-times
    // request.
    EXPECT_EQ(server->Count("LegionResearch") + server->Count("LegionResearchten"), 0);
}

TEST_F(LegionTechTest, TheCountStaysWithinTheWaysLimitAndAnEmptyFieldIsZero)
{
    legiontechZevUIManager* w = OpenTech();
    ASSERT_NE(w, nullptr);
    // No tokens: the count reads 0 and a research says none is left.
    EXPECT_EQ(w->condNum, 0);
    EXPECT_EQ(TextOf(w->condNumLable), "0");
    // The count of 0 is refused before the price is looked at, hence key 3 and not key 7.
    w->OnResearchZevClick(Variant());
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"legiontech_3"});
    w->OnValueReduceZevClick(Variant());
    EXPECT_EQ(w->condNum, 0);

    w->ZevOnYuanbaoResearchType();
    // Choosing a way sets the count to that way's limit, here the 4 gold researches left.
    EXPECT_EQ(w->condNum, 4);
    EXPECT_EQ(TextOf(w->needCount), "50");
    w->OnValueAddZevClick(Variant());
    EXPECT_EQ(w->condNum, 4); // the limit
    w->OnValueReduceZevClick(Variant());
    EXPECT_EQ(w->condNum, 3);
    EXPECT_EQ(w->input->value(), "3");
    // A typed 9 is cut to the limit of 4 and written back, so the field and `condNum` agree.
    w->input->SetValue("9");
    EXPECT_EQ(w->condNum, 4);
    EXPECT_EQ(w->input->value(), "4");
    w->input->SetValue("");
    EXPECT_EQ(w->condNum, 0);

    // The toggles choose the way that turns on.
    w->gongxiantoggle->Set(true);
    EXPECT_EQ(w->legionResearchType, 0);
    EXPECT_EQ(w->condNum, 5);
}

// A count of 1 uses the single request and 2 or more the several-times one, which carries the
// count. Refused cases must show their toast and send nothing.
TEST_F(LegionTechTest, ResearchSendsOnceOrSeveralTimesOrRefusesInOrder)
{
    const struct
    {
        // Each row is independent, with gold set anew: 5 gold researches exceed the 4 left, and 49
        // gold misses the price of 50 by one.
        int32_t way;
        int32_t count;
        int32_t gold;
        const char* request; // or the toast
        int32_t techcount;
    } cases[] = {
        {1, 1, 500, "LegionResearch", 0},  {1, 4, 500, "LegionResearchten", 4}, {1, 2, 500, "LegionResearchten", 2},
        {1, 5, 500, "legiontech_3", 0},    {1, 0, 500, "legiontech_3", 0},      {1, 1, 49, "legiontech_7", 0},
        {0, 5, 500, "LegionResearchten", 5},
    };
    legiontechZevUIManager* w = OpenTech();
    ASSERT_NE(w, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.way) + "x" + std::to_string(c.count));
        // Cleared for each case because the checks below expect exactly one request, or none.
        server->sent.clear();
        TakeToasts();
        Player().gold = c.gold;
        w->ZevResearch(c.way, c.count);
        const std::string expected = c.request;
        // A prefix test that tells the two kinds of expectation apart: request names start with a
        // capital "Legion", toast keys with a small letter.
        if (expected.rfind("Legion", 0) != 0)
        {
            EXPECT_EQ(TakeToasts(), std::vector<std::string>{expected});
            EXPECT_TRUE(server->sent.empty());
            continue;
        }
        // Has to stop the test on failure, since the next line indexes the first request.
        ASSERT_EQ(server->sent.size(), 1u);
        EXPECT_EQ(server->sent[0]->url.str(), expected);
        if (expected == "LegionResearch")
        {
            const auto* req = Request<ZevLegionResearchReq>(expected);
            EXPECT_EQ(req->researchType, c.way);
            EXPECT_EQ(req->techType, "frontlife");
        }
        else
        {
            const auto* req = Request<ZevLegionResearchtenReq>(expected);
            EXPECT_EQ(req->techcount, c.techcount);
            EXPECT_EQ(req->req->researchType, c.way);
            EXPECT_EQ(req->req->techType, "frontlife");
        }
        // Dropped unanswered, so no reply changes the level or the researches left before the next
        // case.
        server->Drop(expected);
    }
}

TEST_F(LegionTechTest, ACapOrTheMaximumRefusesBeforeTheMoney)
{
    legiontechZevUIManager* w = OpenTech();
    ASSERT_NE(w, nullptr);
    // With no gold the price check would fail in each of the three calls, so keys 6 and 5 prove
    // that the caps are asked first.
    Player().gold = 0;
    reply->techs[0]->level = 4;
    // Level 4 at a cap of 4 is already refused: reaching the cap counts, not passing it. The cap
    // is then restored so that the maximum of 4 can be tested alone.
    reply->techs[0]->currentLegionMaxTechLevel = 4;
    w->ZevResearch(1, 1);
    reply->techs[0]->currentLegionMaxTechLevel = 10;
    reply->techs[0]->maxLevel = 4;
    w->ZevResearch(1, 1);
    reply->techs[0]->maxLevel = 10;
    w->ZevResearch(1, 1);
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"legiontech_6", "legiontech_5", "legiontech_7"}));
}

TEST_F(LegionTechTest, TheFacadeFoldsTheReplyBeforeTheWindowSeesIt)
{
    Tokens(3);
    // Shows that the callback ran; without it the expectations inside could be skipped unnoticed.
    bool called = false;
    legiontech::ResearchOnce(2, Text("frontlife"),
                             [&](const Ref<ZevLegionResearchResp>&)
                             {
                                 called = true;
                                 // By the time the callback runs the caches already hold the
                                 // reply: level 3 with 0.02 × 3 = 0.06, the new gold in place of
                                 // 500, and no token stack, as a count of 0 removes it.
                                 const Ref<LegionTechInfo> info =
                                     facade->State().wuJCache->ZevfindLegionTechInfo(Text("frontlife"));
                                 ASSERT_NE(info, nullptr);
                                 EXPECT_EQ(info->level, 3);
                                 EXPECT_DOUBLE_EQ(info->addVal, 0.06);
                                 EXPECT_EQ(Player().gold, 123);
                                 EXPECT_EQ(ZevGetPackageItem(*facade, Text("item_xiaohao_lingpaiyanjiu")), nullptr);
                             });
    auto resp = MakeRef<ZevLegionResearchResp>();
    resp->tech = After(3, 1);
    resp->playerInfo = MakeRef<ZevPlayerInfo>();
    resp->playerInfo->gold = 123;
    resp->packageItem = MakeRef<ZevPackageItemInfo>();
    resp->packageItem->itemId = Text("item_xiaohao_lingpaiyanjiu");
    resp->packageItem->count = 0;
    Answer("LegionResearch", resp);
    EXPECT_TRUE(called);
    // A second research of the same key renews the one record.
    legiontech::ResearchOnce(2, Text("frontlife"), nullptr);
    // This reply carries a technology but sets no player record or bag item, so folding has to
    // work without them.
    resp = MakeRef<ZevLegionResearchResp>();
    resp->tech = After(4, 0);
    Answer("LegionResearch", resp);
    // One record after two researches: the key is looked up and renewed, not appended.
    ASSERT_EQ(facade->State().wuJCache->ZevcheckLegionTechInfoList().Count(), 1u);
    EXPECT_EQ(facade->State().wuJCache->ZevfindLegionTechInfo(Text("frontlife"))->level, 4);
}

TEST_F(LegionTechTest, TheBarStepsATenthOfTheMovementAFrameWrapsOnceAndFinishesAFrameLater)
{
    legiontechZevUIManager* w = OpenTech();
    ASSERT_NE(w, nullptr);
    // Edited in the shared record, so the detail has to be bound again before the old bar position
    // is 0.8 at level 2.
    reply->techs[0]->level = 2; // rate 0.8
    w->ZevbindTechDetail();
    w->ZevResearch(1, 1);
    auto resp = MakeRef<ZevLegionResearchResp>();
    resp->status = 1;
    // The movement is 1 - 0.8 + 0.3 = 0.5, so each frame adds 0.05 and ten frames complete it.
    resp->tech = After(3, 3); // rate 0.3
    server->Reply("LegionResearch", resp);
    std::vector<float> fills;
    for (int32_t i = 0; i < 10; ++i)
    {
        StepFrames(1);
        fills.push_back(w->expIcon->fillAmount());
    }
    const float expected[] = {0.85f, 0.9f, 0.95f, 1.f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f};
    int32_t wraps = 0;
    for (int32_t i = 0; i < 10; ++i)
    {
        // A fill lower than the one before means the bar passed full and started over.
        if (i > 0 && fills[i] < fills[i - 1])
            ++wraps;
        // Added-up float steps may land just under or just over 1, so the frame of the wrap can
        // shift by one; these two values are left out and the wraps are counted instead.
        if (i != 3 && i != 4) // where the wrap falls
        {
            EXPECT_NEAR(fills[i], expected[i], 1e-4) << i;
        }
    }
    EXPECT_EQ(wraps, 1);
    EXPECT_NE(TextOf(w->exp), "3/10"); // not redrawn yet
    // The finishing step runs one frame after the last movement, and it is what redraws the texts.
    StepFrames(1);
    EXPECT_EQ(TextOf(w->exp), "3/10");
    EXPECT_EQ(TextOf(w->fromLevel), "3");
}

TEST_F(LegionTechTest, SingleRepliesByStatus)
{
    legiontechZevUIManager* w = OpenTech();
    ASSERT_NE(w, nullptr);
    // Sends one gold research and answers it with the given status; the replied technology always
    // has experience 2, so an update can be told from the initial 8.
    const auto research = [&](int32_t status, int32_t multiple, int32_t level)
    {
        TakeToasts();
        w->ZevResearch(1, 1);
        auto resp = MakeRef<ZevLegionResearchResp>();
        resp->status = status;
        resp->multiple = multiple;
        resp->addExp = 20;
        resp->tech = After(level, 2);
        Answer("LegionResearch", resp);
    };

    // Status 0 is experience without a rise: the gain floats in the first slot, the multiple of 2
    // adds the mark, and neither toast nor level-up panel appears.
    research(0, 2, 0);
    EXPECT_TRUE(Shown(Handle<GameObject>(w->expList[0]->gameObject())));
    EXPECT_EQ(TextOf(w->expList[0]->Addexp), "20");
    EXPECT_EQ(TextOf(w->expList[0]->baoji), "legiontech_baoji");
    EXPECT_EQ(reply->techs[0]->exp, 2);
    EXPECT_TRUE(TakeToasts().empty());
    EXPECT_FALSE(Shown(w->success));

    // Any replied level would do here. The 7 must not reach the record, because a refused research
    // leaves the technology as it was.
    research(3, 1, 7);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"legiontech_3"});
    EXPECT_EQ(reply->techs[0]->level, 0); // unchanged
    research(7, 1, 7);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"legiontech_7"});

    // The record already holds level 1 when the panel is read, so the old level and bonus must
    // come from what was remembered at sending.
    research(1, 1, 1);
    EXPECT_TRUE(Shown(w->success));
    EXPECT_EQ(TextOf(w->upfromLevel), "0");
    EXPECT_EQ(TextOf(w->upfromAddVal), "0%");
    EXPECT_EQ(TextOf(w->uptoLevel), "1");
    EXPECT_EQ(TextOf(w->uptoAddVal), "2%");
    EXPECT_FLOAT_EQ(w->upfromObj->transform().localPosition().x, -105.f);
    EXPECT_TRUE(Shown(w->uptoObj));
    EXPECT_EQ(w->floatIndex, 0);
    // The frame counts fit thirty frames a second: 46 frames are just past 1.5 s, and 16 more make
    // 62, just past 2 s.
    StepFrames(46); // the one result floats after 1.5 s
    EXPECT_EQ(w->floatIndex, 1);
    EXPECT_TRUE(Shown(w->success));
    StepFrames(16); // closed after 2 s
    EXPECT_FALSE(Shown(w->success));
}

TEST_F(LegionTechTest, ALevelUpToTheMaximumShowsOnlyTheOldLevelCentred)
{
    legiontechZevUIManager* w = OpenTech();
    ASSERT_NE(w, nullptr);
    // The bonus is a field of its own and does not follow the level, so both are set: 9 × 0.02 =
    // 0.18.
    reply->techs[0]->level = 9;
    reply->techs[0]->addVal = 0.18;
    w->ZevResearch(1, 1);
    auto resp = MakeRef<ZevLegionResearchResp>();
    resp->status = 1;
    resp->tech = After(10, 0);
    Answer("LegionResearch", resp);
    EXPECT_TRUE(Shown(w->success));
    EXPECT_EQ(TextOf(w->upfromLevel), "9");
    EXPECT_EQ(TextOf(w->upfromAddVal), "18%");
    EXPECT_FALSE(Shown(w->uptoObj));
    // With no new level beside it the old one moves to -15, where a normal rise places it at -105.
    EXPECT_FLOAT_EQ(w->upfromObj->transform().localPosition().x, -15.f);
}

TEST_F(LegionTechTest, SeveralRepliesUpdateOnTheFirstGainAndToastByTheLast)
{
    // One gain, status 0 or 1, anywhere in the list is enough to update the technology. The last
    // status alone picks the display: 1 opens the panel, another value shows its toast, so {1, 0}
    // updates without a panel.
    const struct
    {
        std::vector<int32_t> statuses;
        bool updated;
        bool panel;
        const char* toast;
    } cases[] = {{{0, 1, 0}, true, false, "legiontech_0"},
                 {{1, 0}, true, false, "legiontech_0"},
                 {{0, 1}, true, true, nullptr},
                 {{2, 2}, false, false, "legiontech_2"},
                 {{0, 7}, true, false, "legiontech_7"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.statuses.size());
        TakeToasts();
        // The window writes into this record, so a case that updated it would otherwise leave its
        // level and experience to the next one.
        reply->techs[0]->level = 0;
        reply->techs[0]->exp = 8;
        legiontechZevUIManager* w = OpenTech();
        ASSERT_NE(w, nullptr);
        // Starts hidden, so a visible panel below can come only from this reply.
        w->success->SetActive(false);
        w->ZevResearch(1, 2);
        auto resp = MakeRef<ZevListLegionResearchResp>();
        for (int32_t status : c.statuses)
        {
            auto r = MakeRef<ZevLegionResearchResult>();
            r->status = status;
            r->addExp = 10;
            r->multiple = 1;
            resp->results.Add(r);
        }
        resp->tech = After(1, 4);
        Answer("LegionResearchten", resp);
        // The replied experience is 4 and the initial one 8, which tells whether the reply was
        // taken over.
        EXPECT_EQ(reply->techs[0]->exp, c.updated ? 4 : 8);
        EXPECT_EQ(Shown(w->success), c.panel);
        EXPECT_EQ(TakeToasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        w->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

TEST_F(LegionTechTest, SeveralResultsFloatOneAfterAnotherInRotatingSlots)
{
    legiontechZevUIManager* w = OpenTech();
    ASSERT_NE(w, nullptr);
    w->ZevResearch(0, 5);
    auto resp = MakeRef<ZevListLegionResearchResp>();
    for (int32_t i = 0; i < 5; ++i)
    {
        auto r = MakeRef<ZevLegionResearchResult>();
        // Each result has its own amount, 10 to 14, so the label in a slot shows which result
        // landed there.
        r->addExp = 10 + i;
        r->multiple = 1;
        resp->results.Add(r);
    }
    resp->tech = After(0, 9);
    Answer("LegionResearchten", resp);
    const auto shown = [&]
    {
        int32_t n = 0;
        for (const auto& slot : w->expList)
            n += slot->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    StepFrames(22); // 0.8 s, then under 0.3 s
    EXPECT_EQ(shown(), 0);
    // 34 frames in all, about 1.13 s: past the 0.8 s delay and the first 0.3 s gap, but short of
    // the second gap.
    StepFrames(12); // past 1.1 s: the first
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(TextOf(w->expList[0]->Addexp), "10");
    StepFrames(9); // the second 0.3 s later
    EXPECT_EQ(TextOf(w->expList[1]->Addexp), "11");
}

TEST_F(LegionTechTest, TheFightGainShowsOnlyWhenTheTopFightRose)
{
    ZevDestinyHelper::RegisterHooks();
    auto general = MakeRef<WuJiangBase>();
    general->name = Text("wujiang_a");
    general->isWuJiang = true;
    general->fight = 1000;
    List<Ref<WuJiangBase>> generals = List<Ref<WuJiangBase>>::New();
    generals.Add(general);
    ZevUpdateWuJiangs(*facade, generals);
    legiontechZevUIManager* w = OpenTech();
    ASSERT_NE(w, nullptr);
    // Taken before the research, as the reply's new level raises the top fight through the cache.
    const int64_t before = ZevTopFight(*facade);

    w->ZevResearch(1, 1);
    auto resp = MakeRef<ZevLegionResearchResp>();
    resp->status = 1;
    resp->tech = After(2, 0); // 2 × 2.5 more per cent
    Answer("LegionResearch", resp);
    StepFrames(10);
    EXPECT_TRUE(Shown(w->fightAddPanel));
    // Compared with the difference measured here, not a fixed number, so the test does not depend
    // on the exact fight formula.
    EXPECT_EQ(TextOf(w->fightAdd), "+" + std::to_string(ZevTopFight(*facade) - before));
    EXPECT_GT(ZevTopFight(*facade), before);
    StepFrames(33);
    EXPECT_FALSE(Shown(w->fightAddPanel));

    w->ZevResearch(1, 1);
    resp = MakeRef<ZevLegionResearchResp>();
    resp->status = 1;
    // The status still reports a rise, but the cached level was 2 already. The top fight stays
    // equal, and the panel follows the fight, not the status.
    resp->tech = After(2, 5); // same level: no rise
    Answer("LegionResearch", resp);
    StepFrames(12);
    EXPECT_FALSE(Shown(w->fightAddPanel));
}

TEST_F(LegionTechTest, MoneyPerWayAndTheWayRowsCountMark)
{
    Tokens(2);
    Player().gold = 50;
    Player().jt = 99;
    // Each known way is tried at the exact amount held and one above it. Way 5 is refused although
    // its price is 0, because an unknown way can never be paid.
    const struct
    {
        int32_t way;
        int32_t need;
        bool enough;
    } cases[] = {{2, 2, true}, {2, 3, false}, {1, 50, true}, {1, 51, false}, {0, 99, true}, {0, 100, false}, {5, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ZevLegionTechResearch::ZevGetIsMoneyEnough(Way(c.way, 1, 1, c.need)), c.enough)
            << c.way << " " << c.need;

    // A bare row with hand-made labels and no buttons, so binding a value has to cope with empty
    // button handles.
    GameObject& row = engine.CreateObject("way");
    auto& view = row.AddComponent<ZevLegionTechResearch>();
    auto label = [&](const char* name)
    {
        GameObject& o = engine.CreateObject(name);
        return Handle<ui::Label>(o.AddComponent<ui::Label>());
    };
    view.needVal = label("need");
    view.title = label("title");
    view.title1 = label("title1");
    const Ref<ZevLegionTech> tech = Tech("frontlife", 0, 10, 1);
    view.ZevBindValue(Way(2, 0, -1, 1), tech, 3);
    EXPECT_EQ(TextOf(view.title1), "+");
    EXPECT_EQ(TextOf(view.needVal), "1");
    view.ZevBindValue(Way(1, 3, 10, 50), tech, 3);
    EXPECT_EQ(TextOf(view.title1), "X3");
    // 7 left against 2 tokens held: "X2" can come only from the token count.
    view.ZevBindValue(Way(0, 7, -1, 5), tech, 3);
    EXPECT_EQ(TextOf(view.title1), "X2"); // -1 reads the tokens
}

TEST_F(LegionTechTest, TheEmbeddablePanelBindsItsTechsChoosesTheTokenWayAndStopsItsFloats)
{
    // The path is relative, so the test has to run from the directory that contains `res`.
    std::ifstream file("res/packs/ui_legion/ui_win_legiontech.json");
    std::stringstream json;
    json << file.rdbuf();
    auto tpl = Template::FromJson(json.str(), "ui_win_legiontech.json");
    ASSERT_TRUE(tpl) << tpl.error().message;
    GameObject& object = engine.world().Instantiate(**tpl);
    auto& panel = object.AddComponent<LegionTechDetailZevUIManager>();
    // Before it is bound, no way is chosen and the button is off.
    EXPECT_EQ(panel.legionResearchType, -1);
    Tokens(3);
    // Switched on beforehand, so that finding it off after binding shows that the bind cleared old
    // floats.
    panel.expList[2]->gameObject().SetActive(true);
    panel.ZevBindLegionTechValue(reply, legion);
    EXPECT_EQ(panel.currentTech, reply->techs[0]);
    EXPECT_EQ(panel.legionResearchType, 2);
    EXPECT_EQ(panel.condNum, 3);
    // The legion's level has to reach the list, because its rows decide their lock from it.
    EXPECT_EQ(panel.techList->LegionLevel, 3);
    EXPECT_FALSE(panel.expList[2]->gameObject().activeSelf());

    // The same research behaviour as the window.
    panel.ZevResearch(1, 3);
    ASSERT_NE(Request<ZevLegionResearchtenReq>("LegionResearchten"), nullptr);
}

TEST_F(LegionTechTest, AnEmptyTechListOpensWithAnEmptyDetailAndTheButtonOff)
{
    // Replaced before opening, so there is no first technology to check and `currentTech` stays
    // null.
    reply->techs = List<Ref<ZevLegionTech>>::New();
    legiontechZevUIManager* w = OpenTech();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentTech, nullptr);
    EXPECT_EQ(TextOf(w->techName), "");
    EXPECT_EQ(SpriteOf(w->research.Get()), "ui_com_anniu2");
    // With nothing chosen there is no record to check or send, so the click must end without a
    // request.
    w->OnResearchZevClick(Variant());
    EXPECT_EQ(server->Count("LegionResearch") + server->Count("LegionResearchten"), 0);
}
} // namespace zev::testing
