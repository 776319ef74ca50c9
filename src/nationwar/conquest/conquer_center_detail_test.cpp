// The conquest centre from its packed template: the attribute panel's arrows and animation, the rows of both
// lists, the generals page with its title level-up, and the states page with its governors.
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/localization_testing.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquer_center_detail_zev_ui_manager.h"
#include "nationwar/conquest/conquest_testing.h"
#include "nationwar/conquest/zev_city_wujiang_item.h"
#include "nationwar/conquest/zev_city_wujiang_scroll_list.h"
#include "nationwar/conquest/zev_conquer_city_wujiang_item.h"
#include "nationwar/conquest/zev_states_manager_item.h"
#include "nationwar/conquest/zev_states_manager_list.h"
#include "protocol/messages/wujiang.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/ui_event.h"

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
namespace
{
using Centre = ConquerCenterDetailZevUIManager;
// SetUp puts the same number into the rules, so a general built with it has no further title to
// reach.
constexpr int32_t TopTitle = 4;

// Builds a general holding some of the tokens needed for the next title; city 0 means no
// appointment. The id is title * 100 + country, so title 2 in country 1 gives 201. Two generals of
// equal title and country share an id, which is why the tests tell them apart by name.
Ref<ZevWujiangTeamInfo> General(const char* name, int32_t country, int32_t title, int32_t held, int32_t needed,
                                int32_t city = 0)
{
    auto r = MakeRef<ZevWujiangTeamInfo>();
    r->countryId = country;
    r->citySid = city;
    r->currentJiangLing = held;
    r->neddJiangLing = needed;
    r->wuJiangTeamAttribute = MakeRef<ZevWuJiangTeamAttribute>();
    r->wuJiangTeamAttribute->name = Text(name);
    r->wuJiangTeamAttribute->titleSid = title;
    r->wuJiangTeamAttribute->id = title * 100 + country;
    return r;
}

// Takes flat value and percent in pairs: physical, magic, health. Swapping two arguments still
// compiles, so keep to this order.
Ref<ZevZlzyAttribute> Attribute(int32_t phy, int32_t phyPct, int32_t mog, int32_t mogPct, int32_t hp, int32_t hpPct,
                                int32_t hit = 0, int32_t atkWei = 0)
{
    auto a = MakeRef<ZevZlzyAttribute>();
    a->teamPhyAtk = phy;
    a->teamPhyAtkPercent = phyPct;
    a->teamMogAtk = mog;
    a->teamMogAtkPercent = mogPct;
    a->teamHp = hp;
    a->teamHpPercent = hpPct;
    a->teamHit = hit;
    a->atkWei = atkWei;
    return a;
}

// Drives the real window against a scripted server: a test triggers a request, runs frames until
// it is open, replies by hand and then reads labels and sprites by their index in the template.
class ConquerCenterDetailTest : public ConquestTest
{
protected:
    void SetUp() override
    {
        ConquestTest::SetUp();
        // Each mapping row is a name, a comma, a path and a line end. The three prefabs are the
        // window and its two kinds of list row; the four pictures serve the test that loads a
        // state's picture by name.
        std::string mapping;
        for (const char* name : {"ui_win_ConquerCenterDetail", "ui_item_conquerWujiang", "ui_item_conquerState"})
            mapping += std::string(name) + ",Sources/Product/UI/Conquest/" + name + ".prefab\r\n";
        for (int i = 1; i <= 4; ++i)
            mapping += "ui_com_qxzl_cheng0" + std::to_string(i) + ",Sources/Product/UI/Conquest/ui_com_qxzl_cheng0" +
                       std::to_string(i) + ".png\r\n";
        manager->LoadAssetMapping(mapping);
        // Lets the names under test through and records any other in requested, so a test can
        // check which window was asked for without having its template mapped.
        UIController::checkWindowHook = [this](const Text& name)
        {
            static const std::set<std::string> own{"ui_win_home", "ui_win_a", "ui_win_ConquerCenterDetail",
                                                   "ui_item_conquerWujiang", "ui_item_conquerState"};
            if (own.contains(name.str()))
                return name;
            requested.push_back(name.str());
            return Text("");
        };
        // Without this limit the tests for the top title would depend on whatever the rules held
        // before.
        Rules().zlzyWuJiangMaxTitle = TopTitle;
    }

    /// Opens the centre and answers its first attribute request.
    Centre* Open(std::vector<Ref<ZevWujiangTeamInfo>> generals, const Ref<ZevConquerSummaryInfo>& summary,
                 const Ref<ZevZlzyAttribute>& first = Attribute(100, 1, 50, 3, 200, 0))
    {
        auto reply = MakeRef<ZevWujiangTeamInfoResp>();
        for (auto& g : generals)
            reply->WujiangTeamInfos.Add(g);
        // The window reads these by position: config, summary, refresh callback, an unused slot as
        // an empty Variant, then the generals. The empty one has to stay, or the generals would
        // move to the wrong place.
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(config));
        pars.Add(Variant::Shared(summary));
        pars.Add(ConquerZevUIManager::RefreshPar([this](int32_t stateSid) { refreshed.push_back(stateSid); }));
        pars.Add(Variant());
        pars.Add(Variant::Shared(reply));
        controller->ShowWindow(Current(), Text("ui_win_ConquerCenterDetail"), pars, false, nullptr);
        (void)engine.RunUntil([this] { return server->Open("reqZlzyAttribute") != nullptr; }, DefaultFrameBound);
        // Passing null leaves the request unanswered, for a test that wants to reply itself.
        if (first)
            server->Reply("reqZlzyAttribute", first);
        Settle();
        return Window<Centre>("ui_win_ConquerCenterDetail");
    }

    static std::string LabelText(const Centre& c, std::size_t label)
    {
        const ui::Label* l = c.LabelAt(label).Get();
        return l ? l->text() : "<none>";
    }
    // Looks at the arrow's own switch, not at its parents, so a hidden page does not make the
    // arrow count as hidden. A missing sprite does.
    static bool ArrowShown(const Centre& c, std::size_t sprite)
    {
        const ui::Sprite* s = c.SpriteAt(sprite).Get();
        return s && s->gameObject().activeSelf();
    }
    static std::string ArrowSprite(const Centre& c, std::size_t sprite)
    {
        const ui::Sprite* s = c.SpriteAt(sprite).Get();
        return s ? s->spriteName : "";
    }
    // Unlike ArrowShown, this needs the parents to be active as well, as a panel inside a hidden
    // page is not on screen.
    static bool Shown(const Handle<GameObject>& o) { return o && o->activeInHierarchy(); }

    /// Shows the states page.
    void StatesPage(Centre& c)
    {
        // Emptied before the switch, so what a test finds afterwards was raised by opening the
        // page.
        toasts.clear();
        c.pageTable->Check(2, false);
        Settle();
    }

    Ref<ZevConquerConfigInfo> config = ConfigOf(3);
    // Collects the state ids passed to the map's refresh callback; it stays empty as long as
    // nobody calls it.
    std::vector<int32_t> refreshed;
};

// A state passed as far as the given number of cities, counted as four barriers each: 2 cities
// give 8. The step sets how many of the state's attribute entries are in force.
Ref<ZevStateFull> Passed(int32_t state, int32_t cities, int32_t step = 1)
{
    auto full = StateOf(state, cities * 4, true);
    full->stateDeo->stateArrtributeSid = step;
    return full;
}

// Sends three replies in turn. The first has nothing to be compared with, the second mixes rises
// and falls, and the third changes a single value.
TEST_F(ConquerCenterDetailTest, TheFirstReplyShowsPlainValuesLaterOnesSetArrowsAndAnimateToWholeNumbers)
{
    Centre* c = Open({General("wujiang_a", 0, 1, 0, 5)}, SummaryOf({}));
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(ArrowShown(*c, 7));
    EXPECT_FALSE(ArrowShown(*c, 8));
    EXPECT_FALSE(ArrowShown(*c, 9));
    // The percent of 1 is put on a second line through the localized pattern.
    EXPECT_EQ(LabelText(*c, 7), "100\n+" + Format(Localization::Localize(zev::Text("conquerTeamAttributeValue")), {1}));
    EXPECT_EQ(LabelText(*c, 9), "200") << "a percent of 0 adds no suffix";

    // Physical: flat fell, percent rose; magic: flat rose, percent kept; health: percent only.
    c->ZevBindTeamAtrribute();
    (void)engine.RunUntil([this] { return server->Open("reqZlzyAttribute") != nullptr; }, DefaultFrameBound);
    // Against the first reply, physical goes from 100 to 90 with its percent from 1 to 2, magic
    // from 50 to 60 at a steady 3, health stays 200 with its percent from 0 to 5, and hit goes
    // from 0 to 20.
    server->Reply("reqZlzyAttribute", Attribute(90, 2, 60, 3, 200, 5, 20));
    EXPECT_TRUE(ArrowShown(*c, 7));
    EXPECT_EQ(ArrowSprite(*c, 7), "ui_zlzy_shangsheng") << "a fallen value with a risen percent still rises";
    EXPECT_EQ(ArrowSprite(*c, 8), "ui_zlzy_shangsheng");
    // The texts expected next are the midpoints: 95 between 100 and 90, 55 between 50 and 60, 10
    // between 0 and 20.
    engine.Step(0.25f);
    const auto suffix = [](int32_t v)
    { return "\n+" + Format(Localization::Localize(zev::Text("conquerTeamAttributeValue")), {v}); };
    EXPECT_EQ(LabelText(*c, 7), "95" + suffix(2));
    EXPECT_EQ(LabelText(*c, 8), "55") << "a changed value with an unchanged percent shows the number alone";
    EXPECT_EQ(LabelText(*c, 9), "200" + suffix(5)) << "exactly one suffix on the unchanged number";
    EXPECT_EQ(LabelText(*c, 10), "10");
    // Enough frames for the animation to end, so the labels must now hold the exact values of the
    // reply.
    StepFrames(30);
    EXPECT_EQ(LabelText(*c, 7), "90" + suffix(2));
    EXPECT_EQ(LabelText(*c, 8), "60" + suffix(3)) << "the final text brings the suffix back";
    EXPECT_EQ(LabelText(*c, 10), "20");

    // The same record again: every arrow hides; a fall without a percent rise points down.
    c->ZevBindTeamAtrribute();
    (void)engine.RunUntil([this] { return server->Open("reqZlzyAttribute") != nullptr; }, DefaultFrameBound);
    // Physical drops from 90 to 80 while its percent stays 2, so arrow 7 turns down. Magic and
    // health equal the previous reply, so arrows 8 and 9 go away.
    server->Reply("reqZlzyAttribute", Attribute(80, 2, 60, 3, 200, 5, 20));
    EXPECT_EQ(ArrowSprite(*c, 7), "ui_zlzy_xiajiang");
    EXPECT_FALSE(ArrowShown(*c, 8));
    EXPECT_FALSE(ArrowShown(*c, 9));
}

// Disabling the window has to freeze the number where it is; the label must not jump to the final
// 200 either.
TEST_F(ConquerCenterDetailTest, ADisabledWindowStopsTheAnimationWithoutWriting)
{
    Centre* c = Open({General("wujiang_a", 0, 1, 0, 5)}, SummaryOf({}));
    ASSERT_NE(c, nullptr);
    c->ZevBindTeamAtrribute();
    (void)engine.RunUntil([this] { return server->Open("reqZlzyAttribute") != nullptr; }, DefaultFrameBound);
    // Physical doubles from 100 to 200, which gives the label something to animate.
    server->Reply("reqZlzyAttribute", Attribute(200, 1, 50, 3, 200, 0));
    engine.Step(0.1f);
    // Taken in the middle of the run, after 0.1 s, so a later write of any other number would show
    // up as a difference.
    const std::string during = LabelText(*c, 7);
    c->gameObject().SetActive(false);
    StepFrames(30);
    EXPECT_EQ(LabelText(*c, 7), during);
}

TEST_F(ConquerCenterDetailTest, ThePanelToggleMovesBetweenItsTwoStopsAndTurnsItsArrow)
{
    Centre* c = Open({General("wujiang_a", 0, 1, 0, 5)}, SummaryOf({}));
    ASSERT_NE(c, nullptr);
    // The first click brings the panel to y = -107 with the arrow at 90 degrees, the second to y =
    // 142 with the arrow at -90.
    c->OnwujiangTeamDetailZevClick(Variant());
    EXPECT_EQ(c->attributeDetail->transform().localPosition(), (Vector3{26, -107, 0}));
    EXPECT_NEAR(c->SpriteAt(10)->gameObject().transform().localEulerAngles().z, 90, 1e-3);
    c->OnwujiangTeamDetailZevClick(Variant());
    EXPECT_EQ(c->attributeDetail->transform().localPosition(), (Vector3{26, 142, 0}));
    const float z = c->SpriteAt(10)->gameObject().transform().localEulerAngles().z;
    // An angle of -90 may be read back as 270. Taking 360 off values above 180 gives -90 in both
    // forms.
    EXPECT_NEAR(z > 180 ? z - 360 : z, -90, 1e-3);
}

TEST_F(ConquerCenterDetailTest, TheCameraIsSetUpOnEnableAndGoesWhenTheWindowHides)
{
    Centre* c = Open({General("wujiang_a", 0, 1, 0, 5)}, SummaryOf({}));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->PlayerCamera);
    const Camera& cam = *c->PlayerCamera;
    EXPECT_EQ(c->cfwCam->name, "ConquerCenterCam");
    // Clearing depth alone keeps the picture already drawn, so the models appear on top of the
    // window behind them.
    EXPECT_EQ(cam.clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(cam.depth, 2);
    EXPECT_FLOAT_EQ(cam.fieldOfView, 30);
    EXPECT_FLOAT_EQ(cam.nearClipPlane, 0.01f);
    EXPECT_FLOAT_EQ(cam.farClipPlane, 800);
    EXPECT_EQ(c->cfwCam->transform().localPosition(), (Vector3{-0.6f, 0.8f, 5.5f}));
    c->ZevdoHide();
    // The hidden window's camera is checked one frame later, giving its removal time to take
    // effect; the handle then turns empty.
    StepFrames(1);
    EXPECT_FALSE(c->cfwCam);
}

// Covers the three kinds of row: 5 of 5 tokens shows the mark and no count, 3 of 5 shows "3/5" and
// no mark, and the top title shows neither, although it holds 9 of 5.
TEST_F(ConquerCenterDetailTest, GeneralRowsShowTheMarkOrTheTokensAndStateRowsTheirConqueredMark)
{
    Centre* c = Open({General("wujiang_ready", 0, 2, 5, 5), General("wujiang_short", 0, 2, 3, 5),
                      General("wujiang_top", 0, TopTitle, 9, 5)},
                     SummaryOf({}));
    ASSERT_NE(c, nullptr);
    const struct
    {
        const char* name;
        bool mark;
        std::string exp;
    } cases[] = {{"wujiang_ready", true, ""}, {"wujiang_short", false, "3/5"}, {"wujiang_top", false, ""}};
    // Counts the rows that were really compared. Without it the test would pass if the list were
    // empty or the names did not match.
    std::size_t seen = 0;
    for (const Handle<GameObject>& row : c->wujiangList->ZevItems())
    {
        const auto* item = row ? row->GetComponent<ZevCityWujiangItem>() : nullptr;
        // The list may hold spare or inactive row objects, which have no value worth checking.
        if (!item || !row->activeSelf())
            continue;
        for (const auto& k : cases)
            if (item->ZevValue()->wuJiangTeamAttribute->name == k.name)
            {
                SCOPED_TRACE(k.name);
                ++seen;
                EXPECT_EQ(item->levelUp->activeSelf(), k.mark);
                EXPECT_EQ(item->currentExp->text(), k.exp);
                EXPECT_FALSE(item->titlelevel->gameObject().activeSelf());
            }
    }
    EXPECT_EQ(seen, 3u);
    // Those with the tokens for a rise first, then by title.
    std::vector<std::string> order;
    // wujiang_top and wujiang_ready both have their tokens, 9 of 5 and 5 of 5, so the higher title
    // 4 comes before 2. wujiang_short has title 2 as well but lacks tokens, so it comes last.
    for (const auto& r : c->wujiangList->ZevData())
        order.push_back(r->wuJiangTeamAttribute->name.str());
    EXPECT_EQ(order, (std::vector<std::string>{"wujiang_top", "wujiang_ready", "wujiang_short"}));

    StatesPage(*c);
    // Stops here on an empty list, as the next line takes the first row unchecked.
    ASSERT_GT(c->statesList->ZevItems().size(), 0u);
    const auto* first = c->statesList->ZevItems()[0]->GetComponent<ZevStatesManagerItem>();
    ASSERT_NE(first, nullptr);
    // The summary was opened without states, so state 1 has not been conquered. In that case
    // isPass is active and the logo uses its "_dis" sprite.
    EXPECT_TRUE(first->isPass->activeSelf());
    EXPECT_EQ(first->logo->spriteName, "ui_conquer_state1_dis");
    EXPECT_EQ(first->cityName->text(), "state1");
}

// Compares a general who cannot rise any more with one whose next title is known, including the
// text that lists current and coming bonuses.
TEST_F(ConquerCenterDetailTest, TheDetailAtTheTopTitleAndOfAGeneralWithANextStep)
{
    auto top = General("wujiang_top", 0, TopTitle, 9, 5);
    auto next = General("wujiang_next", 1, 1, 2, 4, 12);
    next->wuJiangTeamAttribute->teamPhyAtk = 30;
    next->nextWuJiangTeamAttribute = MakeRef<ZevWuJiangTeamAttribute>();
    next->nextWuJiangTeamAttribute->titleSid = 2;
    next->nextWuJiangTeamAttribute->teamHpPercent = 3;
    Centre* c = Open({top, next}, SummaryOf({}));
    ASSERT_NE(c, nullptr);
    // Both generals are in the list, but the window opens on the page of country 0, where
    // wujiang_top is the one selected.
    ASSERT_EQ(c->currentWujiangTeamInfo, top);
    // The 9 of 5 tokens are ignored at the top title: the bar is empty, the count is blank and the
    // button says the maximum is reached.
    EXPECT_FLOAT_EQ(c->wujiangLevelSlider->value(), 0);
    EXPECT_EQ(LabelText(*c, 6), "");
    EXPECT_EQ(c->levelUpBtn->GetComponentInChildren<ui::Sprite>(true)->spriteName, "ui_com_anniu2");
    EXPECT_EQ(c->levelUpBtn->GetComponentInChildren<ui::Label>(true)->text(), Loc("conquerWuJiang_titleMax"));
    EXPECT_EQ(LabelText(*c, 3), Loc("conquerWujiang_NoAppoint"));
    EXPECT_EQ(LabelText(*c, 5), "四阶【公】");

    // Country 0 sits at page index 3, so index 4 brings up country 1 with wujiang_next.
    c->countryPageTable->Check(4, false);
    Settle();
    ASSERT_EQ(c->currentWujiangTeamInfo, next);
    EXPECT_EQ(LabelText(*c, 3),
              ResTableFullNameWrapper::GetItem(zev::Text("ConquerPve"), zev::Text("12"), zev::Text("CityName")).str() +
                  "太守");
    const std::string note = Format(Localization::Localize(zev::Text("conquerstate_unlockTitle")), {"刺史二阶"});
    // The bonus in force comes first, then the one gained with the next title, and the note naming
    // that title closes the text.
    EXPECT_EQ(LabelText(*c, 4), "物攻+30\n生命+3%\n" + note);
    // 2 tokens of the 4 needed fill half of the bar.
    EXPECT_FLOAT_EQ(c->wujiangLevelSlider->value(), 0.5f);
    EXPECT_EQ(LabelText(*c, 6), "2/4");
}

// Goes through the three outcomes in order with one window: too few tokens, a refusal by the
// server, then a success. Each step relies on the state left by the one before.
TEST_F(ConquerCenterDetailTest, ALevelUpBelowFullOnlyToastsARefusalChangesNothingASuccessShowsThreeGrownBonuses)
{
    auto ready = General("wujiang_ready", 0, 1, 5, 5);
    auto other = General("wujiang_other", 0, 1, 1, 5);
    Centre* c = Open({ready, other}, SummaryOf({}));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->currentWujiangTeamInfo, ready);

    // wujiang_other has 1 token of 5, so the click must end in a toast without a request being
    // sent.
    c->OnWujiangZevClick(other);
    toasts.clear();
    c->OnlevelUpZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerNotEnoughJiangling")});
    EXPECT_EQ(server->Open("reqWuJiangUpTitle"), nullptr);

    c->OnWujiangZevClick(ready);
    c->OnlevelUpZevClick(Variant());
    (void)engine.RunUntil([this] { return server->Open("reqWuJiangUpTitle") != nullptr; }, DefaultFrameBound);
    ASSERT_NE(server->Open("reqWuJiangUpTitle"), nullptr);
    EXPECT_EQ(server->Request<ZevReqWujiangUpTitle>("reqWuJiangUpTitle")->wujiangName, "wujiang_ready");
    // The reply leaves success at its default, which the window takes as a refusal: no success
    // panel and no reload of the summary.
    server->Reply("reqWuJiangUpTitle", MakeRef<ZevRespWujiangUpTitle>());
    StepFrames(2);
    EXPECT_FALSE(Shown(c->levelUpSuccessObj));
    EXPECT_EQ(server->Open("reqZlzySummaryInfo"), nullptr);

    c->OnlevelUpZevClick(Variant());
    (void)engine.RunUntil([this] { return server->Open("reqWuJiangUpTitle") != nullptr; }, DefaultFrameBound);
    // The general after the rise, with title 2 and 0 of 8 tokens towards the next one.
    auto grown = General("wujiang_ready", 0, 2, 0, 8);
    // Raises four bonuses from 0 to 7, one more than the success panel has room for.
    for (int32_t ZevWuJiangTeamAttribute::*m :
         {&ZevWuJiangTeamAttribute::teamPhyAtk, &ZevWuJiangTeamAttribute::teamHp, &ZevWuJiangTeamAttribute::teamCrit,
          &ZevWuJiangTeamAttribute::teamHpPercent})
        grown->wuJiangTeamAttribute.get()->*m = 7;
    auto up = MakeRef<ZevRespWujiangUpTitle>();
    up->success = true;
    up->wujiangTeamInfo = grown;
    server->Reply("reqWuJiangUpTitle", up);
    StepFrames(2);
    EXPECT_TRUE(Shown(c->levelUpSuccessObj));
    // The panel uses three labels for each bonus, name, old value and new value, so the names are
    // at 24, 27 and 30, and the first bonus reads 0 and 7 at 25 and 26.
    EXPECT_EQ(LabelText(*c, 24), Loc("teamPhyAtk"));
    EXPECT_EQ(LabelText(*c, 27), Loc("teamHp"));
    EXPECT_EQ(LabelText(*c, 30), Loc("teamCrit")) << "the fourth grown bonus is left out";
    EXPECT_EQ(LabelText(*c, 25), "0");
    EXPECT_EQ(LabelText(*c, 26), "7");
    EXPECT_EQ(LabelText(*c, 22), "一阶");
    EXPECT_EQ(LabelText(*c, 23), "二阶");
    EXPECT_EQ(c->currentWujiangTeamInfo->wuJiangTeamAttribute->titleSid, 2);
    EXPECT_FALSE(Shown(c->fightAddPanel)) << "the top fight did not rise";

    // A success sends for a new summary first; the attribute request is awaited after that has
    // been answered.
    ASSERT_NE(server->Open("reqZlzySummaryInfo"), nullptr);
    server->Reply("reqZlzySummaryInfo", SummaryOf({}));
    (void)engine.RunUntil([this] { return server->Open("reqZlzyAttribute") != nullptr; }, DefaultFrameBound);
    EXPECT_NE(server->Open("reqZlzyAttribute"), nullptr) << "the attribute panel reloads";
    // ready is the very object handed to the window, so its title going from 1 to 2 shows that the
    // record was updated in place.
    EXPECT_EQ(ready->wuJiangTeamAttribute->titleSid, 2) << "the list's record took the grown title";
    // The page of country 0 stays selected, and the count of 2 below shows that the grown general
    // did not become an extra row.
    EXPECT_EQ(c->currentCountyIndex, 3);
    EXPECT_EQ(c->wujiangList->ZevData().Count(), 2u);
}

TEST_F(ConquerCenterDetailTest, TheFightGainRisesWithTheOvershootAndHidesAfterASecond)
{
    Centre* c = Open({General("wujiang_a", 0, 1, 0, 5)}, SummaryOf({}));
    ASSERT_NE(c, nullptr);
    // Started directly, without a level-up, so the test controls both fight values; the gain is
    // 1250 - 1000 = 250.
    c->StartRoutine("FightAdd", c->FightAdd(1000, 1250));
    EXPECT_TRUE(Shown(c->fightAddPanel));
    EXPECT_EQ(LabelText(*c, 33), "+250");
    // Halfway through, the height must match the ease from 0 to 80 at 0.5. That curve passes its
    // target before settling, so a plain linear move would fail here.
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(c->fightAddPanel->transform().localPosition().y,
                    LocalUtils::Animations::MyTween::EaseOutBack(0, 80, 0.5f));
    // Brings the total to 1.1 s, just past the second after which the panel hides.
    engine.Step(0.6f);
    EXPECT_FALSE(Shown(c->fightAddPanel));
}

// With no general to select, the detail has to be blank and the button takes the same sprite as at
// the top title.
TEST_F(ConquerCenterDetailTest, WithoutTitledGeneralsTheListAndDetailAreEmptyAndLevelUpIsOff)
{
    Centre* c = Open({}, SummaryOf({}));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->wujiangList->ZevData().Count(), 0u);
    EXPECT_EQ(LabelText(*c, 2), "");
    EXPECT_EQ(c->levelUpBtn->GetComponentInChildren<ui::Sprite>(true)->spriteName, "ui_com_anniu2");
}

// Opens the window twice: first with no passed state at all, then with state 2 passed but state 1
// still locked. The two cases raise different toasts.
TEST_F(ConquerCenterDetailTest, TheStatesPageToastsWithoutAPassedStateAndWhenTheFirstIsLocked)
{
    Centre* none = Open({General("wujiang_a", 0, 1, 0, 5)}, SummaryOf({StateOf(1, 3)}));
    ASSERT_NE(none, nullptr);
    StatesPage(*none);
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerState_NoPass")});
    // Closes the first window, so the second Open starts from a new one with its own summary.
    controller->ReturnBack(Current(), nullptr);
    Settle();

    Centre* c = Open({General("wujiang_a", 0, 1, 0, 5)}, SummaryOf({StateOf(1, 3), Passed(2, 2)}));
    ASSERT_NE(c, nullptr);
    StatesPage(*c);
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerstate_NotPass")});
    // State 1 is selected although it is locked, and its city panel is still shown.
    EXPECT_EQ(c->currentStateID, 1);
    EXPECT_TRUE(Shown(c->cityInfo));
}

TEST_F(ConquerCenterDetailTest, AttributesInForceTakeTheLaterEntryLockedOnesShowTheirNoteAndCityRowsFollowPassedCities)
{
    // State 1 with two passed cities and step 2, so the entries for steps 1 and 2 are in force and
    // the one for step 3 is locked.
    auto state = Passed(1, 2, 2);
    state->stateDeo->cityInfos[0]->wuJiangName = Text("wujiang_gov");
    state->stateDeo->cityInfos[0]->titleLevel = 2;
    // This city is the third while two are passed; its governor is there to prove that the row
    // leaves him out.
    state->stateDeo->cityInfos[2]->wuJiangName = Text("wujiang_beyond");
    state->stateAttribute = List<Ref<ZevStateAttribute>>::New();
    // Pairs of step and bonus against one country: 3 at step 1, 5 at step 2, 9 at step 3.
    for (const auto& [step, value] : std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {2, 5}, {3, 9}})
    {
        auto entry = MakeRef<ZevStateAttribute>();
        entry->titleSid = step;
        entry->atkWei = value;
        state->stateAttribute.Add(entry);
    }
    Centre* c = Open({General("wujiang_a", 0, 1, 0, 5)}, SummaryOf({state}));
    ASSERT_NE(c, nullptr);
    StatesPage(*c);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(c->currentStateID, 1);
    EXPECT_EQ(LabelText(*c, 0), "state1");
    EXPECT_EQ(LabelText(*c, 34), Loc("conquerAppoint_unLoad"));
    const std::string note = Format(Localization::Localize(zev::Text("conquerstate_unlockTitle")), {"州牧三阶"});
    // Step 2 replaces step 1 instead of adding to it, so the text reads 5 and not 8. The locked 9
    // follows after a blank line with the note naming step 3.
    EXPECT_EQ(LabelText(*c, 1), "对魏伤害+5%\n\n对魏伤害+9%" + note);
    EXPECT_EQ(c->LabelAt(1)->fontSize(), 18);
    const struct
    {
        int32_t city;
        std::string name;
        bool appointable;
    } rows[] = {{11, "wujiang_gov", true}, {12, "", true}, {13, "", false}, {14, "", false}};
    // State 1 has cities 11 to 14. The two passed ones carry a click handler, with or without a
    // governor; the other two have none.
    for (std::size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const ZevConquerCityWujiangItem* row = c->cityWujiangItem[i].Get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->cityId, rows[i].city);
        EXPECT_EQ(static_cast<bool>(row->onClickWrapper->onClick), rows[i].appointable);
        // The row shows the general's display title rather than the raw name, so the expected text
        // goes through the same helper.
        EXPECT_EQ(row->wujiangName->text(),
                  rows[i].name.empty() ? "" : ZevDropHelper::ZevDropTitle(zev::Text(rows[i].name)).str());
    }
    EXPECT_EQ(c->cityWujiangItem[2]->wujiangName->text(), "") << "a governor beyond the passed cities is not shown";
}

// Which action the button takes depends on the state alone: no governor asks the server to
// appoint, a single governor is enough to ask for removal.
TEST_F(ConquerCenterDetailTest, TheQuickActionAppointsWithoutAGovernorRemovesWithOneAndARefusalOnlyToasts)
{
    const struct
    {
        bool governed;
        bool isAppoint;
        const char* refusal;
    } cases[] = {{false, true, "conquerAppoint_enoughFaile"}, {true, false, "conquerAppoint_unLoadFail"}};
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.governed);
        auto state = Passed(1, 2);
        // Placed in the second city, which is among the two passed ones.
        if (k.governed)
            state->stateDeo->cityInfos[1]->wuJiangName = Text("wujiang_gov");
        Centre* c = Open({General("wujiang_a", 0, 1, 0, 5)}, SummaryOf({state}));
        ASSERT_NE(c, nullptr);
        StatesPage(*c);
        c->OnQuickAppointTipBtnZevClick(Variant());
        (void)engine.RunUntil([this] { return server->Open("oneKeyAppointOrRemove") != nullptr; }, DefaultFrameBound);
        ASSERT_NE(server->Open("oneKeyAppointOrRemove"), nullptr);
        const auto* sent = server->Request<ZevQuickAppointReq>("oneKeyAppointOrRemove");
        EXPECT_EQ(sent->isAppoint, k.isAppoint);
        EXPECT_EQ(sent->stateId, 1);
        // Cleared just before the reply, so the toast found below belongs to the refusal.
        toasts.clear();
        // The reply carries no success, so the toast is the whole effect and the summary is not
        // requested again.
        server->Reply("oneKeyAppointOrRemove", MakeRef<ZevRespAppointedManager>());
        StepFrames(2);
        EXPECT_EQ(toasts, std::vector<std::string>{Loc(k.refusal)});
        EXPECT_EQ(server->Open("reqZlzySummaryInfo"), nullptr);
        // Closes the window so that the next case opens its own with a different state.
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

// The chosen state's picture, named by "ConquerPve_State", loads by name from the window's bundle.
TEST_F(ConquerCenterDetailTest, TheChosenStatesPictureLoadsByNameFromThePacks)
{
    Centre* c = Open({General("wujiang_a", 0, 1, 0, 5)}, SummaryOf({Passed(1, 2), Passed(2, 2)}));
    ASSERT_NE(c, nullptr);
    StatesPage(*c);
    ASSERT_TRUE(c->cityIcon);
    // State 2 is picked first and state 1 second, so both clicks change the selection; the list
    // index is one less than the number in the picture's name.
    for (const auto& [index, picture] : {std::pair<std::size_t, const char*>{1, "ui_com_qxzl_cheng02"},
                                         std::pair<std::size_t, const char*>{0, "ui_com_qxzl_cheng01"}})
    {
        SCOPED_TRACE(picture);
        c->OnStateZevClick(c->stateItems[index]);
        Settle();
        EXPECT_EQ(c->cityIcon->textureName(), picture);
        EXPECT_TRUE(c->cityIcon->gameObject().activeSelf());
    }
}

TEST_F(ConquerCenterDetailTest, AQuickAppointmentReloadsTheSummaryAndKeepsTheStateSelected)
{
    Centre* c = Open({General("wujiang_a", 0, 1, 0, 5)}, SummaryOf({Passed(1, 2), Passed(2, 2)}));
    ASSERT_NE(c, nullptr);
    StatesPage(*c);
    // Picks the second state on purpose: if the reload fell back to the first one, the check of
    // currentStateID would notice.
    c->OnStateZevClick(c->stateItems[1]);
    ASSERT_EQ(c->currentStateID, 2);
    c->OnQuickAppointTipBtnZevClick(Variant());
    (void)engine.RunUntil([this] { return server->Open("oneKeyAppointOrRemove") != nullptr; }, DefaultFrameBound);
    // Built anew rather than changed in place, so the window must take over different objects for
    // the same state.
    auto after = Passed(2, 2);
    after->stateDeo->cityInfos[0]->wuJiangName = Text("wujiang_a");
    auto reply = MakeRef<ZevRespAppointedManager>();
    reply->result = true;
    reply->stateDso = after->stateDeo;
    toasts.clear();
    server->Reply("oneKeyAppointOrRemove", reply);
    StepFrames(2);
    // One of the two passed cities got a governor, so the appointment succeeded but the player is
    // told that there were not enough generals.
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerAppoint_notEnough")});
    ASSERT_NE(server->Open("reqZlzySummaryInfo"), nullptr);
    // The reply replaces all rows, so the selection can survive only by state id, not by the old
    // row object.
    server->Reply("reqZlzySummaryInfo", SummaryOf({Passed(1, 2), after}));
    StepFrames(2);
    EXPECT_EQ(c->currentStateID, 2);
    EXPECT_EQ(c->statesList->ZevCheckedValue()->state->id, 2);
    // Compares the pointers, which an old row with equal content would not satisfy.
    EXPECT_EQ(c->statesList->ZevCheckedValue()->stateFull->stateDeo, after->stateDeo) << "the rows are new objects";
    // The state now has a governor, so the quick button offers removal.
    EXPECT_EQ(LabelText(*c, 34), Loc("conquerAppoint_unLoad"));
    EXPECT_NE(server->Open("reqZlzyAttribute"), nullptr);
}

// The generals are requested afresh for each appointment, and the appoint window is opened after
// they arrive.
TEST_F(ConquerCenterDetailTest, AppointingOneCityAsksForTheGeneralsThenOpensTheAppointWindow)
{
    Centre* c = Open({General("wujiang_a", 0, 1, 0, 5)}, SummaryOf({Passed(1, 2)}));
    ASSERT_NE(c, nullptr);
    StatesPage(*c);
    // Drops the names gathered while opening, so the list checked below holds what this
    // appointment asked for.
    requested.clear();
    // City 12 is the second city of state 1 and among its two passed ones.
    c->ZevOnCityManager(12, false);
    (void)engine.RunUntil([this] { return server->Open("reqWujiangTeamInfo") != nullptr; }, DefaultFrameBound);
    ASSERT_NE(server->Open("reqWujiangTeamInfo"), nullptr);
    auto reply = MakeRef<ZevWujiangTeamInfoResp>();
    reply->WujiangTeamInfos.Add(General("wujiang_b", 1, 1, 0, 5));
    server->Reply("reqWujiangTeamInfo", reply);
    Settle();
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_ConquerAppointTitle"});
    // The new reply takes the place of the one given when the window was opened; the same object
    // is kept.
    EXPECT_EQ(c->wujiangTeamInfos, reply);
}

// The centre is opened here on top of the home window, so the return leads there and the refresh
// callback must stay silent.
TEST_F(ConquerCenterDetailTest, ClosingGoesBackAndRefreshesTheMapOnlyWhenTheMapIsCurrent)
{
    Centre* c = Open({General("wujiang_a", 0, 1, 0, 5)}, SummaryOf({}));
    ASSERT_NE(c, nullptr);
    c->OnCloseBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(Window<Centre>("ui_win_ConquerCenterDetail"), nullptr);
    EXPECT_TRUE(refreshed.empty()) << "the home window is not the conquest map";
}
} // namespace
} // namespace zev::testing
