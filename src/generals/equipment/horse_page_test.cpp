/*
 * Checks what the horse page shows when it opens and how it moves between its states. Each test
 * opens the page for a general with a chosen horse, or none, and reads labels by their position in
 * the template, along with bars, sprites and active flags. The later tests set the page's
 * pending-refine fields by hand and check that leaving is held back by an alert until the pending
 * result is dealt with.
 */
#include "generals/equipment/horse_testing.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Label positions of the page template.
constexpr int NameL = 0, LevelL = 1, ExpL = 2, LifeL = 3, LifeAptL = 8, PhyAptL = 9, QualityL = 14, PosL = 17,
              DespL = 16, BigStarL = 33;

using HorsePageTest = HorseTest;

TEST_F(HorsePageTest, AGeneralWithoutAHorseShowsTheEmptyStateWithItsButtonsDisabled)
{
    // The overview is requested even though the general has no horse.
    Open(Rider(nullptr));
    EXPECT_EQ(Sent("initHorse"), 1);
    EXPECT_EQ(Label(NameL), "horse_None");
    EXPECT_EQ(Label(LifeL), "0");
    EXPECT_EQ(Label(LifeAptL), "");
    EXPECT_EQ(Label(QualityL), "");
    EXPECT_EQ(Label(LevelL), "");
    EXPECT_FALSE(Active(page->horseExpL ? Handle<GameObject>(page->horseExpL->gameObject()) : Handle<GameObject>()));
    EXPECT_EQ(BarValue(page->horseLifeAptitudeSlider), 0.f);
    for (const auto& button : {page->eatHorseBtn, page->consiceBtn, page->equipHorseBtn, page->changeHorseBtn})
        EXPECT_EQ(ButtonSprite(button), "ui_com_anniu2");
}

TEST_F(HorsePageTest, TheGeneralsHorseShowsItsNameFiguresAptitudesGradeAndTalents)
{
    auto horse = Horse("horse_red", 20);
    // The bonus of 5 must appear only in brackets beside the physical aptitude: the text reads
    // 900(+5), not 905.
    horse->talentAddPhyHurtAptitude = 5;
    auto talent = MakeRef<ZevHorseTalentInfo>();
    talent->talentId = 7;
    talent->attributeNum = Text("12");
    // Talents without this flag are left out of the description. The expected text is built from
    // cells of the talent's table row, with the 12 filled into one of them.
    talent->isGet = true;
    horse->horseTalent.Add(talent);
    Open(Rider(horse));
    EXPECT_NE(Label(NameL).find("Red Hare"), std::string::npos);
    EXPECT_EQ(Label(LevelL), "20");
    EXPECT_EQ(Label(ExpL), "30/120");
    // 30 of 120 experience is a quarter of the bar.
    EXPECT_FLOAT_EQ(BarValue(page->horseExpSlider), 0.25f);
    EXPECT_EQ(Label(LifeL), "100");
    EXPECT_EQ(Label(LifeAptL), "1000/2000"); // a bonus of 0 adds nothing
    EXPECT_EQ(Label(PhyAptL), "900(+5)/1800");
    EXPECT_FLOAT_EQ(BarValue(page->horseLifeAptitudeSlider), 0.5f);
    EXPECT_EQ(Label(QualityL), "B");
    EXPECT_EQ(Label(PosL), "front");
    EXPECT_EQ(Label(DespL), "Swift:Speed:+12;");
    EXPECT_FALSE(Active(page->talentUnOpen));
    EXPECT_EQ(ButtonSprite(page->eatHorseBtn), "ui_com_anniu1");
    EXPECT_EQ(ButtonSprite(page->consiceBtn), "ui_com_anniu1");
}

TEST_F(HorsePageTest, AHorseAtTheHighestLevelHidesItsExperienceAndFillsTheBar)
{
    Open(Rider(Horse("horse_red", 60)));
    EXPECT_FALSE(page->horseExpL->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(BarValue(page->horseExpSlider), 1.f);
    EXPECT_EQ(ButtonSprite(page->eatHorseBtn), "ui_com_anniu2");
}

TEST_F(HorsePageTest, BreakLevelNineShowsTheBigStarWithTen)
{
    // One more star is drawn than the break level, so level 9 means 10 stars, the first count that
    // uses the big star.
    Open(Rider(Horse("horse_red", 20, 9)));
    EXPECT_TRUE(Active(page->bigStarObj));
    EXPECT_FALSE(Active(page->horseStarRootObj));
    EXPECT_EQ(Label(BigStarL), "10");
    // Drawing level 8 over the same widgets has to undo the big star, so both objects must be set
    // on each call, not only the one being shown.
    page->ShowHorseBreakStar(page->horseStarRootObj, page->bigStarObj, page->bigStarLabel, 8);
    EXPECT_FALSE(Active(page->bigStarObj));
    EXPECT_TRUE(Active(page->horseStarRootObj));
}

TEST_F(HorsePageTest, ReopeningReusesTheOverviewUntilHorsesMoved)
{
    auto general = Rider(Horse("horse_red", 20));
    Open(general);
    Open(general);
    EXPECT_EQ(Sent("initHorse"), 1);
    // This flag belongs to the manager and not to the page, so it outlasts a closed page. Opening
    // must clear it, or each later opening would ask the server again.
    HorseZevUIManager::SetNeedUpdateHorse(true);
    Open(general);
    EXPECT_EQ(Sent("initHorse"), 2);
    EXPECT_FALSE(HorseZevUIManager::NeedUpdateHorse());
}

TEST_F(HorsePageTest, APendingRefineKeepsThePageOpenBehindTheSaveAlert)
{
    Open(Rider(Horse("horse_red", 20)));
    // The refine counts as pending through two fields, the refined horse and the flag; cancelling
    // below has to reset both.
    page->horseConciseDetail = Horse("horse_red", 20);
    page->isInHorseConcise = true;

    page->OnCloseBtnZevClick(Variant());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.back(), "tip/horse_saveTips");
    EXPECT_TRUE(page->gameObject().activeSelf());
    // The horse-head and refine buttons are held back like the close button. Each raises its own
    // alert, which makes three, and the state stays 0.
    page->OnhorseHeadBtnZevClick();
    EXPECT_EQ(page->curHorseStatus, 0);
    page->OnConicsesBtnZevClick();
    EXPECT_EQ(page->curHorseStatus, 0);
    EXPECT_EQ(alerts.size(), 3u);

    // Confirming only sends the save. No reply is delivered, so the refine is still pending and
    // the cancel handler of the same alert can then discard it.
    lastSure();
    EXPECT_EQ(Sent("saveConcise"), 1);
    lastCancel();
    EXPECT_FALSE(page->horseConciseDetail);
    EXPECT_FALSE(page->isInHorseConcise);
    page->OnCloseBtnZevClick(Variant());
    EXPECT_FALSE(page->gameObject().activeSelf());
}

TEST_F(HorsePageTest, APendingTalentRefreshHasItsOwnAlert)
{
    Open(Rider(Horse("horse_red", 20)));
    page->isInHorseTalentRefresh = true;
    page->OnCloseBtnZevClick(Variant());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.back(), "tip/horseTalent_saveTips");
    // The alert carries no confirm handler, so confirming saves nothing and the page stays open.
    EXPECT_FALSE(lastSure);
    EXPECT_TRUE(page->gameObject().activeSelf());
}

TEST_F(HorsePageTest, TheStatePanelsFollowTheState)
{
    Open(Rider(Horse("horse_red", 20)));
    EXPECT_TRUE(Active(page->CurHorsePanel));
    EXPECT_FALSE(Active(page->consicePanel));
    page->OnConicsesBtnZevClick();
    // State 3 is the refine state: it swaps the horse panel for the refine panel, with the money
    // cost shown and the horse cost hidden.
    EXPECT_EQ(page->curHorseStatus, 3);
    EXPECT_FALSE(Active(page->CurHorsePanel));
    EXPECT_TRUE(Active(page->consicePanel));
    EXPECT_TRUE(Active(page->horseSliderPanel));
    EXPECT_EQ(LabelText(page->conciseMoneyL), "cost 20");
    EXPECT_TRUE(Active(page->moneyConciseObj));
    EXPECT_FALSE(Active(page->horseConciseObj));
}
} // namespace
} // namespace zev::testing
