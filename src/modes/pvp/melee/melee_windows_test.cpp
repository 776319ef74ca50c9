// The melee formation and general detail windows from their packed templates: the mode's exclusions and
// conditions rows, the fight button, the fight action's payload, one-key equipment, the detail's list order and
// bonus column, the fight-soul choice lists and replies, and the horse tabs, buttons and replies.

#include "api/formation_records.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/equipment/horse_rules.h"
#include "generals/equipment/zev_horse_item.h"
#include "generals/equipment/zev_horse_list.h"
#include "generals/recruit/zev_fight_soul_list.h"
#include "generals/recruit/zev_fight_soul_list_item.h"
#include "modes/pvp/melee/melee_pvp_detail_zev_ui_manager.h"
#include "modes/pvp/melee/melee_pvpformation_zev_ui_manager.h"
#include "modes/pvp/pvp_testing.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using MeleeFormation = MeleePvpformationZevUIManager;
using Detail = MeleePvpDetailZevUIManager;

// Builds a general in the form the formation window works with. `isWuJiang` is set because
// `checkModeWujiang` refuses a general without it, whatever the mode's rules say.
Ref<WuJiangBase> MeleeGeneral(const char* name, int32_t posType, int32_t hurtType, int32_t county, int32_t fight = 100)
{
    auto g = MakeRef<WuJiangBase>();
    g->name = Text(name);
    g->isWuJiang = true;
    g->posType = posType;
    g->hurtType = hurtType;
    g->county = county;
    g->fight = fight;
    g->level = 10;
    return g;
}

// Builds a general as the server's equipment state carries him. `detail` is written without being
// created here, so a fresh record has to come with its own.
Ref<ZevWuJiang> Record(const char* name, int32_t fight)
{
    auto w = MakeRef<ZevWuJiang>();
    w->name = Text(name);
    w->detail->fight = fight;
    w->detail->level = 10;
    return w;
}

// Builds a filled soul slot of a general, `pos` counting from 0. The bonus column reads `type` and
// `addVal`, while `id` matters just where a reply has to name the soul that was equipped.
Ref<FightSoul> Slot(int32_t pos, int32_t type, float addVal, int32_t subType = 0, int32_t id = 0)
{
    auto s = MakeRef<FightSoul>();
    s->pos = pos;
    s->soulItem->id = id;
    s->soulItem->type = type;
    s->soulItem->addVal = addVal;
    s->soulItem->subType = subType;
    return s;
}

// Builds a soul lying in the bag. A `count` of 0 stands for a used-up stack, which the choice
// lists must leave out.
Ref<FightSoulItem> Soul(int32_t id, int32_t type, int32_t count = 1)
{
    auto s = MakeRef<FightSoulItem>();
    s->id = id;
    s->type = type;
    s->count = count;
    return s;
}

// Builds a horse named after its id, so id 2 gives "horse_2", the name a rider's record carries in
// its `horseName`. An empty `owner` means that nobody rides it.
Ref<ZevHorseBase> HorseOf(int32_t id, const char* owner, int32_t level = 1, int32_t star = 1)
{
    auto h = MakeRef<ZevHorseBase>();
    h->horseId = id;
    h->horseName = Text("horse_" + std::to_string(id));
    h->owner = Text(owner);
    h->level = level;
    h->star = star;
    return h;
}

// Reduces a list to its names in list order, so that a sort is compared as a whole and a failure
// prints both orders.
std::vector<std::string> NamesOf(const List<Ref<WuJiangBase>>& list)
{
    std::vector<std::string> names;
    for (const auto& g : *list)
        names.push_back(g->name.str());
    return names;
}

class MeleeWindowsTest : public PvpTest
{
protected:
    void SetUp() override
    {
        extraTemplates = {"ui_win_MeleePvpFormation", "ui_item_meleepvpformationwujiang",
                          "ui_item_MeleeLimitformation", "ui_win_MeleePvpDetail"};
        PvpTest::SetUp();
        // The tables are given by column, and cells at the same index form one row: limit type 11
        // belongs to icon "l11" and the text "{0} barred". "wj_blank" has an empty `isgirl` cell
        // to cover the case where the gender is not filled in.
        const auto root = MakeRoot(
            {{"actor",
              {{"actorName", {"wj_a", "wj_b", "wj_c", "wj_girl", "wj_blank"}},
               {"title", {"Guan", "Zhang", "Zhao", "Diao", "Blank"}},
               {"isgirl", {"0", "0", "0", "1", ""}}}},
             {"pvp_meleecondition",
              {{"limitType", {"1", "3", "5", "9", "11"}},
               {"atlas", {"atlas_pvp", "atlas_pvp", "atlas_pvp", "atlas_pvp", "atlas_pvp"}},
               {"icon", {"l1", "l3", "l5", "l9", "l11"}},
               {"decs", {"wei only", "wu only", "magic only", "front only", "{0} barred"}}}}});
        UseTableRoot(root);
        // The cached fights 300, 200 and 100 differ from those in `State`, so a test can tell
        // which source a shown power came from. "wj_c" has country 2, which `OpenFormation` bars.
        for (const auto& g : {MeleeGeneral("wj_a", 0, 0, 0, 300), MeleeGeneral("wj_b", 1, 1, 1, 200),
                              MeleeGeneral("wj_c", 0, 0, 2, 100)})
            facade->State().wuJCache->ZevUpdateWuJiangInfo(g);
        Rules().maxWuJiangLevel = 100;
        Rules().maxWuJiangStar = 7;
    }
    void TearDown() override
    {
        // Undoes the set-up in reverse: the tables were installed after the base fixture was
        // ready, so they go before it is torn down.
        DropTables();
        PvpTest::TearDown();
    }

    // Returns a new equipment state on each call, so a test can edit one without touching another.
    // The records stand in the order a, b, c with fights 500, 400 and 900, so stored order and
    // order by fight (c, a, b) cannot be confused. Soul 13 has the experience type 6 and a count
    // of 0; horse 1 is free and horse 2 is ridden by "wj_b".
    static Ref<ZevMeleePVPEquipInfo> State()
    {
        auto info = MakeRef<ZevMeleePVPEquipInfo>();
        for (const auto& [name, fight] : {std::pair{"wj_a", 500}, {"wj_b", 400}, {"wj_c", 900}})
            info->wuJiangs.Add(Record(name, fight));
        info->soulItems.Add(Soul(11, 1));
        info->soulItems.Add(Soul(12, 2));
        info->soulItems.Add(Soul(13, 6, 0));
        info->horses.Add(HorseOf(1, ""));
        info->horses.Add(HorseOf(2, "wj_b"));
        return info;
    }

    // Opens the formation window and answers its equipment request with `State()`. The parameters
    // go by position: formation, mode, fight action, a text and, if wanted, the check, so the
    // check has to come last for the shorter list to stay valid. `placed` names generals who
    // already stand in the formation when it opens.
    MeleeFormation* OpenFormation(int32_t count, bool withCheck, const std::vector<const char*>& placed = {})
    {
        auto formation = MakeRef<ZevFormation>();
        for (const char* name : placed)
            formation->wuJiangs.Add(Text(name));
        auto mode = MakeRef<ZevMeleePvpMode>();
        mode->wuJiangCount = count;
        mode->countries.Add(2);
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(formation));
        pars.Add(Variant::Shared(mode));
        // The action keeps its arguments in `fought`, where a test can look at them after the
        // click. It captures the fixture, so it must not run after the test has ended.
        pars.Add(Variant::Shared(std::make_shared<std::function<void(const VariantList&)>>(
            [this](const VariantList& values) { fought = values; })));
        pars.Add(Variant("fight"));
        // The check accepts any list, so the tests measure what its presence changes, not its
        // verdict: with it the fight button waits for the full count, without it one placed
        // general is enough.
        if (withCheck)
            pars.Add(Variant::Shared(
                std::make_shared<MeleeFormation::FormationCheck>([](const List<Text>&) { return true; })));
        controller->ShowWindow(Current(), Text("ui_win_MeleePvpFormation"), pars, false, nullptr);
        Settle();
        // The reply can be given once the request is out, hence the `Settle` before it. The
        // further `Settle` and frames let the window take the data in before a test touches its
        // rows.
        if (server->Open("InitMeleePVPEquip"))
            server->Reply<ZevMeleePVPEquipInfo>("InitMeleePVPEquip", State());
        Settle();
        StepFrames(5);
        // The strategist skills' load is not this window's concern: let the queue go on.
        if (server->Open("InitWiseSkill"))
            server->Drop("InitWiseSkill");
        Settle();
        return Window<MeleeFormation>("ui_win_MeleePvpFormation");
    }

    // Places a general the way a player does, by checking his row in the candidate list. Rows
    // without a general are passed over. `FAIL` ends this helper but not the calling test, so the
    // checks after a failed placement still run.
    static void Place(MeleeFormation& w, const char* name)
    {
        for (const auto& row : *w.CandidateRows())
            if (row->wuJiangEx && row->wuJiangEx->wuJiang->name == name)
            {
                w.OnWuJiangChecked(row);
                return;
            }
        FAIL() << name << " is not listed";
    }

    static std::string Look(const Handle<ui::Button>& button)
    {
        const ui::Button* b = button.Get();
        const auto* sprite = b ? b->gameObject().GetComponent<ui::Sprite>() : nullptr;
        return sprite ? sprite->spriteName : "<none>";
    }

    // Opens the detail window on a state and the formation's names, which may be empty. The state
    // is passed by reference and not cloned, so a test can watch its own `state` to see what the
    // window merges from a reply.
    Detail* OpenDetail(const Ref<ZevMeleePVPEquipInfo>& state, std::vector<const char*> names)
    {
        auto list = List<Text>::New();
        for (const char* n : names)
            list.Add(Text(n));
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(state));
        pars.Add(Variant::Shared(std::make_shared<List<Text>>(list)));
        controller->ShowWindow(Current(), Text("ui_win_MeleePvpDetail"), pars, false, nullptr);
        Settle();
        StepFrames(5);
        return Window<Detail>("ui_win_MeleePvpDetail");
    }

    static std::string Text_(const Handle<ui::Label>& l) { return l ? l->text() : "<none>"; }

    // The arguments of the last fight action; empty until the fight button has been used.
    VariantList fought;
};
} // namespace

TEST_F(MeleeWindowsTest, TheModeExcludesByPositionHurtGenderNameAndCountry)
{
    // Starts from a default mode and sets one rule, so that each case below is decided by that
    // rule alone.
    auto mode = [](auto fill)
    {
        ZevMeleePvpMode m;
        fill(m);
        return m;
    };
    // A position rule is one higher than the `posType` it bars: 1 bars generals with 0, and 2 bars
    // those with 1. Countries are compared as they are, so [2, 0] bars 2 and 0.
    const ZevMeleePvpMode front = mode([](ZevMeleePvpMode& m) { m.posType = 1; });
    const ZevMeleePvpMode back = mode([](ZevMeleePvpMode& m) { m.posType = 2; });
    const ZevMeleePvpMode girls = mode([](ZevMeleePvpMode& m) { m.gender = 2; });
    const ZevMeleePvpMode countries = mode([](ZevMeleePvpMode& m) { m.countries = List<int32_t>{2, 0}; });
    const ZevMeleePvpMode named = mode([](ZevMeleePvpMode& m) { m.wuJiangNames.Add(Text("wj_b")); });
    // The cases hold references to the modes, which are therefore named locals that outlive the
    // loop.
    const struct
    {
        const char* what;
        const ZevMeleePvpMode& mode;
        Ref<WuJiangBase> general;
        bool allowed;
    } cases[] = {
        {"front rule, posType 0", front, MeleeGeneral("wj_a", 0, 0, 1), false},
        {"front rule, posType 1", front, MeleeGeneral("wj_a", 1, 0, 1), true},
        {"back rule, posType 0", back, MeleeGeneral("wj_a", 0, 0, 1), true},
        {"back rule, posType 1", back, MeleeGeneral("wj_a", 1, 0, 1), false},
        {"gender 2, a girl", girls, MeleeGeneral("wj_girl", 0, 0, 1), false},
        {"gender 2, an empty cell", girls, MeleeGeneral("wj_blank", 0, 0, 1), true},
        {"gender 2, a man", girls, MeleeGeneral("wj_a", 0, 0, 1), true},
        {"countries [2, 0], country 2", countries, MeleeGeneral("wj_a", 0, 0, 2), false},
        {"countries [2, 0], country 1", countries, MeleeGeneral("wj_a", 0, 0, 1), true},
        {"named", named, MeleeGeneral("wj_b", 0, 0, 1), false},
        {"not named", named, MeleeGeneral("wj_a", 0, 0, 1), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeleeFormation::checkModeWujiang(*c.general, c.mode), c.allowed) << c.what;
    // A general with `isWuJiang` off is refused even by a default mode that sets no rule.
    auto fragmentsOnly = MeleeGeneral("wj_a", 0, 0, 1);
    fragmentsOnly->isWuJiang = false;
    EXPECT_FALSE(MeleeFormation::checkModeWujiang(*fragmentsOnly, ZevMeleePvpMode()));
}

TEST_F(MeleeWindowsTest, TheConditionsRowsFollowTheModeAndANamedGeneralReadsHisTitle)
{
    ZevMeleePvpMode m;
    // Country 2 becomes limit 3 and country 0 limit 1, in list order, while 7 has no limit and
    // gives no row. Gender 3 adds none either, and of the two names just the first gets one.
    m.countries = List<int32_t>{2, 0, 7};
    m.hurtType = 2;
    m.posType = 1;
    m.gender = 3;
    m.wuJiangNames = List<Text>{Text("wujiang_x"), Text("other")};
    const auto rows = MeleeFormation::MeleeModeToLimitMode(m);
    std::vector<std::pair<int32_t, std::string>> got;
    for (const auto& r : *rows)
        got.emplace_back(r->limitId, r->val.str());
    // Countries come first, then the hurt type, the position and the name. Hurt type 2 maps to
    // limit 5 and position 1 to limit 9, with the mode's own value kept as the row's text.
    const std::vector<std::pair<int32_t, std::string>> want{{3, "2"}, {1, "0"}, {5, "2"}, {9, "1"}, {11, "wujiang_x"}};
    EXPECT_EQ(got, want);
    // For limit 11 the value is an actor name: "wj_b" is looked up in the actor table, and its
    // title "Zhang" fills the "{0}". Limit 3 has no placeholder, so its value "2" does not show.
    ZevlimitMode named{11, Text("wj_b")};
    EXPECT_EQ(MeleeLimitText(named).str(), "Zhang barred");
    ZevlimitMode plain{3, Text("2")};
    EXPECT_EQ(MeleeLimitText(plain).str(), "wu only");

    ZevMeleePvpMode other;
    // The other value of each rule: hurt type 1 gives limit 6, gender 2 limit 8 and position 2
    // limit 10. The assignments are made out of order to show that the rows keep their own order,
    // with gender between hurt type and position.
    other.hurtType = 1;
    other.gender = 2;
    other.posType = 2;
    got.clear();
    const auto otherRows = MeleeFormation::MeleeModeToLimitMode(other);
    for (const auto& r : *otherRows)
        got.emplace_back(r->limitId, r->val.str());
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, std::string>>{{6, "1"}, {8, "2"}, {10, "2"}}));
}

// The mode allows three generals, so two placed ones are one short and the button keeps its
// disabled look although some power is already there.
TEST_F(MeleeWindowsTest, WithACheckTwoOfThreeLeaveTheButtonDisabledAndAnExcludedRowToasts)
{
    MeleeFormation* w = OpenFormation(3, true);
    ASSERT_TRUE(w);
    // Slots from the mode's count on stay hidden.
    ASSERT_EQ(w->formationWuJs.size(), 5u);
    EXPECT_TRUE(w->formationWuJs[2]->gameObject().activeSelf());
    EXPECT_FALSE(w->formationWuJs[3]->gameObject().activeSelf());
    Place(*w, "wj_a");
    Place(*w, "wj_b");
    EXPECT_EQ(Look(w->fightBtn), "ui_com_anniu2");
    EXPECT_EQ(Look(w->changeEquipBtn), "ui_com_anniu2");
    // wj_c is of country 2, excluded by the mode: a toast and nothing placed.
    Place(*w, "wj_c");
    EXPECT_EQ(toasts.back(), "formationwujiangLimit");
    // The count is still 2: the refusal comes before the formation is changed, so the third slot
    // stays free.
    EXPECT_EQ(w->formationInfo->formationWuJiangs.Count(), 2u);
}

// The counterpart with no check passed: the look flips at the first of three possible generals.
TEST_F(MeleeWindowsTest, WithoutACheckTheButtonEnablesOncePowerIsPlaced)
{
    MeleeFormation* plain = OpenFormation(3, false);
    ASSERT_TRUE(plain);
    EXPECT_EQ(Look(plain->fightBtn), "ui_com_anniu2");
    Place(*plain, "wj_a");
    EXPECT_EQ(Look(plain->fightBtn), "ui_com_anniu1");
}

// One of two generals is not enough, and the second turns the button on.
TEST_F(MeleeWindowsTest, WithACheckTheButtonEnablesExactlyAtTheCount)
{
    MeleeFormation* w = OpenFormation(2, true);
    ASSERT_TRUE(w);
    Place(*w, "wj_a");
    EXPECT_EQ(Look(w->fightBtn), "ui_com_anniu2");
    Place(*w, "wj_b");
    EXPECT_EQ(Look(w->fightBtn), "ui_com_anniu1");
}

// The formation is opened with "wj_a" already in it, so the click needs no placement first. The
// action receives two values, the names and then the skills.
TEST_F(MeleeWindowsTest, TheFightActionGetsThePlacedNamesListItselfAndTheSkills)
{
    MeleeFormation* w = OpenFormation(3, false, {"wj_a"});
    ASSERT_TRUE(w);
    w->DoFightClick();
    ASSERT_EQ(fought.size(), 2u);
    const auto names = fought[0].AsShared<List<Text>>();
    ASSERT_TRUE(names);
    // The payload shares its storage with the window's formation; it is no copy. A receiver that
    // changes the list changes the formation as well.
    EXPECT_TRUE(names->SameAs(w->formationInfo->formationWuJiangs));
    ASSERT_EQ(names->Count(), 1u);
    EXPECT_EQ((*names)[0], "wj_a");
}

TEST_F(MeleeWindowsTest, OneKeyEquipmentSendsThePlacedNamesAndTheMeleeFightReplacesTheLine)
{
    MeleeFormation* w = OpenFormation(3, false);
    ASSERT_TRUE(w);
    w->OnyijianZevClick(Variant());
    EXPECT_FALSE(server->Open("MeleePVPAutoEquip")); // nobody placed: nothing sent
    Place(*w, "wj_a");
    Place(*w, "wj_b");
    w->OnyijianZevClick(Variant());
    const auto* req = server->Request<ZevMeleePVPAutoEquipReq>("MeleePVPAutoEquip");
    ASSERT_EQ(req->wuJiangs.Count(), 2u);
    // The names go out in the order of placement, so the second one placed is at index 1.
    EXPECT_EQ(req->wuJiangs[1], "wj_b");
    auto reply = State();
    reply->wuJiangs[0]->detail->fight = 1500;
    reply->wuJiangs[1]->detail->fight = 700;
    server->Reply<ZevMeleePVPEquipInfo>("MeleePVPAutoEquip", reply);
    Settle();
    // The window keeps the reply itself as its new equipment state, and the general standing in
    // the formation takes his melee fight from it.
    EXPECT_EQ(w->initResp, reply);
    EXPECT_EQ(Text_(w->fight), "2200");
    EXPECT_EQ(toasts.back(), "meleePVP_equipSuccess");
    EXPECT_EQ(MeleeFormation::FindFormationWuJiang(w->formationInfo, Text("wj_a"))->wuJiang->fight, 1500);
}

TEST_F(MeleeWindowsTest, TheDetailListsTheFormationFirstThenByStoredFight)
{
    auto summaries = Detail::ZevWuJiangCopyFrom(State()->wuJiangs);
    // The formation's names lead in their own order, not by fight, and "nobody", who has no
    // record, is skipped without leaving a gap. The remaining "wj_c" follows. With no names the
    // order is by fight alone: 900, 500, 400.
    EXPECT_EQ(NamesOf(Detail::ZevSortWuJiangList(summaries, List<Text>{Text("wj_b"), Text("nobody"), Text("wj_a")})),
              (std::vector<std::string>{"wj_b", "wj_a", "wj_c"}));
    EXPECT_EQ(NamesOf(Detail::ZevSortWuJiangList(summaries, List<Text>::New())),
              (std::vector<std::string>{"wj_c", "wj_a", "wj_b"}));
}

TEST_F(MeleeWindowsTest, TheDetailOpensOnTheFirstFormationGeneral)
{
    const auto state = State();
    Detail* d = OpenDetail(state, {"wj_b"});
    ASSERT_TRUE(d);
    // "wj_b" is the record at index 1, so the choice follows the names given and not the state's
    // first entry.
    EXPECT_EQ(d->currentWuJiang, state->wuJiangs[1]);
}

// The fallback is the first record as stored, "wj_a" with 500, and not "wj_c", who would lead the
// list sorted by fight with 900.
TEST_F(MeleeWindowsTest, WithoutAFormationTheDetailShowsTheFirstRecord)
{
    const auto state = State();
    Detail* d = OpenDetail(state, {});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->currentWuJiang, state->wuJiangs[0]);
}

TEST_F(MeleeWindowsTest, TheBonusColumnSumsSoulsByTypeAndAddsTheHorse)
{
    auto w = Record("wj_a", 1);
    // Without souls or a horse the text is empty rather than "+0%".
    EXPECT_EQ(Detail::ZevBonusTexts(*w).life.str(), "");
    // Type 2 feeds life, type 9 hurt and type 1 crit. Hurt and crit drop the fraction, so 2.7
    // shows as 2 and 4.9 as 4. The souls of type 11 and type 6 leave these texts as they are, even
    // with an `addVal` of 50.
    w->fightSouls.Add(Slot(0, 2, 3.0F));
    w->fightSouls.Add(Slot(1, 9, 2.7F));
    w->fightSouls.Add(Slot(2, 11, 5.0F, 1));
    w->fightSouls.Add(Slot(3, 1, 4.9F));
    w->fightSouls.Add(Slot(4, 6, 50.0F));
    auto texts = Detail::ZevBonusTexts(*w);
    EXPECT_EQ(texts.life.str(), "+3%");
    EXPECT_EQ(texts.hurt.str(), "+2%");
    EXPECT_EQ(texts.crit.str(), "+4");
    EXPECT_EQ(texts.dodge.str(), "");

    // Life keeps its fraction, so 3.5 shows as "+3.5%". The horse's flat life and hurt go on a
    // second line because they are no percentages, whereas crit is flat on both sides and is
    // summed into one number, 6.
    w->fightSouls[0]->soulItem->addVal = 3.5F;
    w->horse->horseName = Text("horse_1");
    w->horse->life = 120;
    w->horse->phyHurt = 30;
    w->horse->magHurt = 40;
    w->horse->crit = 2;
    texts = Detail::ZevBonusTexts(*w);
    EXPECT_EQ(texts.life.str(), "+3.5%\n+120");
    EXPECT_EQ(texts.hurt.str(), "+2%\n+30");
    EXPECT_EQ(texts.crit.str(), "+6");
    // The hurt type picks which hurt of the horse counts: 0 took the physical 30, and 1 takes the
    // magical 40.
    w->hurtType = 1;
    EXPECT_EQ(Detail::ZevBonusTexts(*w).hurt.str(), "+2%\n+40");

    // With the horse as the sole source there is no leading line break before its amount.
    auto horseOnly = Record("wj_b", 1);
    horseOnly->horse->horseName = Text("horse_1");
    horseOnly->horse->life = 80;
    EXPECT_EQ(Detail::ZevBonusTexts(*horseOnly).life.str(), "+80");

    EXPECT_EQ(Detail::ZevPercentText(3.0), "3");
    EXPECT_EQ(Detail::ZevPercentText(3.5), "3.5");
    // A tiny remainder such as the one in 2.0004 is rounded away, and whole numbers carry no
    // decimals.
    EXPECT_EQ(Detail::ZevPercentText(2.0004), "2");
}

TEST_F(MeleeWindowsTest, AnEmptySlotListsTheBagReversedWithoutExperienceSoulsAFilledOneInOrder)
{
    // Souls 2 and 4 are of the experience type 6, and soul 4 has a count of 0. For an empty slot
    // both drop out and the rest is reversed, giving 3, 1. For a filled slot soul 2 stays and just
    // the used-up soul 4 is missing, giving 1, 2, 3.
    auto bag = List<Ref<FightSoulItem>>{Soul(1, 1), Soul(2, 6, 3), Soul(3, 2), Soul(4, 6, 0)};
    auto ids = [](const List<Ref<ZevCheckedFightSoulItem>>& rows)
    {
        std::vector<int32_t> v;
        for (const auto& r : *rows)
            v.push_back(r->soulItem->id);
        return v;
    };
    EXPECT_EQ(ids(Detail::ZevSoulRows(bag, false)), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(ids(Detail::ZevSoulRows(bag, true)), (std::vector<int32_t>{1, 2, 3}));
    auto w = Record("wj_a", 1);
    w->fightSouls.Add(Slot(0, 4, 1.F));
    // The last argument is a slot to leave out of the search, and -1 leaves out none. The type 4
    // soul sits in slot 0, so it counts as present for -1 but not for 0.
    EXPECT_TRUE(Detail::ZevHasSoulType(*w, 4, -1));
    EXPECT_FALSE(Detail::ZevHasSoulType(*w, 4, 0)); // its own slot may take the same type
    EXPECT_FALSE(Detail::ZevHasSoulType(*w, 3, -1));
}

TEST_F(MeleeWindowsTest, TheSoulPanelEquipsMergesAndToastsAFailedUnload)
{
    const auto state = State();
    Player().Level = 50;
    Detail* d = OpenDetail(state, {"wj_a"});
    ASSERT_TRUE(d);
    d->DoFightSoulClick(nullptr, 0, 1);
    Settle();
    ASSERT_TRUE(d->soulList);
    const auto rows = d->soulList->ZevData();
    ASSERT_GE(rows.Count(), 2u);
    // Empty slot: the bag reversed without the experience soul.
    EXPECT_EQ(rows[0]->soulItem->id, 12);
    // Checking the row comes first, since the equip button sends the checked soul; with nothing
    // checked it takes the removal path seen further down.
    d->DoItemClick(rows[0]);
    d->OnEquipSoulBtnZevClick(Variant());
    const auto* req = server->Request<ZevEquipFightSoulReq>("MeleePVPEquipFightSoul");
    EXPECT_EQ(req->soulId, 12);
    EXPECT_EQ(req->wuJiang, "wj_a");
    auto reply = MakeRef<ZevMeleePVPRefreshWuJiangResp>();
    reply->success = true;
    // The reply brings the whole new record and the whole new bag. Soul 12 of type 2 now sits in
    // slot 0 with 5, hence "+5%". The bag falls from three entries to one, so the list is replaced
    // and not merely reduced by the equipped soul.
    reply->wuJiang = Record("wj_a", 650);
    reply->wuJiang->fightSouls.Add(Slot(0, 2, 5.F, 0, 12));
    reply->soulItems = List<Ref<FightSoulItem>>{Soul(11, 1)};
    server->Reply<ZevMeleePVPRefreshWuJiangResp>("MeleePVPEquipFightSoul", reply);
    Settle();
    // The shared state carries the change.
    EXPECT_EQ(state->wuJiangs[0]->detail->fight, 650);
    EXPECT_EQ(state->wuJiangs[0]->fightSouls.Count(), 1u);
    EXPECT_EQ(state->soulItems.Count(), 1u);
    EXPECT_EQ(Text_(d->lifeAdd), "+5%");

    // Nothing checked on a filled slot: removal, refused.
    d->OnEquipSoulBtnZevClick(Variant());
    ASSERT_TRUE(server->Open("MeleePVPUnloadFightSoul"));
    // `success` is left at its default, which makes this a refusal. The reply still carries a
    // record with a fight of 1 and no souls; had it been merged, the soul count checked below
    // would be 0 and not 1.
    auto refused = MakeRef<ZevMeleePVPRefreshWuJiangResp>();
    refused->wuJiang = Record("wj_a", 1);
    server->Reply<ZevMeleePVPRefreshWuJiangResp>("MeleePVPUnloadFightSoul", refused);
    Settle();
    EXPECT_EQ(toasts.back(), "FightSoul_unloadFail");
    EXPECT_EQ(state->wuJiangs[0]->fightSouls.Count(), 1u);
}

TEST_F(MeleeWindowsTest, AllSlotsUnloadAtFiveAndEquipBelow)
{
    const auto state = State();
    // Fills slots 0 to 3, one short of the five at which the button turns from equipping to
    // unloading.
    for (int32_t pos = 0; pos < 4; ++pos)
        state->wuJiangs[0]->fightSouls.Add(Slot(pos, pos + 1, 1.F));
    Detail* d = OpenDetail(state, {"wj_a"});
    ASSERT_TRUE(d);
    d->OnquickEquipSoulBtnZevClick(Variant());
    EXPECT_TRUE(server->Open("MeleePVPEquipFightSoulOne"));
    // Ends the first request before the second click, so the two do not overlap.
    server->Drop("MeleePVPEquipFightSoulOne");
    Settle();
    // The fifth soul is added to the shared state while the window is open, so the button has to
    // count the slots at the click and not when it was shown.
    state->wuJiangs[0]->fightSouls.Add(Slot(4, 5, 1.F));
    d->OnquickEquipSoulBtnZevClick(Variant());
    EXPECT_TRUE(server->Open("MeleePVPUnloadFightSoulOne"));
}

// The tabs are built for "wj_a": tab 0 holds the horses he could take, tab 1 the free ones and tab
// 2 those ridden by others. His own horse 2 is in none of them.
TEST_F(MeleeWindowsTest, HorseTabsSortTheHorsesByRider)
{
    auto horses = List<Ref<ZevHorseBase>>{HorseOf(1, ""), HorseOf(2, "wj_a"), HorseOf(3, "wj_b")};
    auto tabs = Detail::ZevHorseTabs(horses, Text("wj_a"));
    auto ids = [&tabs](int32_t tab)
    {
        std::vector<int32_t> v;
        for (const auto& r : *tabs[tab])
            v.push_back(r->horse->horseId);
        return v;
    };
    const struct
    {
        int32_t tab;
        std::vector<int32_t> ids;
    } cases[] = {{0, {1, 3}}, {1, {1}}, {2, {3}}};
    for (const auto& c : cases)
        EXPECT_EQ(ids(c.tab), c.ids) << "tab " << c.tab;
    EXPECT_EQ(tabs[0][0], tabs[1][0]); // the same row stands in both lists

    // Level decides before star: horse 2 leads with level 5, and of the two at level 3 the one
    // with star 4 comes before the one with star 1.
    auto sorted = List<Ref<ZevHorseBase>>{HorseOf(1, "", 3, 1), HorseOf(2, "", 5, 1), HorseOf(3, "", 3, 4)};
    Detail::SortHorseList(sorted);
    EXPECT_EQ(sorted[0]->horseId, 2);
    EXPECT_EQ(sorted[1]->horseId, 3);
}

TEST_F(MeleeWindowsTest, TakingAnotherRidersHorseChangesAndUpdatesTheLoser)
{
    const auto state = State();
    // "wj_a" already rides a horse that is not in the state's list, so the button starts as unload
    // and turns to change once another horse is checked.
    state->wuJiangs[0]->horse->horseName = Text("horse_9");
    Detail* d = OpenDetail(state, {"wj_a"});
    ASSERT_TRUE(d);
    // The page is switched first, then the tab is set and the list loaded again. Tab 2 shows the
    // horses ridden by others, here horse 2 of "wj_b".
    d->ZevOnPageChanged(2, {});
    d->curHorseTabIndex = 2;
    d->ZevloadHorseReplace();
    const auto rows = d->horseList->ZevData();
    ASSERT_TRUE(rows.Count() >= 1 && rows[0]->horse->horseId == 2);
    EXPECT_EQ(Text_(d->changeHorseBtnL), "Equip_Unload");
    d->OnHorseZevClick(rows[0]);
    EXPECT_EQ(Text_(d->changeHorseBtnL), "Equip_Change");
    d->OnequiphorseBtnZevClick(Variant());
    const auto* req = server->Request<ZevEquipHorseReq>("MeleePVPChangeHorse");
    EXPECT_EQ(req->horseId, 2);
    auto reply = MakeRef<ZevMeleePVPRefreshWuJiangResp>();
    reply->success = true;
    reply->wuJiang = Record("wj_a", 800);
    reply->wuJiang->horse->horseName = Text("horse_2");
    // One reply carries both sides of the change: the general who gains the horse and the one who
    // loses it. Both must be updated in the shared state, or "wj_b" would keep his old fight of
    // 400.
    reply->anotherWuJiang = Record("wj_b", 300);
    reply->horses = List<Ref<ZevHorseBase>>{HorseOf(1, ""), HorseOf(2, "wj_a")};
    server->Reply<ZevMeleePVPRefreshWuJiangResp>("MeleePVPChangeHorse", reply);
    Settle();
    EXPECT_EQ(state->wuJiangs[0]->detail->fight, 800);
    EXPECT_EQ(state->wuJiangs[1]->detail->fight, 300);
    EXPECT_EQ(state->horses.Count(), 2u);
    // Horse 1 is free and horse 2 now belongs to "wj_a" himself, so tab 2 has nothing left to
    // show. Rows with no horse or an unnamed one are not counted, since an empty list may still
    // hold such rows.
    int32_t listed = 0; // tab 2: nobody else rides now
    for (const auto& row : *d->horseList->ZevData())
        listed += row->horse && !row->horse->horseName.IsNullOrEmpty() ? 1 : 0;
    EXPECT_EQ(listed, 0);
}
} // namespace zev::testing

namespace zev::testing
{
// The equipment request fails, so the window lacks the data it needs to finish opening. The
// controller must give up the showing and keep the former window current, or the player would be
// stuck between the two.
TEST_F(MeleeWindowsTest, AFailedEquipmentStateLeavesTheFormationUnopenedAndTheWayBack)
{
    const std::string before = controller->currentWindow.str();
    // Set before `ShowWindow`, so that this opening already runs with the short timeout and a
    // modest number of frames is enough to see it end.
    controller->initShowTimeout = 1;
    auto mode = MakeRef<ZevMeleePvpMode>();
    mode->wuJiangCount = 3;
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(MakeRef<ZevFormation>()));
    pars.Add(Variant::Shared(mode));
    controller->ShowWindow(Current(), Text("ui_win_MeleePvpFormation"), pars, false, nullptr);
    Settle();
    ASSERT_TRUE(server->Open("InitMeleePVPEquip"));
    server->Fail("InitMeleePVPEquip", "busy");
    StepFrames(60);
    EXPECT_FALSE(controller->isShowingWindow);
    EXPECT_EQ(controller->currentWindow.str(), before);
    EXPECT_FALSE(Window<MeleeFormation>("ui_win_MeleePvpFormation"));
}
} // namespace zev::testing
