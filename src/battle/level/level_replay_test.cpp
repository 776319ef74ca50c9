#include "battle/level/level_setup_fixture.h"
#include "engine/base/random.h"
#include "engine/transform.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace zev
{
namespace
{
class LevelReplayTest : public testing::LevelSetupTest
{
protected:
    /// What a set-up of the level file leaves behind, and the first draws of both battle generators.
    std::string Trace(const std::string& name)
    {
        level->Recycle();
        const Ref<LevelInfo> info = LevelBehaviour::LoadLevelFromPB(name);
        if (!info || !Run(info))
            return "no set-up";
        std::ostringstream out;
        out << LevelModeName(level->GameMode()) << " spec " << level->SpecId() << " road " << level->roadLength << "/"
            << level->RoadMaxX() << "/" << level->originYOffset << " zOffset " << level->zOffset << " sieges "
            << level->enemyCastleAttackerCnt << " flocks " << level->totalEnemyFlockCnt << " tiles "
            << (level->scene ? level->scene.Get()->transform().childCount() : -1);
        for (const auto* camp : {&level->playerData, &level->enemyData})
            for (const Ref<WarriorData>& wd : *camp)
                out << " " << wd->warriorName.str() << ":" << wd->data->totalLife << ":" << wd->mass << ":"
                    << wd->skill.Count();
        for (const auto& [key, pool] : level->inactive)
            out << " pool " << key << ":" << pool.size();
        out << " wise " << level->wisePlayer.size() << "/" << level->wiseEnemy.size();
        for (int32_t i = 0; i < 4; ++i)
            out << " " << level->Rand().Randf() << "/" << level->battleRandom().value();
        return out.str();
    }

    static std::vector<std::string> SampleLevels()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(ZEV_SAMPLE_LEVEL_DIR))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(LevelReplayTest, EverySampleLevelSetsUpTheSameWhateverRanBeforeIt)
{
    ServeLevelFiles();
    const std::vector<std::string> names = SampleLevels();
    ASSERT_GE(names.size(), 10u);
    std::map<std::string, std::string> first;
    for (const std::string& name : names)
        first[name] = Trace(name);
    Random::Global().InitState(987); // the UI's generator plays no part
    for (auto it = names.rbegin(); it != names.rend(); ++it)
    {
        (void)Random::Global().value();
        EXPECT_EQ(Trace(*it), first[*it]) << *it;
    }
    for (const auto& [name, trace] : first)
        EXPECT_NE(trace, "no set-up") << name;
    EXPECT_EQ(first["level_1_3"], first["spec3"]); // special level 3 is always its own file
    EXPECT_NE(first["level_1_1"], first["level_1_2"]);
}
} // namespace
} // namespace zev
