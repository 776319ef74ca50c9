/*
 * Tests the talent window against a scripted server. Open builds a bare window with the widget
 * counts that ZevInitOther expects and shows a general from Talented; Reply then answers the
 * level-up request. Texts appear as their keys, so the tests compare labels and toasts with key
 * names. The updates counter records how often the window called the opener's refresh.
 */
#include "city/city_hooks.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wu_jiang_talent_skill_zev_ui_manager.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class TalentWindowTest : public DetailTest
{
protected:
    // Sets the talent fields that the tests depend on; the cost of 300 is what the silver label is
    // checked against.
    Ref<ZevWuJiang> Talented(int32_t level, bool isMax = false)
    {
        auto general = General("wujiang_a", 50);
        general->factionSkill->factionSkillName = Text("talent_a");
        general->factionSkill->currentLevel = level;
        general->factionSkill->isMaxLevel = isMax;
        general->factionSkill->lvUpConsumeYinBi = 300;
        return general;
    }
    // The containers must be filled before ZevInitOther, which looks widgets up by index: 12
    // labels, 6 sprites, 5 objects and 1 button. A widget added to the window needs its count
    // raised here.
    WuJiangTalentSkillZevUIManager& Open(const Ref<ZevWuJiang>& general)
    {
        GameObject& object = engine.CreateObject(WuJiangTalentSkillZevUIManager::WindowName);
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 12; ++i)
            labels.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (int i = 0; i < 6; ++i)
            sprites.sprites.emplace_back(Child(object, "sprite").AddComponent<ui::Sprite>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        for (int i = 0; i < 5; ++i)
            objects.pars.emplace_back(Child(object, "object"));
        auto& clicks = object.AddComponent<OnClickContainer>();
        clicks.onClickWrappers.emplace_back(Child(object, "button").AddComponent<OnClickWrapper>());
        talent = &object.AddComponent<WuJiangTalentSkillZevUIManager>();
        talent->ZevInitOther();
        auto pars = List<Variant>::New();
        pars.Add(Variant::Shared(general));
        pars.Add(ActionPar([this] { ++updates; }));
        talent->ZevDoInitShow(pars, nullptr);
        // Painting directly makes the labels ready for the checks whether or not the asset
        // callback has already run.
        talent->LoadValue();
        return *talent;
    }
    // Answers with a separate copy in which only the talent level differs. The test's own general
    // therefore changes only if the code under test carries the reply over to it.
    void Reply(int32_t status, const Ref<ZevWuJiang>& general, int32_t newLevel)
    {
        auto reply = MakeRef<WuJiangTalentLevelUpResp>();
        reply->status = status;
        auto after = MakeRef<ZevWuJiang>();
        after->name = general->name;
        after->detail->CopyFrom(general->detail);
        after->factionSkill->CopyFrom(general->factionSkill);
        after->factionSkill->currentLevel = newLevel;
        reply->wuJiangDetails = List<Ref<ZevWuJiang>>::New();
        reply->wuJiangDetails.Add(after);
        server->Reply("levelUpFactionSkill", reply);
    }

    WuJiangTalentSkillZevUIManager* talent = nullptr;
    int updates = 0;
};

// Covers the step from 0 to 1, the only one that shows the activation toast.
TEST_F(TalentWindowTest, ActivatingATalentSaysSoShowsBothLevelsAndTurnsTheButtonIntoLevelUp)
{
    auto general = Talented(0);
    Open(general);
    EXPECT_EQ(talent->_btnLabel->text(), "wuJiangTS_btnLabel1");
    EXPECT_EQ(talent->_skillSilverCost->text(), "300");

    talent->OnLevelUpZevClick(Variant());
    ASSERT_EQ(Sent("levelUpFactionSkill"), 1);
    Reply(0, general, 1);

    EXPECT_EQ(general->factionSkill->currentLevel, 1);
    EXPECT_EQ(toasts, std::vector<std::string>{"wuJiangTS_activeSuccess"});
    EXPECT_EQ(talent->_levelupSuccessFromLevel->text(), "0");
    EXPECT_EQ(talent->_levelupSuccessToLevel->text(), "1");
    EXPECT_TRUE(talent->_levelUpSuccessObj->activeSelf());
    EXPECT_EQ(talent->_btnLabel->text(), "wuJiangTS_btnLabel2");
    EXPECT_FALSE(talent->_fightAddPanel->activeSelf()); // the fight stayed as it was
    EXPECT_EQ(updates, 1);
}

// The reply carries level 3 as well as status 3, so the test shows that the status alone decides:
// one toast, no success panel and no refresh.
TEST_F(TalentWindowTest, ARefusalShowsOnlyItsStatusText)
{
    auto general = Talented(2);
    Open(general);
    talent->OnLevelUpZevClick(Variant());
    Reply(3, general, 3);
    EXPECT_EQ(toasts, std::vector<std::string>{"wuJiangTS_LvUpStatus3"});
    EXPECT_FALSE(talent->_levelUpSuccessObj->activeSelf());
    EXPECT_EQ(updates, 0);
}

// The maximum is taken from the record's flag, not derived from the level number 5.
TEST_F(TalentWindowTest, AtItsMaximumTheTalentShowsNoLevelUp)
{
    Open(Talented(5, true));
    EXPECT_FALSE(talent->_levelUpObj->activeSelf());
    EXPECT_TRUE(talent->_maxLevelObj->activeSelf());
}

// No readable colour exists for level 4 here, so the fallback 0 is returned.
TEST_F(TalentWindowTest, AFrameTextThatDoesNotReadGivesTheWhiteFrame)
{
    EXPECT_EQ(WuJiangTalentSkillZevUIManager::FrameColour(4), 0);
}
} // namespace
} // namespace zev::testing
