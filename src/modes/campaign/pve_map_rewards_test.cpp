// The chapter map's reward displays opened from the packed templates: star boxes and their progress, the chapter
// reward button, the chapter reward window and its reward cell, the unlock bubble, and the chapter reward ids.

#include "api/modes/campaign_api.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/table_root_testing.h"
#include "modes/campaign/campaign_testing.h"
#include "modes/campaign/pve_chapter_reward_prop.h"
#include "modes/campaign/pve_chapter_reward_zev_ui_manager.h"
#include "modes/campaign/pve_reward_ids.h"
#include "modes/campaign/zev_pass_reward_prop.h"
#include "modes/campaign/zev_pve_reward_item_prop.h"
#include "modes/campaign/zev_pve_star_reward_prop.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/atlas_manager.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/template_containers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace zev::testing
{
namespace
{
using Map = pveZevUIManager;
using Reward = PveChapterRewardZevUIManager;

// The text the language source serves, one key = value pair per line. The {0} slots take the row
// number, so a chapter row reads "Chapter 12" and a gate row "Gate 6" in the row title test.
constexpr const char* PveMapRewardsTexts = "pveChapterReward_rewardDes = Chapter {0}\n"
                                           "pveChapterReward_guoguanRewardDes = Gate {0}\n"
                                           "pve_hint_10 = Ten stars open it\n";

// Fixture for the map's reward displays. It adds its own tables, texts, star box rules and one
// owned general to the campaign fixture. Tests then shape the cached server state with the helpers
// below and open a window, since the windows draw from that state when they open.
class PveMapRewardsTest : public CampaignTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because everything after it works through the base's
        // facade, rules and table helpers.
        CampaignTest::SetUp();
        // No stage has unlock cells by default. A test that needs the unlock bubble loads the
        // tables again before it opens the map.
        LoadTables({});
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                // The requested language name is ignored, so whatever language is loaded gets
                // these three texts. The source has to be in place before LoadLanguage runs, which
                // reads through it.
                const std::string_view text = PveMapRewardsTexts;
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        // Chapters 1 and 2 get three boxes each, at 10, 20 and 30 stars, holding 10, 11 and 12 of
        // item_a. The different counts let a test tell which box paid out: 11 means the 20 star
        // box.
        for (int32_t c : {1, 2})
            for (int32_t i = 0; i < 3; ++i)
                Rules().daGuanRewards.Add(Chest(c, 10 * (i + 1), "item_a", 10 + i));
        // One owned general goes in through the same reply folding the game state uses. The claim
        // test later expects this name beside the received items.
        auto owned = MakeRef<WuJiangBase>();
        owned->name = Text("wujiang_guanyu");
        owned->isWuJiang = true;
        testing::FoldGeneralsReply(*facade, List<Ref<WuJiangBase>>{owned});
    }
    void TearDown() override
    {
        // The source is static and would outlive this test, so it is cleared here before the base
        // fixture goes down.
        Localization::SetLanguageSource({});
        CampaignTest::TearDown();
    }

    // Optional cells of one stage row; an empty string is an empty cell. Tests fill the struct by
    // position, so the order of the members must stay as it is: text, first reward, its count,
    // second reward, direction.
    struct StageCells
    {
        std::string unlock, reward1, reward1Count, reward2, direction;
    };
    /// The campaign tables with chapter reward ids per chapter and, per stage key, the unlock cells.
    void LoadTables(const std::map<std::string, StageCells>& stages,
                    std::vector<std::string> rewardIds = {"1,2,3", "4,5,6", "3,x,5", "", ""})
    {
        // One vector per column. Each pass of the loop pushes exactly one value to each of them,
        // which keeps row i the same stage in every column.
        std::vector<std::string> keys, ids, xs, ys, unlocks, r1, r1c, r2, r2c, dirs;
        // Chapters 1 to 3 have ten stages and the hard chapters 101 and 102 have four, 38 rows in
        // all. At three stars a stage this gives the maximums of 30 and 12 that the star total
        // test expects.
        for (int32_t c : {1, 2, 3, 101, 102})
            for (int32_t s = 1; s <= (c > 100 ? 4 : 10); ++s)
            {
                // Keys have the form PVE_02_07 for chapter 2, stage 7, and the map passed in must
                // use the same form to be found.
                const std::string key = ZevStageKey(c, s);
                keys.push_back(key);
                ids.push_back(std::to_string(s));
                xs.push_back(std::to_string(10 * s));
                ys.push_back(std::to_string(-s));
                // A stage missing from the map gets empty cells, so it unlocks nothing.
                const auto found = stages.find(key);
                const StageCells cells = found == stages.end() ? StageCells{} : found->second;
                unlocks.push_back(cells.unlock);
                r1.push_back(cells.reward1);
                r1c.push_back(cells.reward1Count);
                r2.push_back(cells.reward2);
                // The second count is 1 when a second reward is named and empty otherwise, so a
                // stage without a second reward has both cells blank.
                r2c.push_back(cells.reward2.empty() ? "" : "1");
                dirs.push_back(cells.direction);
            }
        // The rewardIds column is matched by position with the five chapters, so a caller must
        // pass five cells in the order 1, 2, 3, 101, 102. The default gives chapter 3 a bad cell
        // and the hard chapters empty ones.
        auto root = MakeRoot({
            {"pve_xiaoguan",
             {{"xiaoguanID", keys},
              {"ID", ids},
              {"x", xs},
              {"y", ys},
              {"unlock", unlocks},
              {"reward1", r1},
              {"reward1Count", r1c},
              {"reward2", r2},
              {"reward2Count", r2c},
              {"direction", dirs}}},
            {"pve_daguan",
             {{"daguanID", {"PVE_01", "PVE_02", "PVE_03", "PVE_101", "PVE_102"}},
              {"title", {"Chapter 1", "Chapter 2", "Chapter 3", "Hard 1", "Hard 2"}},
              {"logo", {"ui_daguan_logo_1", "ui_daguan_logo_2", "ui_daguan_logo_1", "", ""}},
              {"chapterRewardIds", rewardIds}}},
            {"actor", {{"actorName", {"wujiang_guanyu", "wujiang_zhaoyun"}}, {"initialstar", {"3", "4"}}}},
            {"item", {{"itemName", {"item_a"}}, {"color", {"3"}}}},
        });
        // Replaces the tables in use. Tests call this again half way through to change a cell, and
        // then open the map anew.
        UseTableRoot(root);
    }

    // A star box rule: the box of the given chapter that needs this many stars and holds a single
    // kind of item.
    static Ref<ZevDaGuanReward> Chest(int32_t chapter, int32_t star, const char* item, int32_t count)
    {
        auto chest = MakeRef<ZevDaGuanReward>();
        chest->id = chapter;
        chest->star = star;
        chest->rewardItems = List<Ref<ZevRewardItem>>::New();
        chest->rewardItems.Add(Item(item, count));
        return chest;
    }
    static Ref<ZevRewardItem> Item(const char* name, int32_t count)
    {
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = Text(name);
        item->count = count;
        return item;
    }
    // A chapter reward entry as the server would cache it. Status 0 is not due, 1 can be taken and
    // 2 is taken. The texts, icon and item count all derive from daGuan, so an assertion such as
    // "icon_6" or "x2" shows which entry was used.
    static Ref<ZevPveChapterRewardResp> Entry(int32_t daGuan, int32_t status)
    {
        auto entry = MakeRef<ZevPveChapterRewardResp>();
        entry->daGuan = daGuan;
        entry->status = status;
        entry->desc1 = Text("desc one " + std::to_string(daGuan));
        entry->smallIcon = Text("icon_" + std::to_string(daGuan));
        entry->specialEffect = Text("fx_" + std::to_string(daGuan));
        entry->btndesc1 = Text("to the next");
        entry->rewardItems.Add(Item("item_a", daGuan));
        return entry;
    }
    // Appends to the cached entries and does not clear them. A test that runs several cases puts
    // in a new list first, or the entries of earlier cases would still count.
    void CacheEntries(const std::vector<std::pair<int32_t, int32_t>>& entries)
    {
        for (const auto& [daGuan, status] : entries)
            facade->State().pveCache->pveChapterRewardResps.Add(Entry(daGuan, status));
    }
    void SetBoxes(int32_t chapter, std::vector<int32_t> statuses)
    {
        // The detail is looked up on every call, so the helper reaches the record that is current,
        // also after a reply has changed it. The ASSERT leaves only this helper, not the test that
        // called it.
        const Ref<ZevDaGuanDetail> detail = ZevGetDaGuanDetail(*facade, chapter);
        ASSERT_TRUE(detail && detail->info);
        // A new list replaces the old statuses instead of growing them. Position i belongs to the
        // chapter's box i, with 0 closed, 1 claimable and 2 opened.
        detail->info->boxStatusList = List<int32_t>::New();
        for (int32_t s : statuses)
            detail->info->boxStatusList.Add(s);
    }
    void SetStars(int32_t chapter, std::vector<int32_t> stars)
    {
        // Stage numbers start at 1 and the vector at 0, hence the + 1. Stages beyond the end of
        // the vector keep the stars they had.
        for (size_t s = 0; s < stars.size(); ++s)
            Stage(chapter, static_cast<int32_t>(s) + 1)->star = stars[s];
    }
    // The first parameter, when given, is the chapter to show.
    Map* OpenMap(const UIManager::Pars& pars = {}) { return Open<Map>("ui_win_pve", pars); }
    bool RewardWindowOpen() const { return Window<Reward>("ui_win_pveChapterReward") != nullptr; }
    static std::string Text_(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    static std::string Icon(const Handle<ZevPVEStarRewardProp>& box)
    {
        return box && box->boxIcon ? box->boxIcon->spriteName : "<none>";
    }
};

TEST_F(PveMapRewardsTest, TheStarTotalFillsTheProgressAndEachBoxShowsTheServersState)
{
    struct Case
    {
        int32_t chapter;
        std::vector<int32_t> stars, statuses;
        const char* total;
        const char* maximum;
        float fill;
        std::vector<std::string> icons;
    };
    // The frontier is stage 5 of chapter 2, which puts chapter 1 fully behind it. Hard chapter 101
    // has no boxes from SetUp, so its two are added next.
    MakeCampaign(2, 5, {true});
    Rules().daGuanRewards.Add(Chest(101, 6, "item_a", 1));
    Rules().daGuanRewards.Add(Chest(101, 12, "item_a", 2));
    // Chapter 1 has five stages with 3 stars and one with 2, so 17 of 30 and a fill of 17/30.
    // Chapter 101 has four times 3, so 12 of 12 and a full bar. In the icon names the number is
    // the box's place counted from 1; the ending is _3 for opened, _2 for claimable and none for
    // closed.
    const Case cases[] = {
        {1, {3, 3, 3, 3, 3, 2, 0, 0, 0, 0}, {2, 1, 0}, "17", "/30", 17.0f / 30,
         {"ui_com_baoxiang1_3", "ui_com_baoxiang2_2", "ui_com_baoxiang3"}},
        {101, {3, 3, 3, 3}, {1, 2}, "12", "/12", 1.0f, {"ui_com_baoxiang1_2", "ui_com_baoxiang2_3"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.chapter);
        SetStars(c.chapter, c.stars);
        SetBoxes(c.chapter, c.statuses);
        Map* map = OpenMap({Variant(c.chapter)});
        ASSERT_NE(map, nullptr);
        // Hard chapters are numbered from 101, so a number below 100 is a normal chapter. The two
        // kinds use separate panels with separate box lists, and just one panel may be active.
        const bool normal = c.chapter < 100;
        EXPECT_EQ(Text_(map->currentStar), c.total);
        EXPECT_EQ(Text_(map->needStar), c.maximum);
        ASSERT_TRUE(map->passRewardProgress);
        EXPECT_FLOAT_EQ(map->passRewardProgress->fillAmount(), c.fill);
        EXPECT_EQ(map->normalRewardPanel->activeSelf(), normal);
        EXPECT_EQ(map->specialRewardPanel->activeSelf(), !normal);
        const auto& boxes = normal ? map->normalStarRewardProps : map->specialStarRewardProps;
        ASSERT_EQ(boxes.size(), c.icons.size());
        for (size_t i = 0; i < boxes.size(); ++i)
        {
            EXPECT_EQ(Icon(boxes[i]), c.icons[i]) << i;
            // The click action is the sign that a box can be claimed. Closed and opened boxes must
            // be bound with an empty function, which is what makes their clicks do nothing.
            EXPECT_EQ(static_cast<bool>(boxes[i]->clickAction), c.statuses[i] == 1) << i;
        }
        // The map is closed and the engine settled before the next case, so each case binds its
        // boxes in a newly opened window.
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
}

TEST_F(PveMapRewardsTest, AClaimableBoxAsksTheServerShowsItsRewardsAndReportsOnlyAGoldGain)
{
    // The same claim runs twice, once with unchanged gold and once with 30 more, since the gold
    // report must depend on the gain alone.
    for (const int32_t goldGain : {0, 30})
    {
        SCOPED_TRACE(goldGain);
        // The recorded bridge calls and received rewards are emptied on each pass, otherwise the
        // second pass would also count those of the first.
        BridgeRecorder::Clear();
        received.clear();
        SetBoxes(1, {0, 0, 0});
        Map* map = OpenMap({Variant(1)});
        ASSERT_NE(map, nullptr);
        // Request counts run on through the whole test, so later checks compare with this starting
        // value and not with zero.
        const int asked = server->Count("GetDaguanReward");
        // The click claims status 1 for the 10 star box, yet all cached boxes are closed. No
        // request may go out: the passed status alone is not enough.
        map->OnStarBoxZevClick(10, 1); // no box of the chapter can be taken
        EXPECT_EQ(server->Count("GetDaguanReward"), asked);
        controller->ReturnHome(Current(), nullptr);
        Settle();

        // The new statuses reach the boxes when the map is opened again, which is why it was
        // closed just before.
        SetBoxes(1, {2, 1, 0});
        map = OpenMap({Variant(1)});
        ASSERT_NE(map, nullptr);
        map->normalStarRewardProps[2]->DoClick(); // closed: no click action
        EXPECT_EQ(server->Count("GetDaguanReward"), asked);
        map->normalStarRewardProps[1]->DoClick();
        const auto* sent = Request<ZevGetDaguanRewardReq>("GetDaguanReward");
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->daguanID, 1);
        // The second box of chapter 1 is the one for 20 stars. The request names the box by its
        // star count, not by its index.
        EXPECT_EQ(sent->star, 20);
        auto reply = MakeRef<ZevGetDaguanRewardResp>();
        reply->success = true;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        // The player record starts as a copy of the current one, so gold is the sole difference
        // the client can find between the two.
        reply->playerInfo->CopyFrom(facade->State().playerInfo);
        reply->playerInfo->gold = Player().gold + goldGain;
        reply->daguan = MakeRef<ZevDaGuanInfo>();
        reply->daguan->id = 1;
        // The second box turns from 1 to 2 here. The open map must redraw from this list, which
        // the icon check below confirms.
        for (int32_t s : {2, 2, 0})
            reply->daguan->boxStatusList.Add(s);
        // Kept from the reply before it is handed over; the report must end with this total.
        const int32_t goldAfter = reply->playerInfo->gold;
        server->Reply<ZevGetDaguanRewardResp>("GetDaguanReward", reply);
        Settle();
        EXPECT_EQ(Icon(map->normalStarRewardProps[1]), "ui_com_baoxiang2_3");
        ASSERT_EQ(received.size(), 1u);
        // The reply built above lists no items. The 11 of item_a come from the rule for the 20
        // star box set up for chapter 1.
        EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"item_a", 11}}));
        EXPECT_EQ(received[0].names, std::vector<std::string>{"wujiang_guanyu"});
        // An unchanged gold total makes no report at all, rather than a report of zero.
        const auto gives = BridgeRecorder::CallsOf("give");
        if (goldGain == 0)
        {
            EXPECT_TRUE(gives.empty());
        }
        else
        {
            ASSERT_EQ(gives.size(), 1u);
            std::string args;
            for (const Variant& a : gives[0].args)
                args += a.ToString() + ",";
            // After the player and server fields come the gain of 30, the reason with the chapter
            // number, and the gold total after the gain.
            EXPECT_EQ(args, "s3,Xuchang,u7,p5,Cao,30,DaGuanReward_1," + std::to_string(goldAfter) + ",");
        }
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
}

TEST_F(PveMapRewardsTest, AChaptersRewardIdsAreReadOnceAndABadCellGivesNoneAndIsNotKept)
{
    struct Case
    {
        int32_t chapter;
        bool found;
        std::vector<int32_t> ids;
    };
    // Chapter 1 has the good cell "1,2,3", chapter 3 the bad one "3,x,5" and chapter 101 an empty
    // one.
    for (const Case& c : {Case{1, true, {1, 2, 3}}, Case{3, false, {}}, Case{101, false, {}}})
    {
        SCOPED_TRACE(c.chapter);
        const Map* map = OpenMap({Variant(c.chapter == 1 ? 1 : 2)});
        ASSERT_NE(map, nullptr);
        // The current chapter is a static member that ZevGetRewardId reads, so setting it selects
        // the chapter without moving the map there.
        Map::currentDaGuan = c.chapter;
        const std::vector<int32_t>* ids = map->ZevGetRewardId();
        // A chapter without usable ids gives a null pointer, not an empty list, so callers have to
        // test it. The ASSERT stops the test before a wrong null could be dereferenced.
        ASSERT_EQ(ids != nullptr, c.found);
        if (ids)
        {
            EXPECT_EQ(*ids, c.ids);
        }
        // Only a parsed list enters the dictionary. A failed chapter leaves no entry behind, so an
        // empty list can't later pass for its real answer.
        EXPECT_EQ(Map::chapterRewardIdDic.contains(c.chapter), c.found);
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
    // Kept for the process: a later change of the table is not read again.
    LoadTables({}, {"7,8,9", "", "", "", ""});
    Map::currentDaGuan = 1;
    const Map* map = OpenMap({Variant(1)});
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->ZevGetRewardId(), nullptr);
    EXPECT_EQ(*map->ZevGetRewardId(), (std::vector<int32_t>{1, 2, 3}));

    // In turn: a part that is a letter, an empty part between commas, two numbers split by a
    // space, and an empty cell. One bad part rejects the whole cell; the good numbers beside it
    // are not returned.
    for (const char* cell : {"3,x,5", "1,,3", "1 2", ""})
        EXPECT_FALSE(ZevParseRewardIds(Text(cell), 4).has_value()) << cell;
    // Spaces around a number are accepted, unlike the space between two numbers above.
    EXPECT_EQ(ZevParseRewardIds(Text(" 4, 5 ,6"), 4), (std::vector<int32_t>{4, 5, 6}));
}

TEST_F(PveMapRewardsTest, TheChapterRewardWindowOpensByItselfOnlyWhenDueOnANormalChapterAtOpening)
{
    struct Case
    {
        const char* name;
        int32_t frontierChapter, frontierStage, shown;
        std::vector<std::pair<int32_t, int32_t>> entries;
        bool opens;
    };
    // Entry ids follow the table: chapter 1 owns 1 to 3 and chapter 2 owns 4 to 6. With the
    // frontier at 2-1 chapter 2 has no stage passed and the window opens; at 2-5 it is partly
    // passed and stays shut although entry 4 can be taken. Chapter 1 is fully passed and opens
    // just when an entry has status 1. With entry 5 absent, chapter 2 does not open either.
    const Case cases[] = {
        {"no stage passed", 2, 1, 2, {{4, 0}, {5, 0}, {6, 0}}, true},
        {"all passed, one claimable", 2, 5, 1, {{1, 2}, {2, 1}, {3, 0}}, true},
        {"all passed, none claimable", 2, 5, 1, {{1, 2}, {2, 0}, {3, 0}}, false},
        {"partly passed", 2, 5, 2, {{4, 1}, {5, 0}, {6, 0}}, false},
        {"two entries cached", 2, 1, 2, {{4, 0}, {6, 0}}, false},
        {"hard chapter", 2, 5, 101, {{1, 1}, {2, 1}, {3, 1}}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeCampaign(c.frontierChapter, c.frontierStage, {true});
        // A new list for each case, because CacheEntries only appends.
        facade->State().pveCache->pveChapterRewardResps = List<Ref<ZevPveChapterRewardResp>>::New();
        CacheEntries(c.entries);
        Map* map = OpenMap({Variant(c.shown)});
        ASSERT_NE(map, nullptr);
        Settle();
        EXPECT_EQ(RewardWindowOpen(), c.opens);
        EXPECT_EQ(Reward::IsShowing(), c.opens);
        // ShowHint gives way to the reward window: it returns false while that window has opened
        // and true otherwise.
        EXPECT_EQ(map->ShowHint(Variant()), !c.opens);
        if (c.shown < 100)
        {
            ASSERT_TRUE(map->chapterRewardBtnSprite);
            // The button needs all three entries of the chapter. With two cached it is hidden, in
            // step with the window not opening.
            EXPECT_EQ(map->chapterRewardBtnSprite->gameObject().activeSelf(), c.entries.size() == 3);
        }
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
    // A chapter change later never opens it, even onto a chapter where it would open.
    MakeCampaign(2, 1, {});
    facade->State().pveCache->pveChapterRewardResps = List<Ref<ZevPveChapterRewardResp>>::New();
    // Chapter 1 has everything taken, so opening the map there shows no window. Chapter 2 is set
    // up like the first case above, which would open if the map started on it.
    CacheEntries({{1, 2}, {2, 2}, {3, 2}, {4, 0}, {5, 0}, {6, 0}});
    Map* map = OpenMap({Variant(1)});
    ASSERT_NE(map, nullptr);
    Settle();
    EXPECT_FALSE(RewardWindowOpen());
    map->ZevMoveRight();
    Settle();
    EXPECT_EQ(Map::currentDaGuan, 2);
    EXPECT_FALSE(RewardWindowOpen());
    // After the move the button shows the icon of entry 6, the last of chapter 2's ids 4, 5 and 6,
    // so it did follow the chapter change even though the window stayed shut.
    EXPECT_EQ(map->chapterRewardBtnSprite->spriteName, "icon_6");
}

TEST_F(PveMapRewardsTest, TheButtonOpensTheWindowWithTheEntriesAndTheShareOfThoseEarned)
{
    MakeCampaign(2, 5, {});
    // One entry is taken and none can be claimed, so the window does not open by itself and the
    // click below is what opens it.
    CacheEntries({{1, 2}, {2, 0}, {3, 0}});
    Map* map = OpenMap({Variant(1)});
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(RewardWindowOpen());
    map->OnPassRewardBtnZevClick(Variant());
    Settle();
    auto* window = Window<Reward>("ui_win_pveChapterReward");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->chapterRewardMode, ChapterRewardMode::PVE);
    // One of the three entries is earned, which gives 1/3. The same value has to reach the
    // progress sprite's fill.
    EXPECT_FLOAT_EQ(window->currentProgress, 1.0f / 3);
    ASSERT_EQ(window->myResps.Count(), 3u);
    EXPECT_EQ(window->myResps[0], facade->State().pveCache->pveChapterRewardResps[0]); // the cached entry itself
    EXPECT_FLOAT_EQ(window->progressSprite->fillAmount(), 1.0f / 3);
    EXPECT_EQ(Text_(window->desTitle), "desc one 1");
}

TEST_F(PveMapRewardsTest, RowsAreTitledByModeAndOnlyADueRowIsTakenThenMarkedOnTheSharedEntry)
{
    struct Case
    {
        ChapterRewardMode mode;
        int32_t daGuan;
        const char* title;
    };
    // The number in the title depends on the mode: entry 2005 in GUOGUAN mode reads "Gate 6",
    // while entry 12 in PVE mode reads "Chapter 12" unchanged.
    for (const Case c : {Case{ChapterRewardMode::GUOGUAN, 2005, "Gate 6"}, Case{ChapterRewardMode::PVE, 12, "Chapter 12"}})
    {
        // The list is held by a shared pointer and passed to the window as such, so the test can
        // look at the entries after the window has changed them.
        auto entries = std::make_shared<List<Ref<ZevPveChapterRewardResp>>>(List<Ref<ZevPveChapterRewardResp>>::New());
        // Rows follow the order of the entries, so row 0 is not due, row 1 can be taken and row 2
        // is taken.
        entries->Add(Entry(c.daGuan, 0));
        entries->Add(Entry(c.daGuan + 1, 1));
        entries->Add(Entry(c.daGuan + 2, 2));
        // The window reads its parameters by position: the entries, the mode as a number, then the
        // progress.
        auto* window = Open<Reward>("ui_win_pveChapterReward", {Variant::Shared(entries),
                                                                 Variant(static_cast<int32_t>(c.mode)), Variant(0.5f)});
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->rewardProps.size(), 3u);
        EXPECT_EQ(Text_(window->rewardProps[0]->passTitle), c.title);
        const int asked = server->Count("GetPassChapterReward");
        for (size_t i : {0u, 2u}) // not due, taken: no request
            window->rewardProps[i]->OnClick();
        EXPECT_EQ(server->Count("GetPassChapterReward"), asked);
        EXPECT_TRUE(window->rewardProps[2]->rewardedObj->activeSelf());
        EXPECT_TRUE(window->rewardProps[1]->canRewardObj->activeSelf());

        window->rewardProps[1]->OnClick();
        const auto* sent = Request<ZevPveChapterRewardReq>("GetPassChapterReward");
        ASSERT_NE(sent, nullptr);
        // The request carries the entry's own number and the mode, not the row index, so the
        // server can tell a chapter reward from a gate reward.
        EXPECT_EQ(sent->daguanId, c.daGuan + 1);
        EXPECT_EQ(sent->chapterRewardMode, static_cast<int32_t>(c.mode));
        auto reply = MakeRef<ZevGetPassChapterRewardResp>();
        reply->success = true;
        reply->rewardItems.Add(Item("item_a", 4));
        // Cleared right before the reply, so the single entry expected below comes from this
        // claim.
        received.clear();
        server->Reply<ZevGetPassChapterRewardResp>("GetPassChapterReward", reply);
        Settle();
        // The reply sets just success and the items. The status 2 is therefore written by the
        // client, and on the shared entry, so whoever else holds that entry sees it as taken too.
        EXPECT_EQ((*entries)[1]->status, 2);
        EXPECT_TRUE(window->rewardProps[1]->rewardedObj->activeSelf());
        EXPECT_FALSE(window->rewardProps[1]->canRewardObj->activeSelf());
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"item_a", 4}}));
        window->rewardProps[1]->OnClick(); // taken now
        // Exactly one request for both clicks: the second finds status 2 and sends nothing.
        EXPECT_EQ(server->Count("GetPassChapterReward"), asked + 1);

        EXPECT_TRUE(Reward::IsShowing());
        window->OnCloseBtnZevClick(Variant());
        EXPECT_TRUE(Reward::IsShowing()); // until the window manager has closed it
        // Closing takes effect while the engine runs on; after that neither the flag nor the
        // window may remain.
        Settle();
        EXPECT_FALSE(Reward::IsShowing());
        EXPECT_EQ(Window<Reward>("ui_win_pveChapterReward"), nullptr);
    }
}

TEST_F(PveMapRewardsTest, TwoEntriesBindTwoRowsAndTheLastOnesRewardIsTheBigOne)
{
    // Two entries for a window with three rows: the third row must be hidden rather than left with
    // stale content.
    auto entries = std::make_shared<List<Ref<ZevPveChapterRewardResp>>>(List<Ref<ZevPveChapterRewardResp>>::New());
    entries->Add(Entry(1, 1));
    entries->Add(Entry(2, 0));
    auto* window = Open<Reward>("ui_win_pveChapterReward", {Variant::Shared(entries), Variant(1), Variant(0.f)});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->rewardProps[0]->gameObject().activeSelf());
    EXPECT_TRUE(window->rewardProps[1]->gameObject().activeSelf());
    EXPECT_FALSE(window->rewardProps[2]->gameObject().activeSelf());
    ASSERT_TRUE(window->bigRewardProp);
    EXPECT_EQ(window->bigRewardProp->itemName.str(), "item_a");
    // Entry gives each item a count equal to its daGuan, so "x2" proves that the big cell shows
    // the second and last entry.
    EXPECT_EQ(Text_(window->bigRewardProp->labelCount), "x2");
}

TEST_F(PveMapRewardsTest, TheRewardCellShowsCountMarkAndStarsByTheItemsKind)
{
    // The loads report through callbacks while the engine runs, so the test counts them and waits
    // for both before it binds a cell.
    auto* atlases = &engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
    size_t loaded = 0;
    for (const char* name : {"atlas_general", "atlas_head"})
        atlases->LoadAtlas(Text(name), [&loaded](auto) { ++loaded; });
    ASSERT_TRUE(engine.RunUntil([&] { return loaded == 2; }, DefaultFrameBound));
    auto entries = std::make_shared<List<Ref<ZevPveChapterRewardResp>>>(List<Ref<ZevPveChapterRewardResp>>::New());
    entries->Add(Entry(1, 0));
    auto* window = Open<Reward>("ui_win_pveChapterReward", {Variant::Shared(entries), Variant(1), Variant(0.f)});
    ASSERT_NE(window, nullptr);
    // The window's big reward cell serves as the test object and is bound again for each case
    // below.
    ZevPayGiftItemRewardProp* cell = window->bigRewardProp.Get();
    ASSERT_NE(cell, nullptr);
    // The star row's master star loads once; every row after it is drawn at once.
    cell->ZevBindValue(Item("wujiang_zhaoyun", 1), true);
    // The general bound here has an initial star of 4 in the actor table, so four children mean
    // that the star row is complete.
    ASSERT_TRUE(engine.RunUntil([cell] { return cell->starRoot->transform().childCount() == 4; }, DefaultFrameBound));
    struct Case
    {
        const char* name;
        int32_t count;
        bool shown;
        const char* countText;
        bool marked;
        const char* mark;
        const char* frame; // "" when it depends on the item's quality
        size_t stars;
    };
    // A count of 0 or an empty name hides the cell. A count of 1 shows no number, larger ones read
    // "x5". The mark is visible for jiangling_, chip_ and soul_ items; for the others its sprite
    // name is set but the object stays off. Only the plain general gets stars, 3 from the actor
    // table, although two other names also end in guanyu.
    const Case cases[] = {
        {"item_a", 0, false, "", false, "", "", 0},
        {"", 3, false, "", false, "", "", 0},
        {"item_a", 5, true, "x5", false, "ui_com_jianghun1", "", 0},
        {"wujiang_guanyu", 1, true, "", false, "ui_com_jianghun1", "ui_com_touxiangnew1", 3},
        {"jiangling_guanyu", 2, true, "x2", true, "ui_com_jiangling01", "ui_com_touxiangnew15", 0},
        {"chip_horse_red", 6, true, "x6", true, "ui_com_jianghun1", "", 0},
        {"soul_wujiang_guanyu", 7, true, "x7", true, "ui_com_jianghun1", "ui_com_touxiangnew9", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name + std::string("/") + std::to_string(c.count));
        cell->ZevBindValue(Item(c.name, c.count), true);
        Settle();
        EXPECT_EQ(cell->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(cell->isNull, !c.shown);
        // A hidden cell is done here; its texts and sprites are not part of what a caller may rely
        // on.
        if (!c.shown)
            continue;
        EXPECT_EQ(cell->itemName.str(), c.name);
        EXPECT_EQ(Text_(cell->labelCount), c.countText);
        ASSERT_TRUE(cell->chipSprite);
        EXPECT_EQ(cell->chipSprite->gameObject().activeSelf(), c.marked);
        EXPECT_EQ(cell->chipSprite->spriteName, c.mark);
        if (*c.frame)
        {
            EXPECT_EQ(cell->spItemFrame->spriteName, c.frame);
        }
        // The one cell is bound again and again, so this also checks that the stars of the general
        // do not stay for the next item.
        EXPECT_EQ(cell->starRoot->transform().childCount(), static_cast<int32_t>(c.stars));
    }
}

TEST_F(PveMapRewardsTest, TheUnlockBubblePointsAtTheNextUnlockingStageFromItsDirection)
{
    struct Case
    {
        const char* name;
        const char* unlockKey; // the stage with the unlock text
        const char* direction;
        bool shown;
        Vector3 panel, arrow;
        float rotation;
    };
    // The frontier is 2-5, so stage 7 lies ahead and is hinted, stage 4 is passed and is not, and
    // stage 10 alone gives no bubble. Panel and arrow move together: in direction 2 the panel lies
    // at x 285 and its arrow at -104. A value other than 1, 2 or 3, such as 9, uses the fourth
    // placement.
    const Case cases[] = {
        {"direction 1", "PVE_02_07", "1", true, {102, 130, 0}, {0, -74, 0}, 90},
        {"direction 2", "PVE_02_07", "2", true, {285, 35, 0}, {-104, 0, 0}, 0},
        {"direction 3", "PVE_02_07", "3", true, {165, -92, 0}, {0, 74, 0}, -90},
        {"other direction", "PVE_02_07", "9", true, {-13, 35, 0}, {104, 0, 0}, 180},
        {"only stage 10", "PVE_02_10", "1", false, {}, {}, 0},
        {"a passed stage's", "PVE_02_04", "1", false, {}, {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The stage gets the unlock text, 3 of item_a, no second reward and the direction. This
        // must come before the map opens, which reads the cells for the bubble.
        LoadTables({{c.unlockKey, {"The hard chapters open", "item_a", "3", "", c.direction}}});
        MakeCampaign(2, 5, {});
        Map* map = OpenMap({Variant(2)});
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->nextRewardPanel);
        EXPECT_EQ(map->nextRewardPanel->activeSelf(), c.shown);
        if (c.shown)
        {
            EXPECT_EQ(Text_(map->nextUnlock), "The hard chapters open");
            EXPECT_EQ(map->nextRewardContent->transform().localPosition(), (Vector3{70, -7, 0}));
            EXPECT_EQ(map->nextRewardPanel->transform().localPosition(), c.panel);
            EXPECT_EQ(map->nextRewardArrow->transform().localPosition(), c.arrow);
            // The same rotation can be read back as another angle: -90 may return as 270. The
            // difference of 360 has a remainder of 0, so both forms pass.
            EXPECT_NEAR(std::remainder(map->nextRewardArrow->transform().localEulerAngles().z - c.rotation, 360.f), 0,
                        1e-3);
            EXPECT_TRUE(map->nextRewardProps[0]->gameObject().activeSelf());
            // The stage names one reward, so the second cell is switched off.
            EXPECT_FALSE(map->nextRewardProps[1]->gameObject().activeSelf());
        }
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
    // Off the frontier chapter nothing is hinted; nor past level number 158, wherever the frontier is.
    LoadTables({{"PVE_02_07", {"The hard chapters open", "item_a", "3", "", "1"}}});
    MakeCampaign(2, 5, {});
    // Chapter 1 lies behind the frontier, so the text on stage 7 of chapter 2 must not show here.
    Map* map = OpenMap({Variant(1)});
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->nextRewardPanel->activeSelf());
    controller->ReturnHome(Current(), nullptr);
    Settle();
    map = OpenMap({Variant(2)});
    ASSERT_NE(map, nullptr);
    for (const auto& [chapter, stage, shown] : {std::tuple{16, 9, true}, std::tuple{17, 0, false}})
    {
        facade->State().pveCache->currentDaGuanIndex = chapter; // the map keeps its own view's frontier, 2-5
        facade->State().pveCache->currentXiaoGuanIndex = stage;
        // Reloading the info is enough to apply the new level number; the map is not opened again.
        // At 16-9 the bubble still shows and at 17-0 it is gone, with the same table and the same
        // shown chapter.
        map->ZevLoadNextRewardInfo();
        EXPECT_EQ(map->nextRewardPanel->activeSelf(), shown) << facade->CurrentLevelId();
    }
}

/// An object with the containers of a row: sprites, labels and objects made as children, in the order given.
GameObject& MakeRow(Engine& engine, size_t sprites, size_t labels, size_t objects)
{
    // The props find their parts by index in these containers, so the row must be complete before
    // a prop is added and bound.
    GameObject& row = engine.CreateObject("row");
    auto& spriteList = row.AddComponent<UISpriteContainer>();
    auto& labelList = row.AddComponent<UILabelContainer>();
    auto& objectList = row.AddComponent<ObjectListContainer>();
    const auto child = [&](const std::string& name) -> GameObject&
    {
        GameObject& o = engine.CreateObject(name);
        // Each part becomes a child of the row, as in a packed template.
        o.transform().SetParent(&row.transform());
        return o;
    };
    for (size_t i = 0; i < sprites; ++i)
        spriteList.sprites.emplace_back(child("sprite" + std::to_string(i)).AddComponent<ui::Sprite>());
    for (size_t i = 0; i < labels; ++i)
        labelList.labels.emplace_back(child("label" + std::to_string(i)).AddComponent<ui::Label>());
    for (size_t i = 0; i < objects; ++i)
        objectList.pars.emplace_back(child("object" + std::to_string(i)));
    return row;
}

TEST_F(PveMapRewardsTest, APassRewardRowIsTakenBelowTheNextOneAndDueOnlyAtItOnceReached)
{
    struct Case
    {
        const char* name;
        int32_t difficulty, levelId, next, curLevelId;
        bool listed; // the next reward is in the rule record: not every one is taken
        bool taken, due;
    };
    // With the next reward at level 9, level 4 counts as taken and level 14 as still to come.
    // Level 9 itself is due at progress 9 but not at 8. When the record no longer lists it, it is
    // neither marked nor due, even at progress 20.
    const Case cases[] = {
        {"an earlier one", 0, 4, 9, 20, true, true, false},
        {"the next, reached", 0, 9, 9, 9, true, false, true},
        {"the next, not reached", 0, 9, 9, 8, true, false, false},
        {"a later one", 0, 14, 9, 20, true, false, false},
        {"every one taken", 0, 9, 9, 20, false, false, false},
        {"hard, the next, reached", 1, 9, 9, 20, true, false, true},
        {"hell, the next, reached", 2, 9, 9, 20, true, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each difficulty has its own next level. The two not under test are set to -1, so a row
        // that read the wrong one would not match level 9 and would fail.
        facade->SetZevNextPassRewardLevelId(c.difficulty == 0 ? c.next : -1);
        facade->SetZevNextHardPassRewardLevelId(c.difficulty == 1 ? c.next : -1);
        facade->SetZevNextHellPassRewardLevelId(c.difficulty == 2 ? c.next : -1);
        Rules().passRewards = List<Ref<ZevPassReward>>::New();
        if (c.listed)
        {
            auto next = MakeRef<ZevPassReward>();
            next->levelId = c.next;
            Rules().passRewards.Add(next);
        }
        // Two sprites, one label and four objects: the star row, detail panel, effect and taken
        // mark. The detail's reward cells are left out, so the row has to bind without them.
        GameObject& row = MakeRow(engine, 2, 1, 4);
        auto& prop = row.AddComponent<ZevPassRewardProp>();
        auto val = MakeRef<ZevPassReward>();
        val->levelId = c.levelId;
        Ref<ZevPassReward> clicked;
        prop.ZevBindValue(0, val, [&clicked](const Ref<ZevPassReward>& r) { clicked = r; }, c.difficulty,
                          c.curLevelId);
        EXPECT_EQ(prop.takenMark->activeSelf(), c.taken);
        EXPECT_EQ(prop.starRow->activeSelf(), c.difficulty == 0);
        EXPECT_EQ(prop.icon->spriteName, c.difficulty == 0 ? "ui_head_npc132" : "ui_item_box3");
        // The click is made on every row. Whether the action runs is up to the row itself, so for
        // a row that is not due the captured reference stays null.
        prop.DoClick();
        EXPECT_EQ(clicked, c.due ? val : nullptr);
    }
}

TEST_F(PveMapRewardsTest, AnItemWithADescriptionMarksSoulsAndChipsOnly)
{
    // Names starting with soul_ or chip_ get the mark. The plain general checks that the mark does
    // not come from the name wujiang_guanyu, which the soul's id also contains.
    for (const auto& [id, marked] : {std::pair{"soul_wujiang_guanyu", true}, std::pair{"chip_horse_red", true},
                                     std::pair{"wujiang_guanyu", false}, std::pair{"item_a", false}})
    {
        SCOPED_TRACE(id);
        GameObject& row = MakeRow(engine, 3, 1, 0);
        auto& prop = row.AddComponent<ZevPVERewardItemProp>();
        prop.ZevBindValue(Text(id), Text("first clear"));
        EXPECT_EQ(prop.soulMark->gameObject().activeSelf(), marked);
        // The description is shown exactly as passed, whatever kind of item the id names.
        EXPECT_EQ(prop.description->text(), "first clear");
    }
}
} // namespace
} // namespace zev::testing
