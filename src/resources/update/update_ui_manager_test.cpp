/*
 * Drives UpdateUIManager over a small object tree and checks its panels, labels, slider and
 * callbacks. Each test starts with a new engine, message centre and UpdateUI tree from the
 * fixture. It then acts on the view either by broadcasting a message through MsgCenter or by
 * calling ShowType and the button handlers directly. Results are read back from curtype and, by
 * path, from the tree. The audit hook is static and so outlives a single test, which is why the
 * fixture clears it afterwards.
 */
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "testing/scoped_data_root.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/world.h"
#include "resources/update/up_tips.h"
#include "resources/update/update_ui_manager.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zev
{
namespace
{
class UpdateUIManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // copy_file does not create missing directories, so the target folder has to exist first.
        std::filesystem::create_directories(Paths::Packaged() / "Resources");
        std::filesystem::copy_file(std::filesystem::path(ZEV_RES_DIR) / "Resources/UnzipHint.json",
                                   Paths::Packaged() / "Resources/UnzipHint.json");
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        logo = &engine.CreateObject("LogoUI");
        GameObject& root = engine.CreateObject("UpdateUI");
        // A parent stands before its children in this list, because Make looks the parent up under
        // root: "Tips" must exist before "Tips/BtnOK".
        for (const char* path : {"UpCheckObj", "Tips", "Tips/BtnOK", "Tips/BtnCancel", "UpObj", "UpObj/DownObj",
                                 "UpObj/UnZipObj", "Loading"})
            Make(root, path);
        slider = &Make(root, "UpObj/Slider").AddComponent<ui::ProgressBar>();
        for (const char* path : {"UpObj/DownObj/DownNum", "UpObj/UnZipObj/UnZipNum", "UpObj/UnZipObj/UnZipTips",
                                 "Tips/BtnOK/Label", "Tips/BtnCancel/Label", "Tips/TipLabel"})
            Make(root, path).AddComponent<ui::Label>();
        // The view is added last, when the panels, the slider and the labels are already in place.
        view = &root.AddComponent<UpdateUIManager>();
        viewObject = Handle<GameObject>(root);
    }
    // The hook is a static member. Left set, it would put the next test's view in audit mode too.
    void TearDown() override { UpdateUIManager::bInAudit = nullptr; }

    // Splits at the last slash: "UpObj/UnZipObj/UnZipNum" becomes the parent "UpObj/UnZipObj" and
    // the name "UnZipNum". A path without a slash hangs directly under root. The parent must have
    // been made before.
    GameObject& Make(GameObject& root, std::string path)
    {
        const size_t slash = path.rfind('/');
        Transform* parent =
            slash == std::string::npos ? &root.transform() : root.transform().Find(path.substr(0, slash));
        GameObject& object = engine.CreateObject(slash == std::string::npos ? path : path.substr(slash + 1));
        object.transform().SetParent(parent, false);
        return object;
    }
    // Needs a living view object and an existing path, as neither lookup is checked for null.
    GameObject& Part(std::string_view path) { return viewObject.Get()->transform().Find(path)->gameObject(); }
    std::string LabelText(std::string_view path) { return Part(path).GetComponent<ui::Label>()->text(); }
    bool Shown(std::string_view path) { return Part(path).activeSelf(); }
    static void Send(int32_t id, Variant payload = {}) { MsgCenter::instance()->Broadcast(id, payload); }
    // Wraps the prompt in a shared pointer inside a Variant. done receives true from the OK button
    // and false from Cancel; sys is a ready text that some types show instead of a composed one.
    static Variant Tips(int32_t type, std::string str, std::function<void(bool)> done, std::string sys = "")
    {
        return Variant::Shared(std::make_shared<UpTips>(UpTips{type, std::move(str), std::move(done), std::move(sys)}));
    }

    // Declared before engine, so the data root is set up first and is destroyed only after the
    // engine is gone.
    ScopedDataRoot root{"zev-update-ui"};
    Engine engine;
    GameObject* logo = nullptr;
    ui::ProgressBar* slider = nullptr;
    UpdateUIManager* view = nullptr;
    // Tells whether the view's object still exists; the raw pointers above cannot, and must not be
    // used once it is destroyed.
    Handle<GameObject> viewObject;
};

TEST_F(UpdateUIManagerTest, EachStateShowsItsPanels)
{
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_EQ(UpdateUIManager::Inistance(), view);
    struct Case
    {
        int32_t state;
        bool check, progress, down, unzip, tips;
    };
    // down and unzip are compared only in rows with progress set, so their values in the rows for
    // states 4 and 1 are not checked. State 1 comes last because the checks after the loop start
    // from it.
    const Case cases[] = {
        {2, false, true, true, false, false},
        {3, false, true, false, true, false},
        {4, false, false, false, true, true},
        {1, true, false, false, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.state);
        // A value other than zero, so that reading 0 afterwards shows that entering state 2 or 3
        // reset the slider.
        slider->SetValue(0.7f);
        view->ShowType(c.state);
        EXPECT_EQ(view->curtype, c.state);
        EXPECT_EQ(Shown("UpCheckObj"), c.check);
        EXPECT_EQ(Shown("UpObj"), c.progress);
        EXPECT_EQ(Shown("Tips"), c.tips);
        if (c.progress)
        {
            EXPECT_EQ(Shown("UpObj/DownObj"), c.down);
            EXPECT_EQ(Shown("UpObj/UnZipObj"), c.unzip);
            EXPECT_FLOAT_EQ(slider->value(), 0.0f);
        }
    }
    // The same state again changes nothing; another value changes only the state.
    slider->SetValue(0.7f);
    view->ShowType(1);
    view->ShowType(9);
    EXPECT_EQ(view->curtype, 9);
    EXPECT_TRUE(Shown("UpCheckObj"));
}

TEST_F(UpdateUIManagerTest, DownloadFiguresAndUnpackPercentages)
{
    // The list holds the bytes done and the total: 5 << 20 is 5 MB and 10 << 20 is 10 MB, which
    // gives half a bar and "5.00M/10.00M".
    Send(MsgDef::Notify_ShowDown, VariantList{Variant(int64_t{5} << 20), Variant(int64_t{10} << 20)});
    EXPECT_EQ(view->curtype, 2);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(LabelText("UpObj/DownObj/DownNum"), "5.00M/10.00M");

    // The percentage is cut, not rounded: 0.456 shows as 45%, not 46%. The flag chooses between a
    // percentage (true) and dots (false).
    Send(MsgDef::Notify_ShowUnZip, VariantList{Variant(0.456f), Variant(true)});
    EXPECT_EQ(view->curtype, 3);
    EXPECT_EQ(LabelText("UpObj/UnZipObj/UnZipNum"), "45%");
    EXPECT_EQ(LabelText("UpObj/UnZipObj/UnZipTips"), view->Text("zipTips2"));
    EXPECT_EQ(LabelText("Tips/BtnOK/Label"), view->Text("OkBtn1"));
    // Progress above 1 is held at 100%.
    Send(MsgDef::Notify_ShowUnZip, VariantList{Variant(1.3f), Variant(true)});
    EXPECT_EQ(LabelText("UpObj/UnZipObj/UnZipNum"), "100%");

    // The number of dots is random, so the generator is seeded here and again below to make both
    // draws comparable.
    Random::Global().InitState(42);
    Send(MsgDef::Notify_ShowUnZip, VariantList{Variant(0.5f), Variant(false)});
    const std::string dots = LabelText("UpObj/UnZipObj/UnZipNum");
    EXPECT_TRUE(dots == "." || dots == ".." || dots == "...") << dots;
    EXPECT_FALSE(Shown("UpObj/Slider"));
    EXPECT_EQ(LabelText("UpObj/UnZipObj/UnZipTips"), view->Text("zipTips1"));
    Random::Global().InitState(42);
    Send(MsgDef::Notify_ShowUnZip, VariantList{Variant(0.5f), Variant(false)});
    EXPECT_EQ(LabelText("UpObj/UnZipObj/UnZipNum"), dots); // the same seed draws the same dots

    // The payload is rejected before the state changes; otherwise curtype would be 2 here.
    Send(MsgDef::Notify_ShowDown, Variant(int64_t{5})); // not a list
    EXPECT_EQ(view->curtype, 3);
}

TEST_F(UpdateUIManagerTest, PromptsUseTheirTypesTextOrTheReadyOne)
{
    std::vector<bool> answers;
    // For type 2 the string is the size that is put into the sentence.
    Send(MsgDef::Notify_UpTips, Tips(2, "30.00", [&](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(view->curtype, 4);
    EXPECT_EQ(LabelText("Tips/TipLabel"), "New resources of 30.00 MB are available. Download them now?");
    view->BtnOkOnClick();
    EXPECT_FALSE(Shown("Tips"));
    Send(MsgDef::Notify_UpTips, Tips(
                                    100, "", [&](bool ok) { answers.push_back(ok); }, "timed out"));
    EXPECT_EQ(LabelText("Tips/TipLabel"), "timed out");
    // In state 4 Cancel only answers the prompt with false; the application keeps running, as the
    // HasQuit check below confirms.
    view->BtnCancelOnClick();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(engine.HasQuit());

    // In audit mode the same type 100 ignores the ready text and shows the table's own sentence.
    // No button is pressed, so the null callback is not called.
    UpdateUIManager::bInAudit = [] { return true; };
    Send(MsgDef::Notify_UpTips, Tips(100, "", nullptr, "timed out"));
    EXPECT_EQ(LabelText("Tips/TipLabel"), view->Text("resUpTips110"));
    EXPECT_EQ(LabelText("Tips/BtnOK/Label"), view->Text("OkBtn"));
}

TEST_F(UpdateUIManagerTest, ReviewModeIgnoresCheckAndProgressMessages)
{
    UpdateUIManager::bInAudit = [] { return true; };
    // ShowType itself still works in audit mode. State 4 is one that none of the three messages
    // below leads to, so any handled message would show up as a changed curtype.
    view->ShowType(4);
    Send(MsgDef::Notify_ShowCheckUp);
    Send(MsgDef::Notify_ShowUnZip, VariantList{Variant(0.5f), Variant(true)});
    Send(MsgDef::Notify_ShowDown, VariantList{Variant(int64_t{1}), Variant(int64_t{2})});
    EXPECT_EQ(view->curtype, 4);
}

TEST_F(UpdateUIManagerTest, CancelWhileDownloadingEndsTheApplication)
{
    // State 2 is what makes Cancel quit, unlike the prompt state, where it answers the callback.
    // The quit is read after one engine step.
    view->ShowType(2);
    view->BtnCancelOnClick();
    engine.Step(Engine::DefaultStep);
    EXPECT_TRUE(engine.HasQuit());
}

TEST_F(UpdateUIManagerTest, AfterUpdateOverNoHandlerRuns)
{
    // One step after this message both the view's object and LogoUI are gone, so from here on
    // view, slider and logo point to destroyed objects and only the handle may be asked.
    Send(MsgDef::Notify_UpOver);
    engine.Step(Engine::DefaultStep);
    EXPECT_FALSE(viewObject.Get());
    EXPECT_EQ(engine.world().Find("LogoUI"), nullptr);
    bool called = false;
    for (int32_t id : {144, 145, 146, 148})
        Send(id, VariantList{Variant(int64_t{1}), Variant(int64_t{2})});
    // The callback would set the flag if a leftover handler answered the prompt.
    Send(MsgDef::Notify_UpTips, Tips(2, "1", [&](bool) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(UpdateUIManager::Inistance(), nullptr);
}
} // namespace
} // namespace zev
