/*
 * Tests the skill show against a fake battle driver whose hooks record every accepted show request
 * as "id@grade". Most tests build the window by hand with Open, then drive it through its click
 * handlers and through broadcasts, and compare the recorded requests, labels and markers. One test
 * instead loads the packed template through the window controller. The tables, language text and
 * hooks from SetUp have to be in place before a window opens, since opening reads them.
 */
#include "battle/skills/soldier_parts.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "city/city_testing.h"
#include "core/msg_def.h"
#include "core/skill_show_hooks.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/showskill_zev_ui_manager.h"
#include "ui/template_containers.h"

#include <gtest/gtest.h>
#include <optional>

namespace zev
{
namespace
{
class SkillShowTest : public testing::CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        // One general with three skills. Every text carries its skill's number or a distinct
        // title, so a widget filled from the wrong skill or column shows up in a comparison.
        const auto tables = testing::MakeRoot({
            {"wujiangskill",
             {{"wuJiang", {"wujiang_a"}}, {"activeskill", {"a0"}}, {"autoskill1", {"a1"}}, {"autoskill2", {"a2"}}}},
            {"skill",
             {{"skillName", {"a0", "a1", "a2"}},
              {"title", {"Slash", "Guard", "Roar"}},
              {"desp1", {"d0", "d1", "d2"}},
              {"effect", {"e0", "e1", "e2"}}}},
        });
        testing::UseTableRoot(tables);
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                // The only text the tests need: "{0}" takes the shown grade, so the labels can be
                // compared as "Grade 2" and so on.
                const std::string_view text = "show_grade = Grade {0}\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        // The battle driver's preview, stood in: warrior data for wujiang_a only.
        SkillShowHooks::hasWarriorData = [](const Text& name) { return name == "wujiang_a"; };
        // Reads the fixture's maxGrade when called, so a test can change the field before Open. An
        // unknown general gets -1, distinct from 0 for a general without further grades.
        SkillShowHooks::getMaxGrade = [this](const Text& name) { return name == "wujiang_a" ? maxGrade : -1; };
        // Only accepted requests are recorded; one for another general returns false and leaves no
        // entry in shows.
        SkillShowHooks::showSkill = [this](const Text& name, int32_t id, int32_t grade)
        {
            if (name != "wujiang_a")
                return false;
            shows.push_back(std::to_string(id) + "@" + std::to_string(grade));
            return true;
        };
        SkillShowHooks::stopShowSkill = [this] { ++stops; };
    }
    void TearDown() override
    {
        Localization::SetLanguageSource({});
        testing::DropTables();
        CityTest::TearDown();
    }
    GameObject& Child(GameObject& parent, const std::string& name)
    {
        GameObject& child = engine.CreateObject(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }
    // Builds by hand the object tree the window expects and takes the window through its opening
    // calls. Returns with one frame run but without the level loaded, so tests can look at the
    // waiting state.
    showskillZevUIManager& Open(const char* general)
    {
        GameObject& object = engine.CreateObject("ui_win_showskill");
        auto& objects = object.AddComponent<ObjectListContainer>();
        // Six objects cover the three selection markers and the three detail panels; the six
        // sprites below are an icon and a frame per skill.
        for (int i = 0; i < 6; ++i)
            objects.pars.emplace_back(Child(object, "object" + std::to_string(i)));
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (int i = 0; i < 6; ++i)
            sprites.sprites.emplace_back(Child(object, "sprite").AddComponent<ui::Sprite>());
        auto& labels = object.AddComponent<UILabelContainer>();
        // Five labels for each of the three skills: name, effect, and the detail's name,
        // description and effect.
        for (int i = 0; i < 15; ++i)
            labels.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        // The grade caption is not among the container's labels; it sits two levels down, under
        // GradeBtn and back.
        GameObject& grade = Child(object, "GradeBtn");
        Child(Child(grade, "back"), "caption").AddComponent<ui::Label>();
        // Added last, so the containers and the grade button already exist when ZevInitOther runs.
        window = &object.AddComponent<showskillZevUIManager>();
        window->ZevInitOther();
        window->ZevDoActive();
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant(general));
        window->ZevDoInitShow(pars, [this] { ready = true; });
        engine.RunFrames(1);
        return *window;
    }
    /// The level has loaded: the window starts the battle through the payload's action.
    void LevelLoaded()
    {
        // Counts its runs, so a test can tell that the window started the battle exactly once.
        auto start = std::make_shared<std::function<void()>>([this] { ++battles; });
        MsgCenter::instance()->Broadcast(MsgDef::Notify_LevelLoaded,
                                         Variant(VariantList{Variant(), Variant::Shared(start)}));
        engine.RunFrames(1);
    }
    // One character per skill in the order active, first automatic, second automatic: "--x" means
    // only the last is marked. Needs a window made by Open.
    std::string Markers() const
    {
        std::string s;
        for (const auto& m : {window->activeSkillSelected, window->autoSkill1Selected, window->autoSkill2Selected})
            s += m->activeSelf() ? "x" : "-";
        return s;
    }

    showskillZevUIManager* window = nullptr;
    int32_t maxGrade = 3;
    bool ready = false;
    int battles = 0;
    int stops = 0;
    std::vector<std::string> shows;
};

TEST_F(SkillShowTest, TheWindowIsReadyOnlyOnceThePreviewLevelHasLoadedAndStartedItsBattle)
{
    showskillZevUIManager& w = Open("wujiang_a");
    // Opening asks for the active skill at the first grade before the level has loaded.
    EXPECT_EQ(shows, std::vector<std::string>{"0@0"});
    EXPECT_EQ(w.activeSkillName->text(), "Slash");
    EXPECT_EQ(w.autoSkill2DetailDesp->text(), "d2");
    EXPECT_EQ(Markers(), "x--");
    // Frames alone must not finish the opening; only the level message may, which is why ready is
    // checked again after five of them.
    engine.RunFrames(5);
    EXPECT_FALSE(ready);
    LevelLoaded();
    EXPECT_TRUE(w.loaded);
    EXPECT_EQ(battles, 1);
    EXPECT_TRUE(ready);
    w.ZevDeActive();
    EXPECT_EQ(stops, 1);
}

TEST_F(SkillShowTest, TheGradeButtonStepsThroughTheGradesAndBackToTheFirst)
{
    showskillZevUIManager& w = Open("wujiang_a");
    LevelLoaded();
    std::vector<std::string> labels;
    // With maxGrade 3 the four clicks move the grade 0 to 1, 2, 3 and back to 0, and each label
    // shows the grade plus one. shows holds five entries because opening made the first.
    for (int i = 0; i < 4; ++i)
    {
        w.OnGradeBtnZevClick(Variant());
        labels.push_back(w.gradeLabel->text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Grade 2", "Grade 3", "Grade 4", "Grade 1"}));
    EXPECT_EQ(shows, (std::vector<std::string>{"0@0", "0@1", "0@2", "0@3", "0@0"}));
    // A soldier's grade events move the grade too.
    MsgCenter::instance()->Broadcast(MsgDef::Notify_GradeUp, Variant(2));
    // Clearing carries no payload and returns to grade 0, so the last two requests are "0@2" from
    // the message before and "0@0" from this one.
    MsgCenter::instance()->Broadcast(MsgDef::Notify_GradeClear);
    EXPECT_EQ(shows.back(), "0@0");
    EXPECT_EQ(shows[shows.size() - 2], "0@2");
}

TEST_F(SkillShowTest, SelectingTheShownSkillAgainDoesNotRestartIt)
{
    showskillZevUIManager& w = Open("wujiang_a");
    LevelLoaded();
    w.OnGradeBtnZevClick(Variant());
    w.OnActiveSkillZevClick(Variant());
    // One request from opening and one from the grade click; clicking the active skill, already
    // shown, added none.
    EXPECT_EQ(shows.size(), 2u);
    w.OnAutoSkill2ZevClick(Variant());
    // The grade stays at 1 when the skill changes; only the id moves.
    EXPECT_EQ(shows.back(), "2@1");
    EXPECT_EQ(w.nowSkillId, 2);
    EXPECT_EQ(Markers(), "--x");
    w.OnAutoSkill2ZevClick(Variant());
    EXPECT_EQ(shows.size(), 3u);
    w.OnAutoSkill1ZevClick(Variant());
    EXPECT_EQ(shows.back(), "1@1");
    EXPECT_EQ(Markers(), "-x-");
}

// No level message is sent here: without warrior data there is no preview to wait for, so ready
// has to be set by Open alone.
TEST_F(SkillShowTest, AGeneralWithoutWarriorDataIsReadyAtOnceWithoutAGradeButton)
{
    showskillZevUIManager& w = Open("wujiang_b");
    EXPECT_TRUE(ready);
    EXPECT_EQ(w.maxGrade, -1);
    // Asserted rather than expected, because the next line dereferences the handle.
    ASSERT_TRUE(w.gradeBtn);
    EXPECT_FALSE(w.gradeBtn->activeSelf());
    EXPECT_TRUE(shows.empty());
}

TEST_F(SkillShowTest, NoGradesHideTheButtonAndTheCachesReleaseIsOffWhileActive)
{
    // Set before Open, since the button's visibility is decided while the window opens.
    maxGrade = 0;
    showskillZevUIManager& w = Open("wujiang_a");
    EXPECT_FALSE(w.gradeBtn->activeSelf());
    EXPECT_FALSE(cache->EnableGC());
    // Written directly, as the hidden button offers no step to it; a non-zero grade makes the
    // reset by ZevDoDisable visible.
    w.nowGrade = 2;
    w.ZevDoDisable();
    EXPECT_TRUE(cache->EnableGC());
    EXPECT_EQ(w.nowGrade, 0);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
// Goes through the controller instead of Open, so the fixture's window pointer stays null and the
// window is looked up by name. It checks that the real template fills the handles that Open
// otherwise supplies by hand.
TEST_F(SkillShowTest, ThePackedTemplateGivesEveryWidget)
{
    manager->LoadAssetMapping("ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n"
                              "ui_win_showskill,Sources/Product/UI/Windows/ui_win_showskill.prefab\r\n");
    redirect = Text("ui_win_showskill");
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant("wujiang_b")); // no warrior data: ready at once
    controller->ShowWindow(Current(), Text("ui_win_showskill"), pars, true, nullptr);
    ASSERT_TRUE(Settle());
    auto* w = Window<showskillZevUIManager>("ui_win_showskill");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(controller->currentWindow, "ui_win_showskill");
    for (const auto& o : {w->activeSkillSelected, w->autoSkill1Selected, w->autoSkill2Selected, w->activeSkillDetail,
                          w->autoSkill1Detail, w->autoSkill2Detail})
        EXPECT_TRUE(o);
    // The last declared sprite and label handles stand for their groups.
    EXPECT_TRUE(w->autoSkill2Frame);
    EXPECT_TRUE(w->autoSkill2DetailEffect);
    EXPECT_TRUE(w->gradeBtn);
    EXPECT_TRUE(w->gradeLabel);
    EXPECT_TRUE(w->hideTopWindow);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST_F(SkillShowTest, TheUnitsOfThePreviewAreCollectedOnlyWhileTheWindowIsActive)
{
    showskillZevUIManager& w = Open("wujiang_a");
    skills::BindUnitLifeHooks(); // the preview level's part: the units' skills and buffs
    Soldier& boss = binding::Add(engine.CreateObject("boss"));
    // Marks this unit as the boss; the other keeps its default flag.
    boss.flag = 1;
    Soldier& soldier = binding::Add(engine.CreateObject("soldier"));
    MsgCenter::instance()->Broadcast(MsgDef::Notify_SoldierCreate, Variant(Handle<Soldier>(boss)));
    MsgCenter::instance()->Broadcast(MsgDef::Notify_SoldierCreate, Variant(Handle<Soldier>(soldier)));
    // Asserted because the next check indexes the list; units are kept in order of creation.
    ASSERT_EQ(w.hudObj.size(), 2u);
    EXPECT_EQ(w.hudObj[0].Get(), &boss);
    // Hits on an ordinary unit change no bar; without a bar layer a boss's hit is dropped as well.
    MsgCenter::instance()->Broadcast(MsgDef::Notify_DecreaseBlood,
                                     Variant(VariantList{Variant(Handle<Soldier>(soldier)), Variant(0), Variant(-50)}));
    MsgCenter::instance()->Broadcast(MsgDef::Notify_DecreaseBlood,
                                     Variant(VariantList{Variant(Handle<Soldier>(boss)), Variant(0), Variant(-50)}));
    w.ZevDeActive();
    EXPECT_TRUE(w.hudObj.empty());
    // The same message that added a unit before must now change nothing, which shows that the
    // window stopped listening and did not merely empty its list.
    MsgCenter::instance()->Broadcast(MsgDef::Notify_SoldierCreate, Variant(Handle<Soldier>(soldier)));
    EXPECT_TRUE(w.hudObj.empty());
}
} // namespace
} // namespace zev
