/*
 * Drives the window's two rows of wise skills through a real engine and checks what they show. The
 * fixture supplies the skill table, the player's records and a window of six items; a test then
 * fills the rows from level data and broadcasts casts. Items 0 to 2 belong to the player's side
 * and 3 to 5 to the enemy's. Slides run on engine steps, so a test must advance time before it
 * reads a position.
 */
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/hud/battle_wiseskill_zev_ui_manager.h"
#include "battle/view/hud/hud_testing.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/wise_skills.h"
#include "ui/template_containers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Takes short names: "fire" here is expected back as "junshi_fire" in the manager's id lists.
Ref<WiseSkillInfo> Skills(std::vector<std::string> names)
{
    auto info = MakeRef<WiseSkillInfo>();
    for (const std::string& name : names)
    {
        auto skill = MakeRef<SkillData>();
        skill->name = Text(name);
        info->skill.Add(skill);
    }
    return info;
}

class WiseSkillRowsTest : public testing::LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        // The columns are parallel: the first cell of each belongs to junshi_fire, the second to
        // junshi_ice. A new skill needs one cell in all five.
        UseTables({{"WiseSkill",
                    {{"key", {"junshi_fire", "junshi_ice", "junshi_wind", "junshi_rock"}},
                     {"name", {"Fire", "Ice", "Wind", "Rock"}},
                     {"atlasName", {"", "", "", ""}},
                     {"icon", {"i_fire", "i_ice", "i_wind", "i_rock"}},
                     {"frameColor", {"2", "3", "4", "5"}}}}});
        facade = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        auto wise = MakeRef<ZevInitWiseSkillResp>();
        // Wind and rock are in the table but get no record here; the bad-payload test needs that
        // for its "no record of junshi_wind" warning.
        for (const char* id : {"junshi_fire", "junshi_ice"})
        {
            auto data = MakeRef<ZevWiseSkillData>();
            data->skillId = Text(id);
            wise->wiseSkillDatas.Add(data);
        }
        testing::SetPlayerField(*facade, &FacadePlayerFields::wiseSkillResp, wise);
    }

    /// A window whose second object list holds six items, each with icon, frame and name, at (0, 50·i).
    BattleWiseskillZevUIManager& Window(ZevBattleType type)
    {
        GameObject& window = engine.CreateObject("ui_win_battle");
        window.SetActive(false);
        // This list stays empty. The order of the two calls makes the filled one the second.
        window.AddComponent<ObjectListContainer>();
        auto& row = window.AddComponent<ObjectListContainer>();
        for (int i = 0; i < 6; ++i)
        {
            GameObject& item = engine.CreateObject("item" + std::to_string(i));
            item.transform().SetParent(&window.transform(), false);
            item.transform().SetLocalPosition({0, 50.0f * static_cast<float>(i), 0});
            for (const char* part : {"Sprite_icon", "Sprite_frame"})
            {
                GameObject& child = engine.CreateObject(part);
                child.transform().SetParent(&item.transform(), false);
                child.AddComponent<ui::Sprite>();
            }
            GameObject& label = engine.CreateObject("Label_skillName");
            label.transform().SetParent(&item.transform(), false);
            label.AddComponent<ui::Label>();
            row.pars.emplace_back(item);
            // Items are appended, so a test that opens a second window must clear the vector
            // first, or indexes 0 to 5 still mean the first window.
            items.push_back(&item);
        }
        auto& manager = window.AddComponent<BattleWiseskillZevUIManager>();
        manager.currentBattleType = type;
        window.SetActive(true);
        // The battle type is set before these calls because the rest positions depend on it: item
        // 0 rests at x 65 in Pvp but at (0, -40) against a LimitBoss.
        manager.ZevInitOther();
        manager.ZevDoActive();
        return manager;
    }

    Ref<LevelInfo> Level()
    {
        auto level = MakeRef<LevelInfo>();
        level->playerWiseSkill = Skills({"fire", "ice"});
        level->enemyWiseSkill = Skills({"wind"});
        return level;
    }

    void Cast(const std::string& name, bool mine)
    {
        bus->Broadcast(MsgDef::Notify_WiseSkill, Variant(VariantList{Variant(name), Variant(mine)}));
    }
    void Seconds(float s)
    {
        // A step of 1/64 s is exact in binary, so no rounding error builds up. Other lengths go to
        // the nearest step: 0.25 s is 16 steps, 0.3 s is 19 and 1.9 s is 122.
        for (int i = 0; i < static_cast<int>(std::lround(s * 64)); ++i)
            engine.Step(1.0f / 64);
    }
    ui::Sprite& Icon(int i)
    {
        return *items[i]->transform().Find("Sprite_icon")->gameObject().GetComponent<ui::Sprite>();
    }
    std::string Name(int i)
    {
        return items[i]->transform().Find("Label_skillName")->gameObject().GetComponent<ui::Label>()->text();
    }
    Vector3 At(int i) { return items[i]->transform().localPosition(); }

    ZevHttpWrapper* facade = nullptr;
    std::vector<GameObject*> items;
};
} // namespace

TEST_F(WiseSkillRowsTest, APvpLevelFillsBothRowsAndOtherBattlesOnlyTheOwnOne)
{
    BattleWiseskillZevUIManager& pvp = Window(ZevBattleType::Pvp);
    EXPECT_FLOAT_EQ(At(0).x, 65);
    EXPECT_FLOAT_EQ(At(3).x, -44);
    // Only x is set by the row; y is still 50 * 3 from the fixture.
    EXPECT_FLOAT_EQ(At(3).y, 150);
    pvp.ZevInitWiseskillData(*Level());
    EXPECT_EQ(pvp._myWiseskillIds, (std::vector<std::string>{"junshi_fire", "junshi_ice"}));
    EXPECT_EQ(pvp._enemyWiseskillIds, (std::vector<std::string>{"junshi_wind"}));
    // Two own skills use items 0 and 1, one enemy skill uses item 3, and the items left over in
    // each row are hidden.
    const bool shown[] = {true, true, false, true, false, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(items[i]->activeSelf(), shown[i]) << i;
    EXPECT_EQ(Name(0), "Fire");
    EXPECT_EQ(Name(3), "Wind");
    EXPECT_EQ(Icon(1).spriteName, "i_ice");

    items.clear();
    BattleWiseskillZevUIManager& pve = Window(ZevBattleType::Pve);
    pve.ZevInitWiseskillData(*Level());
    EXPECT_TRUE(pve._enemyWiseskillIds.empty());
    EXPECT_EQ(Name(1), "Ice");
    EXPECT_EQ(Name(3), ""); // the enemy row is left as it was
    EXPECT_TRUE(items[3]->activeSelf());

    items.clear();
    Window(ZevBattleType::LimitBoss);
    EXPECT_FLOAT_EQ(At(0).x, 0);
    EXPECT_FLOAT_EQ(At(0).y, -40);
}

TEST_F(WiseSkillRowsTest, ACastSlidesOutHoldsAndSlidesBackGreyOnFrameTime)
{
    BattleWiseskillZevUIManager& window = Window(ZevBattleType::Pve);
    window.ZevInitWiseskillData(*Level());
    Cast("ice", true);
    Seconds(0.25f);
    // Halfway from 65 to 140 is 102.5. At 75 units in 0.5 s one step moves about 2.34, so the
    // tolerance allows roughly one frame.
    EXPECT_NEAR(At(1).x, 102.5f, 2.5f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(At(1).x, 140);
    EXPECT_FLOAT_EQ(At(1).y, 50);
    // After this call 157 steps, about 2.45 s, have passed: just short of 0.5 s out plus 2 s of
    // hold.
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(At(1).x, 140); // held for 2 s
    EXPECT_EQ(Icon(1).color, ui::Color::White());
    Seconds(0.5f);
    EXPECT_LT(At(1).x, 140);
    // The total is now 202 steps, about 3.16 s, which is past the 3 s of slide, hold and return.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(At(1).x, 65);
    EXPECT_NEAR(Icon(1).color.r, 100.0f / 255, 1e-5f);
    EXPECT_FLOAT_EQ(At(0).x, 65); // the other item never moved
    EXPECT_EQ(window.RunningRoutineCount(), 0);
}

TEST_F(WiseSkillRowsTest, EachRowSlidesItsOwnWayByBattleType)
{
    BattleWiseskillZevUIManager& boss = Window(ZevBattleType::LimitBoss);
    boss.ZevInitWiseskillData(*Level());
    Cast("fire", true);
    // One second lies inside the hold, so the item is read at its far end.
    Seconds(1);
    // Here the slide runs along y, from -40 to -110, and x stays put.
    EXPECT_FLOAT_EQ(At(0).y, -110);
    EXPECT_FLOAT_EQ(At(0).x, 0);

    items.clear();
    BattleWiseskillZevUIManager& pvp = Window(ZevBattleType::Pvp);
    pvp.ZevInitWiseskillData(*Level());
    Cast("wind", false);
    Seconds(1);
    // The enemy row moves towards negative x, from -44 to -140.
    EXPECT_FLOAT_EQ(At(3).x, -140);
    EXPECT_FLOAT_EQ(At(3).y, 150);
}

TEST_F(WiseSkillRowsTest, AResetStopsEverySlideOfAnItemAndWhitensItAtRest)
{
    BattleWiseskillZevUIManager& window = Window(ZevBattleType::Pve);
    window.ZevInitWiseskillData(*Level());
    Cast("fire", true);
    Seconds(0.25f);
    // A second cast on an item that is still sliding adds a routine and does not replace the
    // first, hence the count of 2.
    Cast("fire", true);
    EXPECT_EQ(window.RunningRoutineCount(), 2);
    // About 3.16 s after the first cast that slide is over, while the second, begun 0.25 s later,
    // is still on its way back. The reset therefore catches the item in motion.
    Seconds(2.9f);
    window.ZevResetWiseskillInfo();
    EXPECT_EQ(window.RunningRoutineCount(), 0);
    EXPECT_FLOAT_EQ(At(0).x, 65);
    EXPECT_EQ(Icon(0).color, ui::Color::White());
    // More time must not move the item again, which shows that the routine was stopped and not
    // just its position corrected.
    Seconds(1);
    EXPECT_FLOAT_EQ(At(0).x, 65);
}

TEST_F(WiseSkillRowsTest, BadPayloadsUnknownIdsAndAFourthSkillOnlyLog)
{
    BattleWiseskillZevUIManager& window = Window(ZevBattleType::Pve);
    LogCapture log;
    // This overload takes full ids. The fourth finds no item; the third has no record, yet its
    // name is still shown.
    window.ZevInitWiseskillData(std::vector<std::string>{"junshi_fire", "junshi_ice", "junshi_wind", "junshi_rock"});
    EXPECT_TRUE(log.Contains(LogType::Warning, "strategist skill junshi_rock has no item left"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "reply has no record of junshi_wind"));
    EXPECT_EQ(Name(2), "Wind");

    bus->Broadcast(MsgDef::Notify_WiseSkill, Variant(VariantList{Variant("fire")}));
    EXPECT_TRUE(log.Contains(LogType::Error, "error params count,objs.Length = 1"));
    Cast("nope", true);
    EXPECT_TRUE(log.Contains(LogType::Error, "wrong wiseskillId : junshi_nope"));
    // Rock is in the table but was given no item, so it is refused just like an unknown name.
    Cast("rock", true);
    EXPECT_TRUE(log.Contains(LogType::Error, "wrong wiseskillId : junshi_rock"));
    Cast("fire", false); // not in the enemy's list
    // Zero covers all the casts above: the short list, both refused names and the wrong side.
    EXPECT_EQ(window.RunningRoutineCount(), 0);

    // The same cast would start a slide in an active window; after deactivation it must start
    // none.
    window.ZevDeActive();
    Cast("fire", true);
    EXPECT_EQ(window.RunningRoutineCount(), 0);
}
} // namespace zev
