/*
 * Extends the challenge fixture so that windows of both modes can open on known data. The
 * constructor only appends asset paths to the challenge part's mapping text; Start then creates
 * the atlas manager, installs the tables, wraps the window-name hook and overwrites the cached
 * chapters, and Stop drops the tables. All cached data is reached through the challenge facade's
 * state on every access, so a test that edits a chapter through the accessors edits the objects in
 * the cache itself. StageModesTest runs these steps in the required order around the base fixture.
 */
#pragma once

// Test-only (the hengsao and qunxiong window tests): the challenge fixture with this pack's templates, and the
// two modes' caches filled with two chapters of three stages each.

#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "modes/campaign/zev_drop_item.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_testing.h"
#include "protocol/messages/challenge.h"
#include "resources/atlas_manager.h"

#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
/// The two modes' templates, tables and caches beside the challenge part: built before it starts, Start after it,
/// Stop before it.
struct StageModesPart
{
    // Read twice: the constructor maps each name to a prefab path, and the window hook accepts the
    // same names. An asset from the HengSao folder therefore needs an entry here and nowhere else
    // in this part.
    static constexpr const char* Own[] = {"ui_win_hengsao",
                                          "ui_win_hengsaoxiaoguan",
                                          "ui_item_hengsao",
                                          "ui_win_hengsaoxiaoguandetail",
                                          "ui_win_hengsaobattleend",
                                          "ui_win_qunxiong",
                                          "ui_win_qunxiongxiaoguan",
                                          "ui_item_qunxiong",
                                          "ui_win_qunxiongxiaoguandetail",
                                          "atlas_hdlt"};

    explicit StageModesPart(ChallengePart& c) : challenge(c)
    {
        // A reference, so the lines below land in the challenge part's own text and add to what it
        // already holds.
        std::string& extraMapping = challenge.extraMapping;
        // Each name becomes one "name,path" line ending in CRLF, such as
        // "ui_win_qunxiong,Sources/Product/UI/HengSao/ui_win_qunxiong.prefab".
        for (const char* name : Own)
            extraMapping += std::string(name) + ",Sources/Product/UI/HengSao/" + name + ".prefab\r\n";
        // These templates lie in other folders, so they cannot go through the loop over Own; the
        // hook has to name these two separately as well.
        for (const char* name : {"ui_win_battleend_pvewujiangContent", "ui_win_battleend_itemContent"})
            extraMapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        extraMapping += "ui_item_smallstar,Sources/Product/UI/ItemDisplay/ui_item_smallstar.prefab\r\n"
                        "ui_item_star,Sources/Product/UI/ItemDisplay/ui_item_star.prefab\r\n";
    }

    // Dereferences the facade, both caches and their initPb without a check, so the challenge part
    // must have built them before this runs.
    void Start()
    {
        // BindStageIcon returns early while AtlasManager::instance() is null, so the manager has
        // to exist before a row is bound.
        challenge.engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        LoadTables();
        // The earlier hook is moved out and kept inside the new one, so names that this part does
        // not know still get the answer they got before.
        auto previous = std::move(UIController::checkWindowHook);
        UIController::checkWindowHook = [previous](const Text& name)
        {
            // Built once, on the first call. The lambda captures only the earlier hook and not the
            // part, so it holds no pointer to this object.
            static const std::set<std::string> own{std::begin(Own), std::end(Own)};
            if (own.contains(name.str()) || name == "ui_win_battleend_pvewujiangContent" ||
                name == "ui_win_battleend_itemContent")
                return name;
            return previous(name);
        };

        ZevHengSaoInitPB& h = *challenge.facade->State().hengsaoCache->initPb;
        // Fills the existing chapter objects in place: chapter 1 is open and chapter 2 is locked,
        // which gives tests one of each.
        FillHengSao(*h.changbanpo, 1, false);
        FillHengSao(*h.qixingguan, 2, true);
        auto& q = challenge.facade->State().qunxiongCache->initPb->daGuans;
        // `q` is a reference, so this assignment replaces the list in the cache and does not
        // merely rebind a local name.
        q = List<Ref<ZevQunXiongDaGuanAll>>::New();
        for (int32_t chapter : {1, 2})
            q.Add(QunXiongChapter(chapter, chapter == 2));
    }

    void Stop() { DropTables(); }

    /// The rows of the shipped "hengsao" and "qunxiong" tables that these windows read.
    static void LoadTables()
    {
        // The vectors are parallel columns: one index across all of them is one table row. The two
        // entries given here are the chapter rows, and the loop below appends the stage rows.
        std::vector<std::string> hKeys{"hengsao_1", "hengsao_2"}, hTitles{"长坂坡", "七星关"},
            hLocks{"未解锁", "未解锁"}, hDesps{"长坂坡一战，七进七出。", "七星关下，群敌环伺。"},
            hIcons{"hs_1", "hs_2"}, hOff{"hs_1_off", "hs_2_off"};
        std::vector<std::string> qKeys{"qunxiong_1", "qunxiong_2"}, qTitles{"群雄第1章", "群雄第2章"},
            qLocks{"未解锁", "未解锁"}, qDesp1{"群雄逐鹿", "群雄逐鹿"}, qDesp2{"虎牢关前", "官渡之战"},
            qDesps{"挑战群雄。", "再战群雄。"}, qIcons{"qx_1", "qx_2"}, qOff{"qx_1_off", "qx_2_off"};
        for (int32_t c : {1, 2})
            for (int32_t s : {1, 2, 3})
            {
                // Chapter 1 and stage 2 give "1_2", hence the keys "hengsao_1_2" and
                // "qunxiong_1_2". Two chapters of three stages add six rows to the first two, so
                // each column ends with eight entries. A new column needs a push in this loop too,
                // or its entries no longer line up with the ids.
                const std::string id = std::to_string(c) + "_" + std::to_string(s);
                hKeys.push_back("hengsao_" + id);
                hTitles.push_back("横扫" + std::to_string(c) + "-" + std::to_string(s));
                // BindStageRow puts the unlock level in place of {0}, so a stage for level 40
                // reads "40级解锁" while it is locked.
                hLocks.push_back("{0}级解锁");
                hDesps.push_back("横扫千军。");
                hIcons.push_back("hs_" + id);
                // Stage rows carry the same name in both icon columns; only the two chapter rows
                // have a separate "_off" icon.
                hOff.push_back("hs_" + id);
                qKeys.push_back("qunxiong_" + id);
                qTitles.push_back("群雄" + std::to_string(c) + "-" + std::to_string(s));
                qLocks.push_back("{0}级解锁");
                // The two description columns are read by the chapter panel only. Stage rows still
                // push an empty text to keep the columns equally long.
                qDesp1.push_back("");
                qDesp2.push_back("");
                qDesps.push_back("");
                qIcons.push_back("qx_" + id);
                qOff.push_back("qx_" + id);
            }
        auto root = MakeRoot({
            {"hengsao",
             {{"id", hKeys},
              {"title", hTitles},
              {"titlelock", hLocks},
              {"desp", hDesps},
              {"icon", hIcons},
              {"disableicon", hOff}}},
            {"qunxiong",
             {{"id", qKeys},
              {"title", qTitles},
              {"titlelock", qLocks},
              {"daguandesp1", qDesp1},
              {"daguandesp2", qDesp2},
              {"desp", qDesps},
              {"icon", qIcons},
              {"disableicon", qOff}}},
        });
        UseTableRoot(root);
    }

    /// Stages unlocked at levels 1, 35 (the player's) and 40, dropping A and a "[" id each.
    static void FillHengSao(ZevHengSaoDaGuanAll& all, int32_t chapter, bool locked)
    {
        all.info->id = chapter;
        all.info->islocked = locked;
        all.info->leaveCount = 2;
        all.info->totalCount = 5;
        // Fresh lists replace the old ones here and for the stages below, so filling a chapter
        // again does not pile up entries. The formation object itself is kept and must already
        // exist.
        all.info->formation->wuJiangs = List<Text>::New();
        for (const char* name : {"wujiang_a", "wujiang_b", "wujiang_c"})
            all.info->formation->wuJiangs.Add(Text(name));
        all.info->formation->wiseSkillIds = List<Text>::New();
        all.info->formation->wiseSkillIds.Add(Text("ws_1"));
        all.info->formation->bossID = Text("boss_of_chapter");
        all.xiaoguans = List<Ref<ZevHengSaoXiaoGuanInfo>>::New();
        // A row is locked when the player's level is below its entry. At level 35 the first two
        // stages are open, since 35 < 35 is false, and the third is locked, since 35 < 40.
        const int32_t levels[] = {1, 35, 40};
        for (int32_t s = 1; s <= 3; ++s)
        {
            auto stage = MakeRef<ZevHengSaoXiaoGuanInfo>();
            stage->daguanId = chapter;
            stage->id = s;
            stage->unlockLevel = levels[s - 1];
            // Only the first stage allows a sweep, so the second is open but cannot be swept.
            stage->canSaoDang = s == 1;
            stage->dropItems.Add(Text("item_a"));
            // The bracketed id differs per stage while "item_a" repeats. Over the three stages the
            // hengsao summary thus has four ids, item_a and [box1] to [box3], and the qunxiong one
            // has two, item_a and the common material.
            stage->dropItems.Add(Text("[box" + std::to_string(s) + "]"));
            all.xiaoguans.Add(stage);
        }
    }

    static Ref<ZevQunXiongDaGuanAll> QunXiongChapter(int32_t chapter, bool locked)
    {
        // Builds a new chapter on each call and leaves the cache alone; Start adds the results to
        // the cached list, and a test can add further ones in the same way.
        auto all = MakeRef<ZevQunXiongDaGuanAll>();
        all->info->id = chapter;
        all->info->islocked = locked;
        all->info->leaveCount = 2;
        all->info->totalCount = 5;
        all->info->formation = MakeRef<ZevFormation>();
        for (const char* name : {"wujiang_a", "wujiang_b", "wujiang_c"})
            all->info->formation->wuJiangs.Add(Text(name));
        all->info->formation->bossID = Text("boss_of_chapter");
        const int32_t levels[] = {1, 35, 40};
        for (int32_t s = 1; s <= 3; ++s)
        {
            auto stage = MakeRef<ZevQunXiongXiaoGuanInfo>();
            stage->daguanId = chapter;
            stage->id = s;
            stage->unlockLevel = levels[s - 1];
            // No stage starts below one star, so the row's text for an open stage without stars
            // shows only after a test lowers this value.
            stage->star = 4 - s; // 3, 2, 1
            stage->dropItems.Add(Text("item_a"));
            stage->dropItems.Add(Text("[box" + std::to_string(s) + "]"));
            all->xiaoguans.Add(stage);
        }
        return all;
    }

    // Returns the cached object itself, looked up anew on each call, so changes made through it
    // stay in the cache.
    ZevHengSaoDaGuanAll& ChangBanPo() const { return *challenge.facade->State().hengsaoCache->initPb->changbanpo; }
    ZevHengSaoDaGuanAll& QiXingGuan() const { return *challenge.facade->State().hengsaoCache->initPb->qixingguan; }
    List<Ref<ZevQunXiongDaGuanAll>>& QunXiong() const
    {
        return challenge.facade->State().qunxiongCache->initPb->daGuans;
    }

    /// The battle cover up, its fade run and the windows settled.
    void RunCover()
    {
        challenge.windows.Settle();
        // Runs two frames more than fadeFrame, so the fade has passed its last frame before the
        // windows are settled again.
        challenge.engine.RunFrames(ZevBattleLoading::fadeFrame + 2);
        challenge.windows.Settle();
    }

    // Not owned: the challenge part must outlive this one.
    ChallengePart& challenge;
};

/// The challenge and stage-mode parts on the city fixture, under the names the hengsao and qunxiong tests use.
class StageModesTest : public ChallengeTest
{
protected:
    void SetUp() override
    {
        // The base goes first because Start writes into the caches that it sets up.
        ChallengeTest::SetUp();
        stageModes.Start();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the tables are dropped while the challenge part is still up.
        stageModes.Stop();
        ChallengeTest::TearDown();
    }

    static Ref<ZevQunXiongDaGuanAll> QunXiongChapter(int32_t chapter, bool locked)
    {
        return StageModesPart::QunXiongChapter(chapter, locked);
    }
    ZevHengSaoDaGuanAll& ChangBanPo() const { return stageModes.ChangBanPo(); }
    ZevHengSaoDaGuanAll& QiXingGuan() const { return stageModes.QiXingGuan(); }
    List<Ref<ZevQunXiongDaGuanAll>>& QunXiong() const { return stageModes.QunXiong(); }
    void RunCover() { stageModes.RunCover(); }
    /// The ids the drop list shows, empty padding cells left out.
    static std::vector<std::string> DropsOf(const Handle<ZevDropItemList>& list)
    {
        // A dead list handle gives an empty result. Otherwise a row counts when it has a
        // ZevDropItem, is active and holds a non-empty id, and the ids come out in row order.
        std::vector<std::string> out;
        if (list)
            for (const Handle<GameObject>& row : list->ZevItems())
                if (auto* item = row->GetComponent<ZevDropItem>();
                    item && row->activeSelf() && !item->ZevValue().view().empty())
                    out.push_back(item->ZevValue().str());
        return out;
    }

    // `challenge` belongs to the base class and is therefore constructed before this member. The
    // mapping lines are added during construction of the fixture, ahead of SetUp.
    StageModesPart stageModes{challenge};
};
} // namespace zev::testing
