/*
 * Fixture and tests for horseconciseZevUIManager, run on a window object assembled in code.
 * OpenWindow builds the child objects and containers, initialises the manager and shows it with a
 * parameter list whose last entry is a callback recording into started and windowAtStart. The
 * tests then call the click methods or set widget values and read back labels, fields, LocalPrefs
 * and the recorded values. Tests that close the window call OpenAbove first, because OpenWindow
 * hands its manager to the controller only while "ui_win_a" is current.
 */
#include "engine/ui/box_collider.h"
#include "engine/ui/input.h"
#include "engine/ui/toggle.h"
#include "gamedata/prefs/local_prefs.h"
#include "generals/equipment/horse_testing.h"
#include "generals/equipment/horseconcise_zev_ui_manager.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class HorseConciseWindowTest : public HorseTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first; the keys are then deleted so that targets stored by one
        // test do not become the starting values of the next.
        HorseTest::SetUp();
        for (const char* key : horseconciseZevUIManager::PrefKeys)
            LocalPrefs::DeleteKey(key);
    }
    // Adds the containers before the manager, since ZevInitOther runs on a finished object. Each
    // call creates another object and repoints window, so a test may open twice and then sees only
    // the later window.
    horseconciseZevUIManager& OpenWindow(Ref<ZevHorseDetailPB> horse)
    {
        GameObject& object = engine.CreateObject(horseconciseZevUIManager::WindowName);
        auto& objects = object.AddComponent<ObjectListContainer>();
        // The order in pars is positional: five toggle holders at 0 to 4, four groups at 5 to 8
        // and the stretch object at 9. Inserting a child in between shifts the ones after it.
        for (int i = 0; i < 5; ++i)
        {
            GameObject& holder = Child(object, "toggle");
            holder.AddComponent<ui::Toggle>();
            objects.pars.emplace_back(holder);
        }
        for (int i = 0; i < 4; ++i)
        {
            GameObject& group = Child(object, "group");
            Child(group, "fold");
            // Both touch areas start disabled, so a test can tell which of them the window itself
            // switches on.
            Child(group, "minus").AddComponent<ui::BoxCollider>().SetEnabled(false);
            Child(group, "plus").AddComponent<ui::BoxCollider>().SetEnabled(false);
            objects.pars.emplace_back(group);
        }
        objects.pars.emplace_back(Child(object, "stretch"));
        auto& sliders = object.AddComponent<UISliderContainer>();
        for (int i = 0; i < 4; ++i)
            sliders.sliders.emplace_back(Child(object, "slider").AddComponent<ui::Slider>());
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 5; ++i)
            labels.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        object.AddComponent<UIInputContainer>().inputs.emplace_back(Child(object, "count").AddComponent<ui::Input>());
        auto& clicks = object.AddComponent<OnClickContainer>();
        for (int i = 0; i < 3; ++i)
            clicks.onClickWrappers.emplace_back(Child(object, "click").AddComponent<OnClickWrapper>());
        window = &object.AddComponent<horseconciseZevUIManager>();
        window->ZevInitOther();
        auto pars = List<Variant>::New();
        // The parameters are positional too: an empty variant, the rider with the horse, the
        // overview and the start action.
        pars.Add(Variant());
        pars.Add(Variant::Shared(Rider(horse)));
        pars.Add(Variant::Shared(Overview()));
        pars.Add(Variant::Shared(std::make_shared<horseconciseZevUIManager::StartAction>(
            [this](const List<Variant>& values)
            {
                // Clearing first means started holds the values of the latest call only, and an
                // empty started means that no values were handed over.
                started.clear();
                windowAtStart = controller->currentWindow.str();
                for (const auto& v : values)
                    started.push_back(v.ToString());
            })));
        window->ZevDoInitShow(pars, nullptr);
        if (controller->Windows.size() > 0 && controller->currentWindow == "ui_win_a")
            controller->uiManager = Handle<UIManager>(*window); // as if the manager had opened it
        return *window;
    }
    /// A window of the manager above home, so that a return has somewhere to go.
    void OpenAbove()
    {
        // The redirect is needed only for this one opening and is emptied again once the window is
        // current. A failed ASSERT leaves this helper but not the test that called it.
        redirect = Text("ui_win_a");
        controller->ShowWindow(Current(), Text("ui_win_a"), {}, false, nullptr);
        ASSERT_TRUE(engine.RunUntil([this] { return controller->currentWindow == "ui_win_a"; }, DefaultFrameBound));
        redirect = Text();
    }
    ui::Input& Count() { return *window->countInput.Get(); }

    horseconciseZevUIManager* window = nullptr;
    std::vector<std::string> started;
    std::string windowAtStart;
};

TEST_F(HorseConciseWindowTest, FirstUseStartsAtZeroAndStoredTargetsLoadUnclamped)
{
    OpenWindow(Horse("horse_red", 20));
    // With the stored keys deleted, all four targets begin at 0; the label shows the target over
    // the maximum, 2000 for this horse.
    EXPECT_EQ(window->quality, (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(LabelText(window->counts[0]), "0/2000");
    EXPECT_EQ(LabelText(window->awakeLabel), "horseconcise_awake1");
    EXPECT_TRUE(window->autoawakeToggle->gameObject().activeSelf());

    LocalPrefs::SetInt("critquality", 1500); // stored for a horse with a larger maximum
    auto awake = Horse("horse_red", 20);
    awake->isAwake = true;
    OpenWindow(awake);
    EXPECT_EQ(window->quality[3], 1500);
    EXPECT_EQ(LabelText(window->awakeLabel), "horseconcise_awake2");
    EXPECT_FALSE(window->autoawakeToggle->gameObject().activeSelf());
    // The stored 1500 already lies above this horse's maximum, so plus leaves it alone, while
    // minus takes off one step to 1499 instead of dropping to the maximum.
    window->OnAddZevClick(3);
    EXPECT_EQ(window->quality[3], 1500);
    window->OnReduceZevClick(3);
    EXPECT_EQ(window->quality[3], 1499);
}

TEST_F(HorseConciseWindowTest, SlidersAndButtonsSetTargetsWithinTheMaximum)
{
    OpenWindow(Horse("horse_red", 20));
    // Half of the maximum of 2000 gives 1000, and a target above zero switches the label to its
    // coloured form.
    window->sliders[0]->SetValue(0.5f);
    EXPECT_EQ(window->quality[0], 1000);
    EXPECT_EQ(LabelText(window->counts[0]), "[ffdf7f]1000[e2c9b7]/2000[-]");
    window->OnAddZevClick(0);
    EXPECT_EQ(window->quality[0], 1001);
    // A button moves the slider as well: 1001 of 2000 is 0.5005, compared with a tolerance because
    // of float rounding.
    EXPECT_NEAR(window->sliders[0]->value(), 1001.f / 2000.f, 1e-6);
    // Minus at a target of 0 stays at 0 and does not go negative.
    window->OnReduceZevClick(1);
    EXPECT_EQ(window->quality[1], 0);
}

TEST_F(HorseConciseWindowTest, AMaximumOfZeroRestsItsSliderAtZero)
{
    auto horse = Horse("horse_red", 20);
    // A maximum of 0 leaves no fraction to compute for the slider, so it must rest at 0, while the
    // stored target of 40 is kept as loaded.
    horse->magHurtMaxAptitude = 0;
    LocalPrefs::SetInt("magquality", 40);
    OpenWindow(horse);
    EXPECT_EQ(window->sliders[2]->value(), 0.f);
    EXPECT_EQ(window->quality[2], 40);
}

TEST_F(HorseConciseWindowTest, TheCountStaysWithinZeroAndAThousand)
{
    OpenWindow(Horse("horse_red", 20));
    // Typed text beside the text shown afterwards: 5000 is cut to 1000 and -3 raised to 0, but
    // empty text stays empty, so a player can clear the field before typing.
    const std::pair<const char*, const char*> cases[] = {
        {"5000", "1000"}, {"-3", "0"}, {"0", "0"}, {"", ""}, {"250", "250"}};
    for (const auto& [typed, shown] : cases)
    {
        Count().SetValue(typed);
        EXPECT_EQ(Count().value(), shown) << typed;
    }
}

TEST_F(HorseConciseWindowTest, SelectionAndAutoAwakenFlipTheirMarks)
{
    OpenWindow(Horse("horse_red", 20));
    for (const auto& g : window->groups)
    {
        // The boxes come in child order, minus before plus; the fold child carries none.
        const auto boxes = g->GetComponentsInChildren<ui::BoxCollider>(true);
        EXPECT_FALSE(boxes[0]->enabled()); // the first touch area stays as the template has it
        EXPECT_TRUE(boxes[1]->enabled());
        EXPECT_FALSE(g->transform().GetChild(0)->gameObject().activeSelf());
    }
    window->OnSelectBtnZevClick(1);
    EXPECT_TRUE(window->isHope[1]);
    EXPECT_TRUE(window->toggles[1]->value());
    window->OnautoawakeselectBtnZevClick();
    EXPECT_TRUE(window->isAutoAwake);
    EXPECT_TRUE(window->autoawakeToggle->value());
}

TEST_F(HorseConciseWindowTest, ClosingStoresTheTargetsAndStartsNothing)
{
    OpenAbove();
    OpenWindow(Horse("horse_red", 20));
    // One step on the first target gives the 1 that is expected under "lifequality" after closing.
    window->OnAddZevClick(0);
    window->OncloseBtnZevClick();
    ASSERT_TRUE(engine.RunUntil([this] { return controller->currentWindow == "ui_win_home"; }, DefaultFrameBound));
    EXPECT_EQ(LocalPrefs::GetInt("lifequality", -1), 1);
    EXPECT_TRUE(started.empty());
}

TEST_F(HorseConciseWindowTest, ConfirmingHandsTheSixValuesBackAfterTheWindowClosed)
{
    OpenAbove();
    OpenWindow(Horse("horse_red", 20));
    window->OnAddZevClick(2);
    window->OnautoawakeselectBtnZevClick();
    Count().SetValue("x");
    window->OnsureBtnZevClick();
    // Confirming stores the targets at once but only raises the alert; the start action waits
    // until lastSure answers it.
    ASSERT_EQ(alerts.back(), "tip/horseconcise_hint");
    EXPECT_EQ(LocalPrefs::GetInt("magquality", -1), 1);
    EXPECT_TRUE(started.empty());
    lastSure();
    ASSERT_TRUE(engine.RunUntil([this] { return !started.empty(); }, DefaultFrameBound));
    // The values are the count, the four targets in order and the auto-awaken flag, so the single
    // step on target 2 appears at index 3.
    EXPECT_EQ(windowAtStart, "ui_win_home"); // the window had gone
    // An unreadable count is 0: the page then sends nothing.
    EXPECT_EQ(started, (std::vector<std::string>{"0", "0", "0", "1", "0", "true"}));
}
} // namespace
} // namespace zev::testing
