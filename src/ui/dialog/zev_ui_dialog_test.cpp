/*
 * Drives story dialogues end to end on a small set of tables, stepping the engine frame by frame
 * and reading back what the panels show. The fixture builds the dialog from its cached template,
 * then hooks the animation and intensity delegates so that calls to them land in plain vectors.
 * Tests start a dialogue by key, wait until lastIndex says a line stands, tap or skip through the
 * click wrappers, and step on until the finish callback has run. Seen flags in the player's local
 * data decide whether a key plays, so a test that repeats a key passes redialog.
 */
#include "core/global_delegate.h"
#include "core/settings.h"
#include "core/type_binders.h"
#include "core/unit_delegate.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/layer_mask.h"
#include "engine/time.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "gamedata/prefs/local_player_data.h"
#include "protocol/messages/player_info.h"
#include "resources/model_testing.h"
#include "ui/dialog/dialog_manager.h"
#include "ui/dialog/zev_ui_dialog.h"
#include "ui/player_cache_hooks.h"
#include "ui/ui_event.h"

#include <string>
#include <vector>

namespace zev
{
namespace
{
constexpr const char* PrefsConfig = R"({"LocalPrefsPrivateKey": "ABCDEFGHIJKLMNOPQRST",
    "LocalPrefsKeys": ["aaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbb", "cccccccccccccccc"]})";

// Extends the model tables with what dialogues read: a title column on "actor", the lines in
// "guanqiadialog" and the talk animations in "mainAni". The expected strings in the tests below
// are spelled from these rows, so a change here has to be carried into them.
std::vector<testing::RowTable> DialogTables()
{
    std::vector<testing::RowTable> tables = testing::ModelTables();
    for (auto& t : tables)
        if (t.name == "actor")
        {
            t.header.push_back("title");
            for (auto& row : t.rows)
            {
                // Rows may be shorter than the header; padding to one less than the new header
                // size puts the title exactly under its column. With a header grown from 4 to 5
                // names, a row of 3 cells becomes 4, and the title lands at index 4.
                row.resize(t.header.size() - 1);
                row.push_back(row[0] == "wujiang_guanyu" ? "Guan Yu"
                                                         : (row[0] == "wujiang_zhangfei" ? "Zhang Fei" : ""));
            }
        }
    // STAGE_1 is stored out of subid order (3, 1, 2) so that sorting shows, and row 4 has a subid
    // that is no number. In zhenying, 0 shows the self panel, 1 the enemy panel, 2 the me panel
    // with a name and 3 the me panel without one.
    tables.push_back({"guanqiadialog",
                      {"id", "guanqia", "subid", "zhenying", "talker", "content"},
                      {{"1", "STAGE_1", "3", "0", "Player", "third"},
                       {"2", "STAGE_1", "1", "1", "wujiang_zhangfei", "first"},
                       {"3", "STAGE_1", "2", "0", "wujiang_guanyu", "second"},
                       {"4", "STAGE_1", "two", "0", "wujiang_guanyu", "bad row"},
                       {"5", "TALK_ME", "1", "2", "", "mine"},
                       {"6", "TALK_ME", "2", "3", "", "told"},
                       {"7", "TALK_ME", "3", "0", "Scout", "not an actor"},
                       {"8", "REPEAT", "1", "0", "wujiang_guanyu", "one"},
                       {"9", "REPEAT", "2", "0", "wujiang_guanyu", "two"}}});
    // wujiang_liubei has an action but an empty sound, and wujiang_zhangfei has no row at all, so
    // dialogues also run with talkers whose entries are incomplete.
    tables.push_back(
        {"mainAni",
         {"actorName", "playing", "playingsound"},
         {{"wujiang_guanyu", "act_talk_guanyu", "snd_talk_guanyu"}, {"wujiang_liubei", "act_talk_liubei", ""}}});
    return tables;
}

class DialogTest : public testing::ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName, PrefsConfig));
        Settings::Reload();
        LocalPlayerData::SetCurrentUser("tester");
        UseTables(DialogTables());
        MapMore("Dialog,Sources/Product/UI/Story/Dialog.prefab\r\n");
        // Writes a play as name, id, the two flags as digits, then the speed with the six decimals
        // of std::to_string: "wujiang_guanyu 1 00 x0.500000" is id 1, no random start, no fade,
        // half speed. Tests compare the whole string.
        UnitDelegate::playWithFx = [this](GameObject& obj, int32_t id, bool randomStart, bool fade, float speed)
        {
            plays.push_back(obj.name + " " + std::to_string(id) + " " + std::to_string(randomStart) +
                            std::to_string(fade) + " x" + std::to_string(speed));
        };
        UnitDelegate::setIntensity = [this](GameObject&, float value) { intensities.push_back(value); };
        auto info = MakeRef<ZevPlayerInfo>();
        info->nickName = Text("Nick");
        PlayerCacheHooks::getPlayerInfo = [info] { return info; };

        bool cached = false;
        // Caching finishes over later frames, so the engine runs until the callback sets the flag;
        // the instance is created from the cache after that.
        cache->CacheAssets(false, "first", {}, [&cached] { cached = true; }, {"Dialog"});
        ASSERT_TRUE(engine.RunUntil([&cached] { return cached; }, testing::DefaultFrameBound));
        GameObject* instance = cache->CreateObject("Dialog");
        ASSERT_NE(instance, nullptr);
        dialog = dynamic_cast<ZevUIDialog*>(instance->AddComponent("ZevUIDialog"));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(TypeBinders::Bind("ZevUIDialog", *dialog));
        // Needs the tables from UseTables in place, since this is the call that parses
        // guanqiadialog and reports its bad row.
        DialogManager::instance()->InitDialog();
    }

    void TearDown() override
    {
        PlayerCacheHooks::Clear();
        ModelTest::TearDown();
    }

    /// What the dialogue shows now: the visible panel's name and text.
    std::string Showing() const
    {
        // Panels are tested in the order self, enemy, me, and the first active one wins.
        // activeInHierarchy also covers a hidden parent, so a panel under an inactive root counts
        // as not shown.
        if (dialog->self->activeInHierarchy())
            return "self " + dialog->selfName->text() + ": " + dialog->selfText->text();
        if (dialog->enemy->activeInHierarchy())
            return "enemy " + dialog->enemyName->text() + ": " + dialog->enemyText->text();
        if (dialog->me->activeInHierarchy())
            return std::string("me ") + (dialog->meName->gameObject().activeSelf() ? dialog->meName->text() : "-") +
                   ": " + dialog->meText->text();
        return "nothing";
    }

    /// Plays the key, tapping once the talkers stand; the lines in the order they showed.
    std::vector<std::string> PlayThrough(const char* key, const Text& playerWuJiang = Text(""), bool redialog = false)
    {
        std::vector<std::string> shown;
        bool done = false;
        GlobalDelegate::debate(
            Text(key), {}, [&done] { done = true; }, playerWuJiang, redialog);
        // The bound of 600 frames turns a dialogue that never finishes into a failed expectation
        // instead of a hang; the lines gathered so far are still returned.
        for (int32_t i = 0; i < 600 && !done; ++i)
        {
            engine.Step(Engine::DefaultStep);
            if (dialog->isDialoging() && dialog->lastIndex >= 0 &&
                (shown.empty() || static_cast<int32_t>(shown.size()) == dialog->lastIndex))
            {
                // Read before the tap, which may already change the panels.
                shown.push_back(Showing());
                dialog->screenClick->OnClick();
                engine.clock().AdvanceRealOnly(0.2); // past the click debounce
            }
        }
        EXPECT_TRUE(done);
        return shown;
    }

    ZevUIDialog* dialog = nullptr;
    std::vector<std::string> plays;
    std::vector<float> intensities;
};
} // namespace

TEST_F(DialogTest, LinesPlayInSubIdOrderWithTitlesAndTheBadRowLeftOut)
{
    // SetUp has parsed the table once before this capture existed, so InitDialog runs again to
    // have the error logged while it listens.
    LogCapture log;
    DialogManager::instance()->InitDialog();
    EXPECT_TRUE(log.Contains(LogType::Error, "guanqiadialog: row 4"));
    EXPECT_EQ(PlayThrough("STAGE_1"),
              (std::vector<std::string>{"enemy Zhang Fei: first", "self Guan Yu: second", "self Player: third"}));
    EXPECT_TRUE(LocalPlayerData::GetBool("STAGE_1", false));
    // Everything of the dialogue is gone: camera, models, the shown panels.
    EXPECT_EQ(engine.world().Find("DialogCam"), nullptr);
    EXPECT_TRUE(dialog->gameObjs.empty());
    EXPECT_EQ(Showing(), "nothing");
}

TEST_F(DialogTest, ASeenKeyCallsBackAtOnceAndRedialogPlaysItAgain)
{
    LocalPlayerData::SetBool("REPEAT", true);
    bool done = false;
    bool started = false;
    dialog->Debate(
        Text("REPEAT"), [&started] { started = true; }, [&done] { done = true; });
    // No frame is stepped between the call and this check: a seen key has to answer inside Debate
    // itself, without running initDebate.
    EXPECT_TRUE(done);
    EXPECT_FALSE(started);
    EXPECT_FALSE(dialog->isDialoging());
    EXPECT_EQ(PlayThrough("REPEAT", Text(""), true).size(), 2u);
    // An unknown key answers at once too.
    done = false;
    dialog->Debate(Text("NO_SUCH_KEY"), {}, [&done] { done = true; });
    EXPECT_TRUE(done);
}

TEST_F(DialogTest, ASkipOnTheFirstLineEndsOneFrameLaterAndStoresTheFlag)
{
    bool done = false;
    dialog->Debate(Text("REPEAT"), {}, [&done] { done = true; });
    ASSERT_TRUE(engine.RunUntil([this] { return dialog->lastIndex == 0; }, testing::DefaultFrameBound));
    EXPECT_EQ(Showing(), "self Guan Yu: one");
    dialog->selfSkipClick->OnClick();
    EXPECT_TRUE(dialog->isDialoging());
    engine.Step(Engine::DefaultStep); // the finishing frame
    EXPECT_FALSE(dialog->isDialoging());
    // The finish callback is waited for separately, as isDialoging may turn false before it runs.
    ASSERT_TRUE(engine.RunUntil([&done] { return done; }, testing::DefaultFrameBound));
    EXPECT_TRUE(LocalPlayerData::GetBool("REPEAT", false));
    // Still 0: the second line of REPEAT was never shown.
    EXPECT_EQ(dialog->lastIndex, 0);
}

TEST_F(DialogTest, ThePlayerTalkerIsReplacedOnACopyOnlyWhenAGeneralIsGiven)
{
    const auto lines = PlayThrough("STAGE_1", Text("wujiang_liubei"), true);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "self : third"); // an actor without a title
    // The general stood as the third talker and played its talk action at normal speed.
    EXPECT_NE(std::find(plays.begin(), plays.end(), "wujiang_liubei 1 00 x1.000000"), plays.end());
    // The table's lines are untouched: the next showing has "Player" again.
    EXPECT_EQ(DialogManager::instance()->CheckDebateContent(Text("STAGE_1"))[2]->ZevTalker(), Text("Player"));
    // The first showing has stored the seen flag for STAGE_1, so without redialog this would
    // return no lines.
    EXPECT_EQ(PlayThrough("STAGE_1", Text(""), true)[2], "self Player: third");
}

TEST_F(DialogTest, MeLinesShowTheNicknameAndNarrationHidesTheName)
{
    const auto lines = PlayThrough("TALK_ME");
    EXPECT_EQ(lines, (std::vector<std::string>{"me Nick: mine", "me -: told", "self Scout: not an actor"}));
    // One line outside a dialogue: the text sits at 102 without a name and at 95 with one, x kept, z 0.
    std::vector<bool> taps;
    dialog->ShowDialog(Text(""), ZevDialogType::NoPerson, Text("x"), [&taps](bool skip) { taps.push_back(skip); });
    EXPECT_TRUE(dialog->meText->transform().localPosition() == Vector3(12, 102, 0));
    dialog->ShowDialog(Text("wujiang_guanyu"), ZevDialogType::Me, Text("y"),
                       [&taps](bool skip) { taps.push_back(skip); });
    EXPECT_TRUE(dialog->meText->transform().localPosition() == Vector3(12, 95, 0));
    EXPECT_EQ(dialog->meName->text(), "Guan Yu");
    // With no dialogue running, a tap goes straight to the callback given to ShowDialog: the
    // screen passes false, the skip button true.
    dialog->OnScreenZevClick();
    dialog->OnSkipZevClick();
    EXPECT_EQ(taps, (std::vector<bool>{false, true}));
}

TEST_F(DialogTest, TalkersPlayAtOneOverTheTimeScaleWithTheirIntensity)
{
    struct Case
    {
        float timeScale;
        const char* play;
    };
    // At time scale 2 the speed is 1 / 2 = 0.5, which cancels the faster clock; at 0 the division
    // has no result and 1 is used.
    for (const Case c : {Case{2, "wujiang_guanyu 1 00 x0.500000"}, Case{0, "wujiang_guanyu 1 00 x1.000000"}})
    {
        SCOPED_TRACE(c.timeScale);
        plays.clear();
        intensities.clear();
        Time::SetTimeScale(c.timeScale);
        // Redialog is needed for the second case, because the first has already marked REPEAT as
        // seen.
        dialog->Debate(Text("REPEAT"), {}, {}, Text(""), true);
        ASSERT_TRUE(engine.RunUntil([this] { return !plays.empty(); }, testing::DefaultFrameBound));
        EXPECT_EQ(plays.front(), c.play);
        ASSERT_FALSE(intensities.empty());
        EXPECT_FLOAT_EQ(intensities.front(), 10.0f / 3.0f);
        // The model starts out of view and steps into place a frame later, under the own side's root.
        GameObject* model = dialog->gameObjs["wujiang_guanyu"].Get();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->transform().parent(), &dialog->self3DRoot->transform());
        EXPECT_FLOAT_EQ(model->transform().localPosition().x, -100);
        engine.Step(Engine::DefaultStep);
        EXPECT_FLOAT_EQ(model->transform().localPosition().x, 0);
        // The same talker again: its animation restarts.
        dialog->screenClick->OnClick();
        engine.clock().AdvanceRealOnly(0.2);
        ASSERT_TRUE(engine.RunUntil([this] { return plays.size() == 2; }, testing::DefaultFrameBound));
        dialog->selfSkipClick->OnClick();
        // Waiting for gameObjs to empty as well makes the next case load a new model, which again
        // starts at x -100.
        ASSERT_TRUE(engine.RunUntil([this] { return !dialog->isDialoging() && dialog->gameObjs.empty(); },
                                    testing::DefaultFrameBound));
        Time::SetTimeScale(1);
    }
}

TEST_F(DialogTest, ATalkWhileADialogueRunsIsAnsweredAtOnceAndStoresNothing)
{
    dialog->Debate(Text("REPEAT"), {}, {});
    ASSERT_TRUE(engine.RunUntil([this] { return dialog->lastIndex == 0; }, testing::DefaultFrameBound));
    LogCapture log;
    bool second = false;
    dialog->Debate(Text("TALK_ME"), {}, [&second] { second = true; });
    // The refusal may come some frames after Debate returns, since talkers are loaded before the
    // lines are handed on to play.
    ASSERT_TRUE(engine.RunUntil([&second] { return second; }, testing::DefaultFrameBound));
    EXPECT_TRUE(log.Contains(LogType::Warning, "a dialogue is running"));
    EXPECT_FALSE(LocalPlayerData::GetBool("TALK_ME", false));
    EXPECT_EQ(Showing(), "self Guan Yu: one"); // the running one goes on

    // Forgetting the seen flags deletes them all.
    LocalPlayerData::SetBool("STAGE_1", true);
    ASSERT_TRUE(GlobalDelegate::clearDebateStatus);
    GlobalDelegate::clearDebateStatus();
    // Checks HasKey rather than GetBool, which would also read false for a flag that was merely
    // reset.
    EXPECT_FALSE(LocalPlayerData::HasKey("STAGE_1"));
}

TEST_F(DialogTest, LinesStandAboveTheCurrentWindowOnTheDialogueCamera)
{
    dialog->Debate(Text("REPEAT"), {}, {});
    ASSERT_TRUE(engine.RunUntil([this] { return dialog->lastIndex == 0; }, testing::DefaultFrameBound));
    // Passing true includes inactive children, so the panels of the sides not talking are checked
    // too.
    for (const ui::Panel* panel : dialog->gameObject().GetComponentsInChildren<ui::Panel>(true))
        EXPECT_EQ(panel->depth, 22); // no window manager: offset 0
    GameObject* cam = engine.world().Find("DialogCam");
    ASSERT_NE(cam, nullptr);
    const Camera* camera = cam->GetComponent<Camera>();
    EXPECT_EQ(camera->depth, 6);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::Depth);
    EXPECT_TRUE(camera->orthographic);
    // An orthographic camera can have a negative near plane: with -500 to 500, models behind the
    // camera's position are drawn as well as those in front.
    EXPECT_FLOAT_EQ(camera->nearClipPlane, -500);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 500);
    // The mask is a single bit, so the camera draws the Dialog3D layer and nothing else; a model
    // left on another layer would not appear.
    EXPECT_EQ(camera->cullingMask, 1 << LayerMask::NameToLayer("Dialog3D"));
    EXPECT_EQ(dialog->gameObjs["wujiang_guanyu"]->layer(), LayerMask::NameToLayer("Dialog3D"));
}
} // namespace zev
