/*
 * Tests the alert dialog on the real "alertview" template, from the public show methods and the
 * hooks down to widget state. The fixture loads the template and its atlas and takes the view from
 * the created object; a test then shows dialogs, clicks through the wrappers and reads labels,
 * positions, layers and the two static flags. Several tests show one dialog after another on the
 * same view, which also checks that a show undoes what the one before it left behind.
 */
#include "core/layer_manager.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "protocol/alert_hooks.h"
#include "resources/item_display_testing.h"
#include "ui/popups/popup_watch.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/popups/zev_float_view.h"
#include "ui/ui_event.h"

#include <string>
#include <string_view>
#include <vector>

namespace zev
{
namespace
{
// Gives a test one live view whose main handles have been checked, so the test bodies can
// dereference them directly.
class ZevAlertViewTest : public testing::ItemDisplayTest
{
protected:
    // Order matters: the asset must be cached before an object can be created from it, and caching
    // reports through a callback, so the engine runs frames until that has fired or the frame
    // bound is reached.
    void SetUp() override
    {
        ItemDisplayTest::SetUp();
        bool cached = false;
        cache->CacheAssets(true, "first", nullptr, [&] { cached = true; }, {"alertview"});
        ASSERT_TRUE(engine.RunUntil([&] { return cached; }, testing::DefaultFrameBound));
        GameObject* object = cache->CreateObject("alertview");
        ASSERT_NE(object, nullptr);
        alert = object->GetComponent<ZevAlertView>();
        ASSERT_NE(alert, nullptr);
        ASSERT_TRUE(alert->window && alert->quitWindow && alert->sureBtn && alert->cancelBtn && alert->closeBtn);
        // The purchase dialog's default atlas.
        ASSERT_TRUE(LoadAtlases({"atlas_general"}));
    }

    /// Clicks a wrapper; time passes first, past its double-click guard.
    void Click(const Handle<OnClickWrapper>& wrapper)
    {
        StepFrames(4);
        wrapper->OnClick();
    }

    // Looks at the whole parent chain, so a part that is itself on but sits in a hidden window
    // counts as not shown. A null handle counts as not shown too.
    static bool Shown(const Handle<GameObject>& object) { return object && object->activeInHierarchy(); }
    static bool Shown(const Handle<OnClickWrapper>& button)
    {
        return button && button->gameObject().activeInHierarchy();
    }
    static float X(const Handle<OnClickWrapper>& button) { return button->transform().localPosition().x; }

    // Borrowed from the created object, not owned by the fixture.
    ZevAlertView* alert = nullptr;
};

// Covers the text told for each kind of popup: title with content, content alone when the title is
// empty, the price added for a purchase, fixed words for the quit question, and a toast.
TEST_F(ZevAlertViewTest, EveryAlertShownAndEveryToastIsToldToTheWatchOnce)
{
    GameObject& toastObject = engine.CreateObject("floatView");
    ZevFloatView& toast = toastObject.AddComponent<ZevFloatView>();
    std::vector<std::string> told;
    // The closure refers to the local list, so it has to be taken out of the static watch before
    // the test returns.
    PopupWatch::shown = [&told](PopupWatch::Kind kind, std::string_view text)
    { told.push_back((kind == PopupWatch::Kind::Toast ? "toast " : "alert ") + std::string(text)); };
    alert->ZevShowAlertView(Text("Title"), Text("Not enough gold"), Text("No"), {}, Text("Yes"), {});
    alert->ZevShowWarning(Text(""), Text("Reach level 20"), Text("OK"), {});
    alert->ZevShowBuyCountAlertView(Text("Buy"), Text("Buy 10 stamina?"), 50, Text("No"), {}, Text("Yes"), {});
    alert->ShowQuit({});
    toast.ZevShow(Text("Full"));
    PopupWatch::shown = nullptr;
    toast.ZevShow(Text("nobody watches")); // an empty watch tells nobody
    EXPECT_EQ(told, (std::vector<std::string>{"alert Title: Not enough gold", "alert Reach level 20",
                                              "alert Buy: Buy 10 stamina? (costs 50)", "alert the quit question",
                                              "toast Full"}));
}

// One view goes through the four layouts in turn, so a button hidden by one case must come back in
// the next: "confirm only" hides cancel, and "cancel only" needs it again.
TEST_F(ZevAlertViewTest, ButtonsAreLaidOutByTheSidesInUse)
{
    struct Case
    {
        const char* name;
        const char* cancel;
        bool cancelAction;
        const char* sure;
        bool sureAction;
        bool cancelShown;
        bool sureShown;
        float cancelX;
        float sureX;
    };
    // The x of a hidden button isn't checked; the 0 in its column just fills the field.
    const Case cases[] = {
        {"both", "No", false, "Yes", false, true, true, -100, 100},
        {"confirm only", "", false, "Yes", false, false, true, 0, 0},
        {"cancel only", "No", false, "", false, true, false, 0, 0},
        {"actions count as use", "", true, "", true, true, true, -100, 100},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        alert->ZevShowAlertView(Text("T"), Text("msg"), Text(c.cancel), c.cancelAction ? [] {} : ZevAlertView::Action(),
                                Text(c.sure), c.sureAction ? [] {} : ZevAlertView::Action());
        EXPECT_EQ(Shown(alert->cancelBtn), c.cancelShown);
        EXPECT_EQ(Shown(alert->sureBtn), c.sureShown);
        if (c.cancelShown)
        {
            EXPECT_EQ(X(alert->cancelBtn), c.cancelX);
        }
        if (c.sureShown)
        {
            EXPECT_EQ(X(alert->sureBtn), c.sureX);
        }
        // Layout changes x and keeps the cancel button's own y, so -120 must hold in all four
        // cases, even where that button is hidden.
        EXPECT_EQ(alert->cancelBtn->transform().localPosition().y, -120);
    }
}

// The look depends on the forced flag and on the cancel title matching the localized "sure", which
// is "OK" here. That makes "OK" look primary without being forced, while "No" needs the flag.
TEST_F(ZevAlertViewTest, TheCancelButtonLooksSecondaryUnlessForcedOrTitledSure)
{
    struct Case
    {
        const char* cancel;
        bool forced;
        const char* sprite;
    };
    for (const Case c :
         {Case{"No", false, "ui_com_anniu2"}, Case{"No", true, "ui_com_anniu1"}, Case{"OK", false, "ui_com_anniu1"}})
    {
        SCOPED_TRACE(std::string(c.cancel) + (c.forced ? " forced" : ""));
        alert->ZevShowAlertView(Text("T"), Text("m"), Text(c.cancel), {}, Text("Yes"), {}, false, false, c.forced);
        EXPECT_EQ(alert->cancelBtn->GetComponent<ui::Sprite>()->spriteName, c.sprite);
        EXPECT_TRUE(alert->cancelBtn->GetComponent<ui::BoxCollider>()->enabled()); // always clickable
        EXPECT_EQ(alert->cancelBtn->gameObject().GetComponentInChildren<ui::Label>()->text(), c.cancel);
    }
}

TEST_F(ZevAlertViewTest, LongMessagesWrapAtFourHundredAndShortOnesAreCentred)
{
    // Half-width characters advance half the font size; the markup measures nothing.
    ui::Label& hint = *alert->normalHint;
    // An advance of 10.5 makes 38 characters 399 wide, one unit short of the wrap width. The text
    // is therefore centred, x goes to 0 and y keeps its 12.
    hint.SetFontSize(21);
    alert->ZevShowAlertView(Text("T"), Text(std::string(38, 'a')), Text(""), {}, Text("Yes"), {});
    EXPECT_EQ(hint.text(), "[E2C9B7]" + std::string(38, 'a') + "[-]");
    EXPECT_EQ(hint.width(), 399);
    EXPECT_EQ(hint.pivot, ui::Pivot::Center);
    EXPECT_EQ(hint.transform().localPosition(), (Vector3{0, 12, 0}));

    // An advance of 10 makes 40 characters exactly 400 wide, which already wraps. The same label
    // was centred a moment ago, so this also shows the switch from one mode to the other.
    hint.SetFontSize(20);
    alert->ZevShowAlertView(Text("T"), Text(std::string(40, 'a')), Text(""), {}, Text("Yes"), {});
    EXPECT_EQ(hint.width(), 400);
    EXPECT_EQ(hint.pivot, ui::Pivot::Left);
    EXPECT_EQ(hint.overflow(), ui::Overflow::GrowHeight);
}

// Shows the dialog in both background modes and taps the background in each: in the first the tap
// must change nothing, in the second it must act like the close button.
TEST_F(ZevAlertViewTest, DarkBackgroundIgnoresTheShadeButTheButtonsClose)
{
    int32_t closes = 0;
    int32_t sures = 0;
    alert->ZevShowAlertView(
        Text("T"), Text("m"), Text(""), {}, Text("Yes"), [&] { ++sures; }, false, true, false, [&] { ++closes; });
    EXPECT_FALSE(Shown(alert->closeBtn));
    EXPECT_TRUE(Shown(alert->tagObj));
    EXPECT_EQ(alert->labObj->transform().localPosition(), (Vector3{-5, -7, -2}));
    Click(alert->backgroundBtn);
    EXPECT_TRUE(alert->ZevOpened());
    EXPECT_EQ(closes, 0);
    // The button still works in this mode: it hides the dialog, clears the flag and runs its
    // action once.
    Click(alert->sureBtn);
    EXPECT_FALSE(alert->ZevOpened());
    EXPECT_FALSE(ZevAlertView::isShowWindow());
    EXPECT_EQ(sures, 1);

    alert->ZevShowAlertView(Text("T"), Text("m"), Text(""), {}, Text("Yes"), {}, false, false, false,
                            [&] { ++closes; });
    EXPECT_TRUE(Shown(alert->closeBtn));
    EXPECT_FALSE(Shown(alert->tagObj));
    EXPECT_EQ(alert->labObj->transform().localPosition(), (Vector3{0, -7, -2}));
    // The tap is passed on to the close handler, so the count goes from 0 to 1.
    Click(alert->backgroundBtn);
    EXPECT_EQ(closes, 1);
}

// Without a close method the cross runs a copy of the button's action and adds "sure"; with one it
// runs that instead and adds "close". The order of the list shows which click ran what.
TEST_F(ZevAlertViewTest, AWarningsCrossRunsItsActionOrTheCloseMethod)
{
    std::vector<std::string> ran;
    alert->ZevShowWarning(Text("T"), Text("m"), Text("OK"), [&] { ran.push_back("sure"); });
    EXPECT_FALSE(Shown(alert->cancelBtn));
    Click(alert->closeBtn);
    alert->ZevShowWarning(
        Text("T"), Text("m"), Text("OK"), [&] { ran.push_back("sure"); }, [&] { ran.push_back("close"); });
    Click(alert->closeBtn);
    EXPECT_EQ(ran, (std::vector<std::string>{"sure", "close"}));
}

// Passes an icon name but leaves the atlas to its default, so the sprite must end up with the
// given name and "atlas_general".
TEST_F(ZevAlertViewTest, PurchaseDialogsShowThePriceAndIcon)
{
    alert->ZevShowBuyCountAlertView(Text("Buy"), Text("Buy 10 stamina?"), 50, Text("No"), {}, Text("Yes"), {}, false,
                                    Text("icon_money_gold"));
    EXPECT_TRUE(ZevAlertView::isShowBuyCount());
    EXPECT_FALSE(Shown(alert->normalContent));
    EXPECT_TRUE(Shown(alert->buyCountContent));
    // Unlike the normal message, this text is set without markup around it, and the price stands
    // in its own label.
    EXPECT_EQ(alert->buyCountHint->text(), "Buy 10 stamina?");
    EXPECT_EQ(alert->costLabel->text(), "50");
    auto* icon = alert->typeIcon->GetComponent<ui::Sprite>();
    EXPECT_EQ(icon->spriteName, "icon_money_gold");
    EXPECT_EQ(icon->atlas, "atlas_general");
    EXPECT_EQ(icon->width(), 64);
    EXPECT_TRUE(alert->ZevOpened());
}

// First the question alone, then over a purchase dialog, where the purchase body has to stay
// visible beneath it.
TEST_F(ZevAlertViewTest, TheQuitQuestionStandsAloneOrOverAnOpenDialog)
{
    int32_t quits = 0;
    alert->ShowQuit([&] { ++quits; });
    EXPECT_TRUE(Shown(alert->quitWindow));
    EXPECT_FALSE(Shown(alert->window));
    // The question has its own window, so with neither dialog body visible the view doesn't count
    // as opened.
    EXPECT_FALSE(alert->ZevOpened());
    Click(alert->quitSureBtn);
    Click(alert->quitSureBtn); // the action was cleared
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Shown(alert->quitWindow)); // the question stays

    alert->ZevShowBuyCountAlertView(Text("Buy"), Text("?"), 5, Text("No"), {}, Text("Yes"), {});
    // The purchase flag is still set, so ShowQuit brings back the purchase body and keeps the
    // normal one hidden, although its own show step switched on the window's siblings too.
    alert->ShowQuit({});
    EXPECT_TRUE(Shown(alert->quitWindow));
    EXPECT_TRUE(Shown(alert->buyCountContent));
    EXPECT_FALSE(Shown(alert->normalContent));
    // Cancelling takes away just the question; the purchase dialog is still open afterwards.
    Click(alert->quitCancelBtn);
    EXPECT_FALSE(Shown(alert->quitWindow));
    EXPECT_TRUE(alert->ZevOpened());
}

TEST_F(ZevAlertViewTest, PanelsStackAboveTheBaseAndEffectsModeHidesTheShade)
{
    // A window's camera takes the effects layer, as the conquest map's does.
    ui::UiCamera& effects = engine.CreateObject("MapCam").AddComponent<ui::UiCamera>();
    // The mask holds the effects layer alone. With this camera in the world the view finds one
    // that takes the layer and really uses it; without it the alert would fall back to the plain
    // layer.
    effects.eventMask = static_cast<uint32_t>(LayerManager::GetLayerMask(LayerManager::UI3DFxLayer()));
    alert->ZevShowAlertView(Text("T"), Text("m"), Text(""), {}, Text("Yes"), {}, true);
    const auto panels = alert->gameObject().GetComponentsInChildren<ui::Panel>(true);
    ASSERT_EQ(panels.size(), 3u);
    // Three panels, so the expected depths are 83, 84 and 85.
    for (size_t i = 0; i < panels.size(); ++i)
        EXPECT_EQ(panels[i]->depth, 3 + 80 + static_cast<int32_t>(i)); // no current window: base 3
    EXPECT_EQ(alert->shadow->GetComponent<ui::Sprite>()->alpha, 0);
    EXPECT_EQ(alert->normalHint->gameObject().layer(), LayerManager::UI3DFxLayer());

    // A plain alert right after must bring back both the shade's opacity and the layer, since the
    // two live on in the widgets between shows.
    alert->ZevShowAlertView(Text("T"), Text("m"), Text(""), {}, Text("Yes"), {});
    EXPECT_FLOAT_EQ(alert->shadow->GetComponent<ui::Sprite>()->alpha, 160.0f / 255.0f);
    EXPECT_EQ(alert->normalHint->gameObject().layer(), LayerManager::Before3DUILayer());
}

TEST_F(ZevAlertViewTest, AnEffectsAlertWithNoCameraOnTheEffectsLayerShowsAsAPlainOneThatTakesTaps)
{
    // The tower's reset asks this way over a window whose camera draws only its scene.
    alert->ZevShowAlertView(Text("T"), Text("m"), Text("No"), {}, Text("Yes"), {}, true);
    // Asked for effects but with no camera to take them, the alert has its text and its button on
    // the plain layer and keeps its shade.
    EXPECT_EQ(alert->normalHint->gameObject().layer(), LayerManager::Before3DUILayer());
    EXPECT_EQ(alert->sureBtn->gameObject().layer(), LayerManager::Before3DUILayer());
    EXPECT_FLOAT_EQ(alert->shadow->GetComponent<ui::Sprite>()->alpha, 160.0f / 255.0f);
}

// Depends on the dialog being hidden before the action runs. In the opposite order the hide would
// take down the second dialog and clear its flag.
TEST_F(ZevAlertViewTest, AnActionMayOpenTheNextDialogThroughTheHooks)
{
    alert->RegisterHooks();
    // The hook is called with its full list of arguments, because the default values declared on
    // the method don't apply through it.
    AlertHooks::showAlertView(Text("T"), Text("first"), Text(""), {}, Text("Yes"),
                              [] { AlertHooks::showWarning(Text("T2"), Text("second"), Text("OK"), {}, false); }, false,
                              false, false, {});
    Click(alert->sureBtn);
    EXPECT_TRUE(alert->ZevOpened());
    EXPECT_TRUE(ZevAlertView::isShowWindow());
    EXPECT_EQ(alert->title->text(), "T2");
    EXPECT_EQ(alert->normalHint->text(), "[E2C9B7]second[-]");
}

// Covers both answers of the hook: true with a dialog up while the view lives, false with nothing
// run after it is destroyed.
TEST_F(ZevAlertViewTest, ARequestsWarningShowsWhileTheViewLivesAndIsGivenUpOnceItIsGone)
{
    alert->RegisterHooks();
    bool retried = false;
    EXPECT_TRUE(AlertHooks::offerWarning(Text("T"), Text("811"), Text("Retry"), [&] { retried = true; }));
    EXPECT_TRUE(alert->ZevOpened());
    EXPECT_EQ(alert->title->text(), "T");
    // The cross runs the warning's own action, because this form uses one action for the button
    // and for closing.
    Click(alert->closeBtn);
    EXPECT_TRUE(retried);

    alert->gameObject().world().Destroy(alert->gameObject());
    StepFrames(2);
    // This action would set the flag back to false, so the flag still being true proves that it
    // was dropped without running.
    EXPECT_FALSE(AlertHooks::offerWarning(Text("T"), Text("811"), Text("Retry"), [&] { retried = false; }));
    EXPECT_TRUE(retried);
}
} // namespace
} // namespace zev
