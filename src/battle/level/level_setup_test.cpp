/*
 * Checks the level set-up from the entry calls to the announcement: what a good level leaves in
 * the driver, the scene and the switches, and what a bad text, a missing file or a server error
 * leads to instead. Where a level should load, the engine runs until the loaded message has been
 * collected. Several cases then read the level object they handed in, because the set-up patches
 * that same object. After a finished set-up a case has to call Recycle before the next one, or the
 * driver ignores it.
 */
#include "api/level_start_hooks.h"
#include "battle/level/level_setup_testing.h"
#include "battle/stage/i_water.h"
#include "boot/audit_hooks.h"
#include "core/crypto/base64.h"
#include "core/global_delegate.h"
#include "core/type_binders.h"
#include "engine/base/log.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "protocol/alert_hooks.h"
#include "protocol/codec.h"
#include "resources/battle_loading_hooks.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::Skill;
using LevelEntryTest = testing::LevelSetupTest;

// The loading bar is recorded through its hook, so the order of the reports can be checked as well
// as the final state.
TEST_F(LevelEntryTest, ALocalLevelLoadsAfterTheLoadingLeadInAndAnnouncesItself)
{
    std::vector<float> bar;
    BattleLoadingHooks::onBattleLoading = [&bar](float p) { bar.push_back(p); };
    auto info = Level(LevelMode::PVE, "plain");
    // Below 1, so the set-up puts ENDLESS_ROAD in its place.
    info->map->roadLength = 0;
    ASSERT_TRUE(Run(info));
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.front(), 0);
    // 0.19 lies just under the expected value, so the search passes over the smaller steps of the
    // lead-in and stops at 0.2.
    EXPECT_FLOAT_EQ(*std::find_if(bar.begin(), bar.end(), [](float p) { return p > 0.19f; }), 0.2f);
    EXPECT_TRUE(level->leveling);
    EXPECT_EQ(level->GameMode(), LevelMode::PVE);
    EXPECT_EQ(level->roadLength, LevelBehaviour::ENDLESS_ROAD);
    EXPECT_EQ(level->RoadMaxX(), 6);
    EXPECT_EQ(level->originYOffset, 10);
    EXPECT_EQ(level->assets.levelGroupName, "FightResources");
    ASSERT_EQ(loaded.size(), 1u);
    const VariantList& payload = loaded[0].AsList();
    ASSERT_EQ(payload.size(), 3u);
    EXPECT_TRUE(payload[0].AsList().empty()); // the troop groups place the units
    EXPECT_EQ(payload[2].AsShared<LevelInfo>(), info);
    (*payload[1].AsShared<std::function<void()>>())();
    // Calling the function from the payload must reach StartBattle of this level.
    EXPECT_EQ(level->startRequests, 1);
}

// Both are handed over before a frame runs. The first raises leveling and the second finds it
// raised, so the mode stays PVE.
TEST_F(LevelEntryTest, TwoResponsesSetUpOneLevel)
{
    level->LevelResponse(Text(), Level(LevelMode::PVE, "plain"));
    level->LevelResponse(Text(), Level(LevelMode::PVP, "plain"));
    ASSERT_TRUE(engine.RunUntil([&] { return !loaded.empty(); }, 60));
    // Five more frames give a second announcement time to show up before the count is taken.
    engine.RunFrames(5);
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(level->GameMode(), LevelMode::PVE);
    level->Recycle();
    EXPECT_FALSE(level->leveling);
    EXPECT_FALSE(level->scene);
    ASSERT_TRUE(Run(Level(LevelMode::PVP, "plain"))); // recycled: the next one sets up
    EXPECT_EQ(level->GameMode(), LevelMode::PVP);
}

TEST_F(LevelEntryTest, ScriptTextThatIsNoLevelSetsNothingUpAndTellsThePlayer)
{
    TypeBinders::Bind("LevelBehaviour", *level);
    // Binding the driver has to install the hook that scripts call.
    ASSERT_TRUE(LevelStartHooks::LuaStartLevel);
    std::vector<std::vector<std::string>> shown;
    std::function<void()> ok;
    AlertHooks::showWarning =
        [&](const Text& title, const Text& content, const Text& sure, std::function<void()> onSure, bool)
    {
        shown.push_back({title.str(), content.str(), sure.str()});
        ok = std::move(onSure);
    };
    int32_t home = 0;
    GlobalDelegate::returnHome = [&home] { ++home; };
    struct Unbind // the hooks hold this test's locals
    {
        // A failed ASSERT returns from the test early; the destructor clears the hooks then too.
        ~Unbind()
        {
            AlertHooks::showWarning = {};
            GlobalDelegate::returnHome = {};
        }
    } unbind;
    const std::vector<uint8_t> junk{0xFF, 0x01, 0x02};
    // Two ways to fail: text that cannot be decoded, and proper Base64 whose bytes do not parse as
    // a level.
    for (const std::string& pb : {std::string("not base64 !"), Base64Encode(junk)})
    {
        SCOPED_TRACE(pb);
        // Emptied for each round, or the second could pass on what the first left behind.
        shown.clear();
        ok = nullptr;
        LogCapture log;
        LevelStartHooks::LuaStartLevel({1, 2, 3}, pb);
        engine.RunFrames(10);
        EXPECT_TRUE(loaded.empty());
        EXPECT_FALSE(level->leveling);
        EXPECT_TRUE(log.Contains(LogType::Error, "level text is not"));
        // Said as an unreadable reply is, and its button leaves the loading screen for home.
        EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"错误", "服务器错误 811", "确定"}}));
        ASSERT_TRUE(ok);
        // The counter runs on over both rounds, so the check is on the difference.
        const int32_t before = home;
        ok();
        EXPECT_EQ(home, before + 1);
    }
    EXPECT_TRUE(level->GetLevelInfo("not base64 !").error().message.starts_with("level text is not Base64"));
    shown.clear();
    // The bytes of the script call are kept although its level text was refused.
    EXPECT_EQ(level->info.AsBytes(), (Bytes{1, 2, 3}));
    const std::vector<uint8_t> bytes = Serialize(*Level(LevelMode::PVE_DEF, "plain"));
    LevelStartHooks::LuaStartLevel({9}, Base64Encode(bytes));
    ASSERT_TRUE(engine.RunUntil([&] { return !loaded.empty(); }, 60));
    EXPECT_EQ(level->GameMode(), LevelMode::PVE_DEF);
    EXPECT_TRUE(shown.empty());
}

TEST_F(LevelEntryTest, SpecialLevelsAboveOneComeFromTheirLocalFile)
{
    ServeLevelFiles();
    struct Case
    {
        int32_t specId;
        bool setUp;
        const char* map;
    };
    // 0 and 1 play the level that was sent, 3 replaces it with the local file, whose map is
    // village, and 7 has no file, so nothing is set up.
    const Case cases[] = {{0, true, "plain"}, {1, true, "plain"}, {3, true, "village"}, {7, false, ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.specId);
        // The flag is still raised after a case that loaded, and would block the next one.
        level->Recycle();
        loaded.clear();
        LogCapture log;
        auto info = Level(LevelMode::PVE, "plain");
        info->specId = c.specId;
        level->LevelResponse(Text(), info);
        // For 7 the wait runs through its 30 frames and returns false.
        EXPECT_EQ(engine.RunUntil([&] { return !loaded.empty(); }, 30), c.setUp);
        EXPECT_EQ(level->leveling, c.setUp);
        if (!c.setUp)
        {
            EXPECT_TRUE(log.Contains(LogType::Error, "从spec7读取Pb失败"));
            continue;
        }
        EXPECT_EQ(level->SpecId(), c.specId);
        EXPECT_EQ(loaded[0].AsList()[2].AsShared<LevelInfo>()->map->name.str(), c.map);
    }
}

TEST_F(LevelEntryTest, AServerErrorShowsTheDialogAndGoesHomeOnOk)
{
    std::vector<std::string> shown;
    std::function<void()> ok;
    AlertHooks::showWarning =
        [&](const Text& title, const Text& content, const Text& sure, std::function<void()> onSure, bool)
    {
        shown = {title.str(), content.str(), sure.str()};
        ok = std::move(onSure);
    };
    int32_t home = 0;
    GlobalDelegate::returnHome = [&home] { ++home; };
    // A non-empty error text wins over the level that comes with it, even though that level is
    // valid.
    level->LevelResponse(Text("951"), Level(LevelMode::PVE, "plain"));
    engine.RunFrames(3);
    EXPECT_EQ(shown, (std::vector<std::string>{"错误", "服务器错误 951", "确定"}));
    EXPECT_FALSE(level->leveling);
    EXPECT_TRUE(loaded.empty());
    ASSERT_TRUE(ok);
    ok();
    EXPECT_EQ(home, 1);
}

TEST_F(LevelEntryTest, TheSetUpListsTheLevelsAssetsInOrder)
{
    auto info = Level(LevelMode::PVE, "plain");
    info->playerWarrior[0]->hasRightHandWeapon = true;
    info->playerWarrior[0]->rightHandWeapon->weaponName = Text("equip_blade");
    info->playerWiseSkill->skill.Add(Skill("wise", {1, 34}, {}));
    std::vector<std::string> names;
    std::optional<LevelScene::SceneInfo> sceneInfo;
    // No set-up runs here, so specId, which DoLevelResponse would copy from the level, is written
    // by hand.
    level->specId = 4;
    level->assets.PrepareLevelAssets(*info, names, sceneInfo);
    ASSERT_TRUE(sceneInfo);
    EXPECT_EQ(sceneInfo->lmFullName, (std::vector<std::string>{"lm_plain_1"}));
    // Buffs 1 and 34 recur across the slash, cut and wise skills, yet each effect is listed once.
    // Buff 0 has an empty effect name and adds nothing.
    const std::vector<std::string> expected = {
        "scene_plain",     "lm_plain_1",   "fx_amb_plain",                  // the scene
        "mod_job1_guanyu", "act_slash",    "fx_slash",     "mod_wep_blade", // the general
        "mod_job2_bandit", "act_cut",                                       // the enemy
        "fx_buff_def",     "fx_buff_stun",                                  // buff effects, each once
        "sh_aim",          "sh_banyuan",   "sh_juxing",    "sh_sanxing90",  "sh_yuan", "sh_zhixian", // the fixed ones
        "job10_bow1"};                                                                               // special level 4
    EXPECT_EQ(names, expected);
}

// Values already set stay, such as the DEF_FACTOR of 7, while a DODGE_FACTOR of 0 becomes 400 and
// a totalLife of 0 takes the life of 500.
TEST_F(LevelEntryTest, PatchingFillsOnlyZeros)
{
    WarriorData melee;
    melee.data->life = 500;
    melee.data->DEF_FACTOR = 7;
    LevelScene::PatchData(melee);
    EXPECT_EQ(melee.mass, 70);
    EXPECT_EQ(melee.data->totalLife, 500);
    EXPECT_EQ(melee.data->DEF_FACTOR, 7);
    EXPECT_EQ(melee.data->DODGE_FACTOR, 400);
    EXPECT_EQ(melee.data->CRIT_FACTOR, 1.0f / 1500.0f);
    EXPECT_EQ(melee.data->qiDamFactor, 1.3333334f);
    EXPECT_EQ(melee.data->maxCountryFactor, 10000);
    WarriorData ranged;
    // A rangeSpeed1 above zero changes the default of qiDamFactor: 2 here, 4/3 for the warrior
    // without it.
    ranged.rangeSpeed1 = 0.5f;
    ranged.mass = 40;
    ranged.data->life = 500;
    ranged.data->totalLife = 900;
    LevelScene::PatchData(ranged);
    EXPECT_EQ(ranged.mass, 40);
    EXPECT_EQ(ranged.data->totalLife, 900);
    EXPECT_EQ(ranged.data->qiDamFactor, 2);
}

TEST_F(LevelEntryTest, ReviewModeTakesTheConfiguredSceneOfPlainCampaignLevels)
{
    ResourceManager& resources = engine.CreateObject("ResourceManager").AddComponent<ResourceManager>();
    (*resources.LoadConfig())["auditpvescene"] = Variant("road");
    AuditHooks::showAuditWindow = [] { return true; };
    auto campaign = Level(LevelMode::PVE, "plain");
    ASSERT_TRUE(Run(campaign));
    EXPECT_EQ(campaign->map->name.str(), "road");
    level->Recycle();
    // PVP is not mode 1, so the map that was sent stays although the hook still answers true.
    auto arena = Level(LevelMode::PVP, "plain");
    ASSERT_TRUE(Run(arena));
    EXPECT_EQ(arena->map->name.str(), "plain");
    level->Recycle();
    // Without the key there is no scene to swap in, and a campaign level keeps its own map.
    resources.LoadConfig()->erase("auditpvescene");
    (*resources.LoadConfig())["other"] = Variant(1);
    auto unchanged = Level(LevelMode::PVE, "plain");
    ASSERT_TRUE(Run(unchanged));
    EXPECT_EQ(unchanged->map->name.str(), "plain");
}

TEST_F(LevelEntryTest, ASingleSceneIsBatchedLitAndGetsReflectiveWater)
{
    QualitySettings::SetQualityLevel(1);
    ASSERT_TRUE(Run(Level(LevelMode::PVE, "plain")));
    GameObject* root = level->scene.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, "scene_plain");
    ASSERT_EQ(root->transform().childCount(), 1);
    Transform& tile = *root->transform().GetChild(0);
    EXPECT_NE(tile.Find("fx_amb_plain"), nullptr);
    // Of the two plain renderers, the one under combine is batched and the one outside it is not.
    EXPECT_TRUE(tile.Find("combine/rock")->gameObject().GetComponent<Renderer>()->isStaticBatched());
    EXPECT_FALSE(tile.Find("loose")->gameObject().GetComponent<Renderer>()->isStaticBatched());
    EXPECT_EQ(tile.Find("water")->gameObject().GetComponent<IWater>()->mode, IWater::WaterMode::Reflective);
    EXPECT_TRUE(RenderSwitches::LightmapOn());
    // The table row of scene_plain fills one of its two lightmap columns.
    EXPECT_EQ(LightmapSettings::lightmaps().size(), 1u);
    EXPECT_FALSE(RenderSwitches::ShowMode());
}

TEST_F(LevelEntryTest, WithLightmapsOffNothingIsListedAndTheLightmapsAreCleared)
{
    // The graphicMatrix row for level 0 has hasLightmap 0, so the two lightmaps of scene_road stay
    // out of the names.
    QualityManager::ReloadQualityVars(0);
    std::vector<std::string> names;
    const auto info = level->assets.PrepareResOfScene(*Level(LevelMode::PVE, "road"), names);
    EXPECT_EQ(names, (std::vector<std::string>{"scene_road"}));
    EXPECT_TRUE(info.lmFullName.empty());
    ASSERT_TRUE(Run(Level(LevelMode::PVE, "plain")));
    EXPECT_FALSE(RenderSwitches::LightmapOn());
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());
}

TEST_F(LevelEntryTest, TheEndlessRoadIsTwoTilesFortyApart)
{
    ASSERT_TRUE(Run(Level(LevelMode::PVE_ALLWAYSATTACK, "road")));
    GameObject* root = level->scene.Get();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->transform().childCount(), 2);
    EXPECT_EQ(root->transform().GetChild(0)->position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(root->transform().GetChild(1)->position(), (Vector3{0, 0, 40}));
    EXPECT_EQ(root->transform().GetChild(1)->localScale(), Vector3::one());
    // Two tiles at a spacing of 40 give 80.
    EXPECT_EQ(level->zOffset, 80);
    EXPECT_EQ(LightmapSettings::lightmaps().size(), 2u);
}

TEST_F(LevelEntryTest, TheWorldBossLevelIsPatchedWhateverTheServerSent)
{
    auto info = Level(LevelMode::PVE_WORLDBOSS, "plain");
    // The patch moves the first player flock and skips that step when there is none, so the level
    // needs one here.
    info->playerFlockData.Add(MakeRef<FlockData>());
    auto enemyFlock = MakeRef<FlockData>();
    // Both start at 0 so that the patched 3 and 1 can be told from what was sent.
    enemyFlock->typeId = 0;
    enemyFlock->fightMode = 0;
    info->enemyFlockData.Add(enemyFlock);
    ASSERT_TRUE(Run(info));
    EXPECT_EQ(info->map->roadWidth, 12);
    EXPECT_EQ(info->playerFlockData[0]->posY, -10);
    EXPECT_EQ(enemyFlock->typeId, 3);
    EXPECT_EQ(enemyFlock->fightMode, 1);
    // Index 0 is the cut skill that Level gave the enemy; the opening skill is added behind it.
    const Ref<SkillData>& opening = info->enemyWarrior[0]->skill[1];
    EXPECT_EQ(opening->name.str(), "4");
    EXPECT_EQ(opening->triggerType, 5);
    EXPECT_EQ(std::vector<int32_t>(opening->enbuffs.begin(), opening->enbuffs.end()),
              (std::vector<int32_t>{1, 40, -49408, -1000}));
    // The warrior on the player's side keeps its one skill: the patch adds the opening to enemies
    // only.
    EXPECT_EQ(info->playerWarrior[0]->skill.Count(), 1u);
}

TEST_F(LevelEntryTest, EachSetUpSeedsBothBattleGeneratorsFromTheLevel)
{
    // Sets up a level with the seed and takes the first draw of both generators. The Recycle at
    // its start is what allows repeated calls.
    auto firstDraws = [this](int32_t seed)
    {
        level->Recycle();
        EXPECT_TRUE(Run(Level(LevelMode::PVE, "plain", seed)));
        Random::Global().InitState(seed + 12345); // the UI's draws must not matter
        return std::pair<float, float>{level->Rand().Randf(), level->battleRandom().value()};
    };
    const auto a = firstDraws(20161);
    const auto again = firstDraws(20161);
    EXPECT_EQ(a, again);
    // 0 and -1 are ordinary seeds: each must lead to draws of its own.
    const auto zero = firstDraws(0);
    const auto minusOne = firstDraws(-1);
    EXPECT_NE(a.first, zero.first);
    EXPECT_NE(zero.first, minusOne.first);
    EXPECT_NE(a.second, zero.second);
    EXPECT_NE(zero.second, minusOne.second);
    // A generator seeded directly with -1 must give the same first draw as the one in the level.
    LocalUtils::AdditionalMath::XSRandom widened(-1);
    EXPECT_EQ(minusOne.first, widened.Randf()); // the seed keeps its sign
}
} // namespace
} // namespace zev
