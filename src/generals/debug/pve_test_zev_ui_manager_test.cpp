// The battle test window from its shipped template: the stored set-up, the formation screen's result, the
// two starts through the launcher and the inputs that do not parse.

#include "boot/zev_battle_loading.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/debug/pve_test_zev_ui_manager.h"
#include "generals/formation/pve_formation_testing.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/skills/wise_skill_rules.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/player_info.h"
#include "resources/atlas_manager.h"

#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace zev::testing
{
namespace
{
// A function-local static, because the subscriber below is a plain function and cannot reach the
// fixture. It outlives a single test, so SetUp empties it.
std::vector<Variant>& Broadcasts()
{
    static std::vector<Variant> seen;
    return seen;
}
// Kept as a free function so that its address can be wrapped in a MsgAction. It stores the payload
// as it came, which lets the tests compare the broadcast request with the one the launcher
// received.
void OnStartFight(const Variant& value)
{
    Broadcasts().push_back(value);
}

// Runs the window and the formation screen from their templates and replaces what the launcher
// opens with a recording window. A test picks formations, starts a fight, then reads the recorded
// parameters, the broadcasts, the stored preference and the logged errors.
class PveTestWindowTest : public PveFormationTest
{
protected:
    void SetUp() override
    {
        PveFormationTest::SetUp();
        // Each mapping row is "name,path" ended by "\r\n". The "home" and "a" windows come from
        // the TestWindows folder, the others from the shipped Windows folder.
        std::string mapping = "ui_win_PVETest,Sources/Product/UI/Windows/ui_win_PVETest.prefab\r\n";
        for (const char* name : {"home", "a"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_pveformation", "ui_item_formationwujiang", "ui_item_WiseSkillFormation",
                                 "ui_item_AddWiseSkill"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Names on this list pass unchanged. Another name is noted in requested and opens
        // "ui_win_a" instead: asking for "ui_win_BattleTemp" adds that name to requested and shows
        // the recording window.
        UIController::checkWindowHook = [this](const Text& name)
        {
            const std::string& n = name.str();
            if (n == "ui_win_PVETest" || n == "ui_win_pveformation" || n.starts_with("ui_item_") ||
                n.starts_with("ui_win_home") || n == "ui_win_a")
                return name;
            requested.push_back(n);
            return Text("ui_win_a"); // the launcher's stand-in records its parameters
        };
        // Every general gets a level of its own, because HeadNames recognises a general by the
        // level on its icon. The fights differ as well, so a sum such as 300 + 200 tells which
        // generals were counted. "caocao" is left out on purpose for the test of a general not
        // owned.
        for (auto [name, pos, fight, level] :
             {std::tuple{"guanyu", 0, 100, 11}, {"zhaoyun", 0, 300, 12}, {"liubei", 1, 200, 13}})
        {
            const Ref<WuJiangBase> general = Own(name, pos, fight);
            general->level = level;
            levels[std::to_string(level)] = name;
            facade->State().wuJCache->wuJiangDict.TryAdd(general->name, general);
        }
        engine.CreateObject("AtlasManager").AddComponent<AtlasManager>();
        // This value must come back as the fourth launcher parameter of a PVP start.
        Player().headTexture = Text("head_7");
        loading = &engine.CreateObject("BattleLoading").AddComponent<ZevBattleLoading>();
        // Emptied before subscribing, so broadcasts left by an earlier test are not counted.
        Broadcasts().clear();
        MsgCenter::instance()->Subscribe(MsgDef::Notify_StartFightClick, MsgAction(&OnStartFight));
        // Collects just the errors that name the window or its preference key. The two checks are
        // independent, so a line naming both would be stored twice, and tests that expect one
        // error rely on the line naming one of them.
        logSink = AddLogSink(
            [this](LogType type, std::string_view line)
            {
                if (type == LogType::Error && line.find("PVETest") != std::string_view::npos)
                    errors.emplace_back(line);
                if (type == LogType::Error && line.find("PVPTest") != std::string_view::npos)
                    errors.emplace_back(line);
            });
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it has to go before the fixture does.
        RemoveLogSink(logSink);
        // The locale belongs to the whole process. Resetting it here also covers a test that an
        // ASSERT ended before its own reset.
        std::setlocale(LC_ALL, "C");
        PveFormationTest::TearDown();
    }

    // Goes through the controller as a normal opening does and waits for it to settle. The result
    // may be null, so callers assert on it before use.
    PVETestZevUIManager* OpenTest()
    {
        controller->ShowWindow(Current(), Text("ui_win_PVETest"), UIManager::Pars::New(), false, nullptr);
        EXPECT_TRUE(Settle());
        return Window<PVETestZevUIManager>("ui_win_PVETest");
    }
    /// As a restart: the store closed and read again from its file.
    static void Restart() { Prefs::Close(); }

    /// The generals the head icons show, known by their levels; "" for an empty head.
    Names HeadNames(const std::vector<Handle<WuJiangItem>>& icons) const
    {
        Names names;
        for (const Handle<WuJiangItem>& icon : icons)
        {
            // An icon without a level label gives "?", which differs from the "" of an empty head.
            // A level that belongs to no general is returned as it stands: "12" becomes "zhaoyun",
            // while "99" stays "99".
            const std::string level = icon->wujiangLevel ? icon->wujiangLevel->text() : "?";
            names.push_back(level.empty() ? "" : levels.count(level) ? levels.at(level) : level);
        }
        return names;
    }
    // Reads each slot's own active flag, so a hidden parent does not change the answer.
    static std::vector<bool> SlotsShown(const std::vector<Handle<GameObject>>& slots)
    {
        std::vector<bool> shown;
        for (const Handle<GameObject>& slot : slots)
            shown.push_back(slot->activeSelf());
        return shown;
    }
    static Names Inputs(const PVETestZevUIManager& w) { return w.InputTexts(); }
    static void Type(PVETestZevUIManager& w, const Names& texts)
    {
        // Fills the inputs by position from the first one. A shorter list leaves the rest as they
        // were, and a list longer than InputInfos would index past its end.
        for (size_t i = 0; i < texts.size(); ++i)
            w.InputInfos[i]->SetValue(texts[i]);
    }
    static void ChoosePve(PVETestZevUIManager& w, bool on)
    {
        // The toggle changes before the handler runs, so a handler that looks at PveCheck finds
        // the new state.
        w.PveCheck->Set(on);
        w.OnPveCheckZevClick(Variant());
    }
    static Ref<ZevWiseSkillData> Record(const char* id, int32_t advance)
    {
        auto data = MakeRef<ZevWiseSkillData>();
        data->skillId = Text(id);
        data->advanceLevel = advance;
        data->state = 1;
        return data;
    }
    // Builds the three lists in the order the window's handlers take them: general ids, strategist
    // ids, strategist records. The records travel as shared pointers, so a test can check that the
    // very same object arrives.
    static VariantList Result(Names generals, Names skills, std::vector<Ref<ZevWiseSkillData>> records)
    {
        VariantList names, ids, datas;
        for (const std::string& n : generals)
            names.emplace_back(n);
        for (const std::string& s : skills)
            ids.emplace_back(s);
        for (const auto& r : records)
            datas.push_back(Variant::Shared(r));
        return {Variant(std::move(names)), Variant(std::move(ids)), Variant(std::move(datas))};
    }
    /// Picks a formation through the formation screen: its rows tapped, then its fight button.
    void Pick(PVETestZevUIManager& w, bool first, const Names& generals)
    {
        StepFrames(4);
        first ? w.OnClickFirstFormation({}) : w.OnClickSecondFormation({});
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // a Pick still run.
        ASSERT_TRUE(Settle());
        auto* screen = Window<pveformationZevUIManager>("ui_win_pveformation");
        ASSERT_NE(screen, nullptr);
        for (const std::string& g : generals)
            TapRow(*screen, g);
        screen->OnFightBtnZevClick(Variant());
        ASSERT_TRUE(Settle());
    }
    /// Starts and waits until the loading screen has covered the screen and the start has run.
    void Begin(PVETestZevUIManager& w)
    {
        w.OnBeginFhtZevClick(Variant());
        // The start is held back until the loading screen covers the view, so the wait is derived
        // from fadeFrame, with two frames to spare.
        StepFrames(ZevBattleLoading::fadeFrame + 2);
        ASSERT_TRUE(Settle());
    }
    RecordingWindow* Launcher() const { return Window<RecordingWindow>("ui_win_a"); }

    std::map<std::string, std::string> levels;
    ZevBattleLoading* loading = nullptr;
    int logSink = 0;
    Names errors;
};

// With nothing stored the window must still fill its fixed layout: five heads, three strategist
// slots and thirteen inputs on each of which "0" is shown. The PVE panel then follows the toggle
// in both directions.
TEST_F(PveTestWindowTest, AFirstOpeningShowsTwoEmptyFormationsNoStrategistsAndZeroInputs)
{
    PVETestZevUIManager* w = OpenTest();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(HeadNames(w->FirstWujiangs), (Names{"", "", "", "", ""}));
    EXPECT_EQ(HeadNames(w->SecondWujiangs), (Names{"", "", "", "", ""}));
    EXPECT_EQ(SlotsShown(w->FirstWiseSkills), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(SlotsShown(w->SecondWiseSkills), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(w->FirstFightLabel->text(), "0");
    EXPECT_EQ(Inputs(*w), Names(13, "0"));
    EXPECT_FALSE(w->PveCheck->value());
    EXPECT_FALSE(w->PveInfo->activeSelf());
    ChoosePve(*w, true);
    EXPECT_TRUE(w->PveInfo->activeSelf());
    ChoosePve(*w, false);
    EXPECT_FALSE(w->PveInfo->activeSelf());
}

TEST_F(PveTestWindowTest, TheFormationResultIsStoredTheWindowComesBackAndShowsItsGeneralsSkillsAndFight)
{
    PVETestZevUIManager* w = OpenTest();
    ASSERT_NE(w, nullptr);
    Pick(*w, true, {"zhaoyun", "liubei"});
    ASSERT_EQ(controller->currentWindow, "ui_win_PVETest");
    EXPECT_EQ(HeadNames(w->FirstWujiangs), (Names{"zhaoyun", "liubei", "", "", ""}));
    // The fights of zhaoyun and liubei, 300 + 200.
    EXPECT_EQ(w->FirstFightLabel->text(), "500");

    // Two records show two slots; a general the player does not own is an empty head and adds nothing.
    const auto records = std::vector{Record("s1", 2), Record("s2", 0)};
    StepFrames(4);
    w->OnClickSecondFormation({});
    ASSERT_TRUE(Settle());
    // The result is handed straight to the handler while the formation screen is open, since it
    // holds an unowned general and strategist records that the helper's row taps do not supply.
    w->ZevonSecondFormationChecked(Result({"guanyu", "caocao"}, {"s1", "s2"}, records));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(controller->currentWindow, "ui_win_PVETest");
    EXPECT_EQ(HeadNames(w->SecondWujiangs), (Names{"guanyu", "", "", "", ""}));
    EXPECT_EQ(SlotsShown(w->SecondWiseSkills), (std::vector<bool>{true, true, false}));
    auto list = List<Ref<ZevWiseSkillData>>::New();
    for (const auto& r : records)
        list.Add(r);
    // The factor is taken from the game's own rule, so this test does not fix its value. Guanyu's
    // 100 is the whole base, and the cast cuts off the fraction: a factor of 1.234 would show
    // "123".
    const float coefficient = WiseSkillRules::GetWiseskillDataFightAddCoefficient(list);
    EXPECT_EQ(w->SecondFightLabel->text(), std::to_string(static_cast<int64_t>(100.0 * coefficient)));
    // Compares pointers: the window keeps the record it was given, not a copy with equal fields.
    EXPECT_EQ(w->Info.SecondFormation->wiseSkillDatas[0], records[0]);
    EXPECT_EQ(w->Info.SecondFormation->wiseSkillIds[1].str(), "s2");
}

TEST_F(PveTestWindowTest, APvpStartSendsBothFormationsToTheLauncherAndKeepsTheSetUpOverARestart)
{
    PVETestZevUIManager* w = OpenTest();
    ASSERT_NE(w, nullptr);
    Pick(*w, true, {"zhaoyun"});
    Pick(*w, false, {"guanyu", "liubei"});
    // Typed although a PVP start does not use them, so that the zeros after the restart prove they
    // were not saved.
    Type(*w, {"2.5", "1", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"});
    Begin(*w);

    ASSERT_NE(Launcher(), nullptr);
    // The launcher asked for its own window and the hook in SetUp swapped it for the recording
    // one.
    EXPECT_EQ(requested, Names{"ui_win_BattleTemp"});
    const UIManager::Pars& pars = Launcher()->receivedPars;
    // A PVP start passes four parameters, a PVE start two.
    ASSERT_EQ(pars.Count(), 4u);
    const auto req = pars[0].AsShared<PVPReq>();
    ASSERT_NE(req, nullptr);
    ASSERT_EQ(req->wujiangs.Count(), 1u);
    EXPECT_EQ(req->wujiangs[0].str(), "zhaoyun");
    ASSERT_EQ(req->oppwujiangs.Count(), 2u);
    EXPECT_EQ(req->oppwujiangs[1].str(), "liubei");
    EXPECT_EQ(pars[1].AsString(), "");
    EXPECT_EQ(pars[2].AsString(), "TestPvP");
    EXPECT_EQ(pars[3].AsString(), "head_7");
    ASSERT_EQ(Broadcasts().size(), 1u);
    EXPECT_EQ(Broadcasts()[0].AsShared<PVPReq>(), req);

    // Closing the store first makes the next opening read the file and not values held in memory.
    Restart();
    controller->ReturnBack(Current(), nullptr);
    ASSERT_TRUE(Settle());
    PVETestZevUIManager* again = OpenTest();
    ASSERT_NE(again, nullptr);
    // A different instance, so what it shows came from the store and not from fields left in the
    // first window.
    ASSERT_NE(again, w);
    EXPECT_EQ(HeadNames(again->SecondWujiangs), (Names{"guanyu", "liubei", "", "", ""}));
    EXPECT_EQ(Inputs(*again), Names(13, "0")); // a PVP start saves the coefficients it had, not the inputs
}

TEST_F(PveTestWindowTest, APveStartParsesTheThirteenInputsInOrderWhateverTheLocale)
{
    PVETestZevUIManager* w = OpenTest();
    ASSERT_NE(w, nullptr);
    Pick(*w, true, {"zhaoyun"});
    ChoosePve(*w, true);
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // a comma locale must not change how "1.5" reads
    // Apart from the first two, the inputs are whole numbers, and no value repeats, so two swapped
    // fields would show up below. The last one is negative to cover the sign.
    Type(*w, {"1.5", "0.25", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "-13"});
    Begin(*w);

    ASSERT_NE(Launcher(), nullptr);
    const UIManager::Pars& pars = Launcher()->receivedPars;
    ASSERT_EQ(pars.Count(), 2u);
    EXPECT_TRUE(pars[1].AsBool());
    const auto req = pars[0].AsShared<PVEReq>();
    ASSERT_NE(req, nullptr);
    ASSERT_NE(req->pveInfo, nullptr);
    const WuJiangcoefficient& c = *req->pveInfo;
    // Exact comparison works because 1.5 and 0.25 have exact binary forms.
    EXPECT_EQ(c.lifeCoeff, 1.5f);
    EXPECT_EQ(c.hurtCoeff, 0.25f);
    EXPECT_EQ((std::vector<int32_t>{c.wuJiangStar, c.skillLevel, c.antiWei, c.antiShu, c.antiWu, c.antiQun,
                                    c.antiCritRate, c.desWei, c.desShu, c.desWu, c.desQun}),
              (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, -13}));
    // None of the thirteen inputs feeds this field, so it keeps its zero.
    EXPECT_EQ(c.defenseCoeff, 0.0f);
    EXPECT_EQ(req->wujiangs[0].str(), "zhaoyun");
    ASSERT_EQ(Broadcasts().size(), 1u);
    EXPECT_EQ(Broadcasts()[0].AsShared<PVEReq>(), req);
    std::setlocale(LC_ALL, "C");

    Restart();
    controller->ReturnBack(Current(), nullptr);
    ASSERT_TRUE(Settle());
    PVETestZevUIManager* again = OpenTest();
    ASSERT_NE(again, nullptr);
    // The coefficients have been parsed, saved, read back and printed, and must give the same
    // texts as typed.
    EXPECT_EQ(Inputs(*again), (Names{"1.5", "0.25", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "-13"}));
    EXPECT_EQ(HeadNames(again->FirstWujiangs)[0], "zhaoyun");
}

TEST_F(PveTestWindowTest, AnInputThatDoesNotParseStartsNothingSavesNothingAndTakesTheLoadingScreenDown)
{
    struct Case
    {
        int input;
        const char* text;
    };
    // The input number counts from 1. The cases are letters in a fractional field, an empty text,
    // a fraction in a whole-number field, and digits followed by a letter in the last field.
    for (const Case& c : {Case{1, "abc"}, Case{2, ""}, Case{3, "2.5"}, Case{13, "9x"}})
    {
        SCOPED_TRACE(c.text);
        PVETestZevUIManager* w = OpenTest();
        ASSERT_NE(w, nullptr);
        ChoosePve(*w, true);
        // The other twelve inputs are valid, so the single error must come from the field under
        // test.
        Names texts(13, "1");
        texts[c.input - 1] = c.text;
        Type(*w, texts);
        errors.clear();
        Begin(*w);
        StepFrames(ZevBattleLoading::fadeFrame + 2); // the loading screen fades out
        EXPECT_EQ(Launcher(), nullptr);
        EXPECT_TRUE(requested.empty());
        EXPECT_TRUE(Broadcasts().empty());
        EXPECT_FALSE(loading->ZevisShowing());
        EXPECT_FALSE(Prefs::HasKey(PVETestZevUIManager::PrefsKey));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("input " + std::to_string(c.input)), std::string::npos) << errors[0];
    }
}

// Closes the window between the click and the moment the loading screen is up. The pending start
// must then be dropped without a launcher window, a broadcast or a saved set-up, and the loading
// screen must still go away.
TEST_F(PveTestWindowTest, AWindowGoneBeforeTheLoadingScreenIsUpStartsNothing)
{
    PVETestZevUIManager* w = OpenTest();
    ASSERT_NE(w, nullptr);
    w->OnBeginFhtZevClick(Variant());
    w->OnCloseBtnZevClick(Variant());
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    ASSERT_TRUE(Settle());
    StepFrames(ZevBattleLoading::fadeFrame + 2); // the loading screen fades out
    EXPECT_EQ(Launcher(), nullptr);
    EXPECT_TRUE(Broadcasts().empty());
    EXPECT_FALSE(loading->ZevisShowing());
    EXPECT_FALSE(Prefs::HasKey(PVETestZevUIManager::PrefsKey));
}

TEST_F(PveTestWindowTest, AStoredTextThatDoesNotReadStartsEmptyWithItsLogLineAndStaysStored)
{
    // Three ways to be unreadable: no JSON at all, JSON that is an array and not an object, and an
    // object whose list member holds a number.
    for (const char* stored : {"not json", "[1,2]", R"({"FirstFormation":{"wuJiangs":7}})"})
    {
        SCOPED_TRACE(stored);
        Prefs::SetString(PVETestZevUIManager::PrefsKey, stored);
        errors.clear();
        PVETestZevUIManager* w = OpenTest();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(HeadNames(w->FirstWujiangs), (Names{"", "", "", "", ""}));
        EXPECT_EQ(Inputs(*w), Names(13, "0"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("PVPTest"), std::string::npos) << errors[0];
        // Opening the window must not overwrite the text it could not read.
        EXPECT_EQ(Prefs::GetString(PVETestZevUIManager::PrefsKey), stored);
        // Leaves the window so that the next round opens it afresh and reads the next stored text.
        controller->ReturnBack(Current(), nullptr);
        ASSERT_TRUE(Settle());
    }
}
} // namespace
} // namespace zev::testing
