// The starts of the hengsao and qunxiong battles and the modes' part of the main data, against the stored stages.

#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/modes/stage_mode_handlers.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/main_data.h"

#include <filesystem>
#include <string>

namespace zev::devserver
{
namespace
{
// Runs the stage handlers against the "res/levels" folder, a relative path, so the tests depend on
// the working directory. The static builders fill one request each, and a chapter and stage count
// from 1.
class StageModeStartsTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        RegisterStageModeHandlers(table, std::filesystem::path("res") / "levels");
    }
    static ZevStartHengSaoReq HengSao(int32_t chapter, int32_t stage)
    {
        ZevStartHengSaoReq req;
        req.daGuanId = chapter;
        req.xiaoGuanId = stage;
        return req;
    }
    static ZevStartQunXiongReq QunXiong(int32_t chapter, int32_t stage)
    {
        ZevStartQunXiongReq req;
        req.daGuanId = chapter;
        req.xiaoGuanId = stage;
        return req;
    }
    static ZevHengSaoEndPB HengSaoEnd(int32_t chapter, int32_t stage, int32_t kills)
    {
        ZevHengSaoEndPB req;
        req.daguanID = chapter;
        req.xiaoguanID = stage;
        req.killCount = kills;
        return req;
    }
    // Reads zone and state afresh from the database, so it sees what earlier requests stored and
    // not what a reply claimed. Zone and state are dereferenced unchecked: the fixture must have
    // given the signed-in player both. The check is an EXPECT because an ASSERT cannot stand in a
    // function that returns a value.
    ZevMainPBRespExt MainData()
    {
        PlayerStore players(*database);
        const auto zone = players.CurrentZone(*session.accountId);
        const auto state = players.Load(*session.accountId, *zone);
        ZevMainPBRespExt ext;
        EXPECT_TRUE(AddStageModeMainData(*database, *session.accountId, *zone, *state, ext));
        return ext;
    }
};
} // namespace

TEST_F(StageModeStartsTest, StartsRefuseLockedStagesAndChaptersAndSpentAttempts)
{
    // On a fresh player the first stage of the first chapter is open in both modes, which is the
    // base the refusals below are measured against.
    EXPECT_EQ(Ask<LevelInfo>("startHengSao", HengSao(1, 1)).map->name, "road") << "the endless level";
    EXPECT_FALSE(Ask<LevelInfo>("startQunXiong", QunXiong(1, 1)).map->name.IsNullOrEmpty());
    // The sweep mode has two chapters, the heroes four: a chapter past them is no stage.
    const struct
    {
        const char* name;
        int32_t hengSaoChapter, qunXiongChapter, stage, code;
    } refusals[] = {
        {"the stage before not fought", 1, 1, 2, 929},
        {"the chapter before not passed", 2, 2, 1, 929},
        {"a later chapter, the one before it not passed", 2, 4, 1, 929},
        {"no such chapter", 3, 5, 1, 915},
        {"no such stage", 1, 1, 4, 915},
    };
    for (const auto& r : refusals)
    {
        // Both expectations run once per row on the same lines, so the row's name is what tells a
        // failing case apart. 929 stands for a stage that exists but is locked, 915 for one that
        // does not exist.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Refused("startHengSao", HengSao(r.hengSaoChapter, r.stage)), r.code);
        EXPECT_EQ(Refused("startQunXiong", QunXiong(r.qunXiongChapter, r.stage)), r.code);
    }
    // The last stage also waits for level 30.
    Ask<ZevHengSaoBattleEndResp>("HengSaoBattleEnd", HengSaoEnd(1, 1, 3));
    // With stages 1 and 2 both fought, the order of stages no longer holds stage 3 back, so the
    // refusal below comes from the player's level.
    Ask<ZevHengSaoBattleEndResp>("HengSaoBattleEnd", HengSaoEnd(1, 2, 3));
    EXPECT_EQ(Refused("startHengSao", HengSao(1, 3)), 929);
    // Nothing but the level changes here, and the request refused just before is now answered.
    Store([](PlayerState& s) { s.level = 30; });
    Ask<LevelInfo>("startHengSao", HengSao(1, 3));
    // Three fights spent of five: two starts more, then the ends run the day out.
    for (int i = 0; i < 3; ++i)
        Ask<ZevHengSaoBattleEndResp>("HengSaoBattleEnd", HengSaoEnd(1, 1, 1));
    // Two battle ends came earlier and three more in the loop, which makes the day's five. Stage 1
    // is open, so the code is 930 and not the 929 of a lock.
    EXPECT_EQ(Refused("startHengSao", HengSao(1, 1)), 930);
}

TEST_F(StageModeStartsTest, TheMainDataCarriesTheStoredChaptersWithLocksLevelsAndDrops)
{
    // One ended battle is enough to tell used from unused values below: stage 1 fought, stage 2
    // not, and one attempt gone in one mode alone.
    Ask<ZevHengSaoBattleEndResp>("HengSaoBattleEnd", HengSaoEnd(1, 1, 4));
    const ZevMainPBRespExt ext = MainData();
    ASSERT_TRUE(ext.hengSaoInitPb);
    const auto& changbanpo = *ext.hengSaoInitPb->changbanpo;
    EXPECT_EQ(changbanpo.info->id, 1);
    EXPECT_FALSE(changbanpo.info->islocked);
    // Five attempts less the one battle end; that the kill count sent was also 4 is chance.
    EXPECT_EQ(changbanpo.info->leaveCount, 4);
    EXPECT_EQ(changbanpo.info->totalCount, 5);
    EXPECT_EQ(changbanpo.info->formation->wuJiangs.Count(), 3u) << "the player's generals";
    ASSERT_EQ(changbanpo.xiaoguans.Count(), 3u);
    EXPECT_TRUE(changbanpo.xiaoguans[0]->canSaoDang);
    // Stage 2 is open by now but has not been fought, and a sweep needs a fight of the stage
    // itself.
    EXPECT_FALSE(changbanpo.xiaoguans[1]->canSaoDang);
    EXPECT_EQ(changbanpo.xiaoguans[2]->unlockLevel, 30);
    bool bracket = false;
    for (const Text& id : changbanpo.xiaoguans[0]->dropItems)
        bracket = bracket || id.view().find('[') != std::string_view::npos;
    EXPECT_TRUE(bracket);
    // Chapter 2 waits for the last stage of chapter 1, and only the first has been fought.
    EXPECT_TRUE(ext.hengSaoInitPb->qixingguan->info->islocked);
    EXPECT_EQ(ext.hengSaoInitPb->qixingguan->info->id, 2);

    ASSERT_TRUE(ext.qunxiong);
    ASSERT_EQ(ext.qunxiong->daGuans.Count(), 4u) << "one chapter for each of the window's four panels";
    for (int32_t chapter = 1; chapter <= 4; ++chapter)
    {
        // Chapters count from 1 and the list from 0, so chapter 4 is read at index 3.
        const auto& info = *ext.qunxiong->daGuans[static_cast<std::size_t>(chapter - 1)]->info;
        EXPECT_EQ(info.id, chapter);
        EXPECT_EQ(info.islocked, chapter > 1) << "chapter " << chapter << " opens once the one before is passed";
        EXPECT_EQ(ext.qunxiong->daGuans[static_cast<std::size_t>(chapter - 1)]->xiaoguans.Count(), 3u);
    }
    // The hengsao battle above took nothing from this mode: each counts its own attempts.
    EXPECT_EQ(ext.qunxiong->daGuans[0]->info->leaveCount, 5);
    EXPECT_EQ(ext.qunxiong->daGuans[0]->xiaoguans[0]->star, 0);
}
} // namespace zev::devserver
