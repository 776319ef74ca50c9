// FuncAdapter from a script: the stage titles, the class lookup, the battle-end record, the strategist slots and
// the text utilities.
#include "api/state_testing.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_battle_loading.h"
#include "engine/base/log.h"
#include "engine/bridge/java_bridge.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/wise_skills.h"
#include "scripting/facade_script_testing.h"
#include "scripting/lua_binding.h"
#include "ui/ui_manager.h"

namespace zev
{
namespace
{
// Adds nothing to UIManager; the stage test only needs a live window component that it can hand to
// the script and destroy later.
class StageWindow final : public UIManager
{
};

class FuncAdapterTest : public testing::FacadeScriptTest
{
protected:
    // Runs after tests that install no table root as well, so that no test's rows are left for the
    // next one.
    ~FuncAdapterTest() override { testing::DropTables(); }

    /// Runs code with `f` bound to a new FuncAdapter.
    std::string Call(const std::string& code) { return Eval("local f = FuncAdapter.new()\n" + code); }

    /// A strategist slot as the windows build it: the icon and the frame below it.
    GameObject& Slot(int n)
    {
        GameObject& slot = engine.CreateObject("slot" + std::to_string(n));
        for (const char* part : {"Sprite_icon", "Sprite_frame"})
        {
            GameObject& child = engine.CreateObject(part);
            // The parts bear the same names in each slot, so only the parent tells one slot's icon
            // from another's.
            child.transform().SetParent(&slot.transform());
            child.AddComponent<ui::Sprite>();
        }
        return slot;
    }
};

// Both numbers are padded to at least two digits, so 1 and 5 find PVE_01_05. The padding is a
// minimum width and cuts nothing off: 105 and 1 find PVE_105_01.
TEST_F(FuncAdapterTest, AStageTitleComesFromTheRowOfItsTwoDigitKey)
{
    // The table is given by column: entry n of key and entry n of title make one row, so both
    // lists must keep the same order and length.
    auto root = testing::MakeRoot({{"pve_xiaoguan",
                                    {{"key", {"PVE_01_05", "PVE_12_10", "PVE_03_12", "PVE_105_01"}},
                                     {"title", {"one-five", "twelve-ten", "three-twelve", "far"}}}}});
    testing::UseTableRoot(root);
    const std::pair<const char*, const char*> cases[] = {
        {"1, 5", "one-five"},
        {"12, 10", "twelve-ten"},
        {"3, 12", "three-twelve"},
        {"105, 1", "far"},
    };
    for (const auto& [args, title] : cases)
    {
        SCOPED_TRACE(args);
        EXPECT_EQ(Call(std::string("return f:GetGuanItemName(") + args + ")"), title);
    }
}

// A miss is an ordinary answer here: an unregistered name gives nil and raises no error, so a
// script can test for it.
TEST_F(FuncAdapterTest, AClassNameGivesTheRegisteredClassOrNone)
{
    EXPECT_EQ(Call("return tostring(f:GetClassType('WuJiangItem'))"), "WuJiangItem");
    EXPECT_EQ(Call("return tostring(f:GetClassType('NoSuchWindowClass'))"), "nil");
}

// A known name copies the cached general and sets addNum to -1, while an unknown one gives a
// record with addNum 0. Both level fields take the general's current level, here 40.
TEST_F(FuncAdapterTest, ABattleEndRecordTakesTheKnownGeneralsFigures)
{
    auto general = MakeRef<WuJiangBase>();
    general->name = Text("guanyu");
    general->level = 40;
    general->star = 3;
    general->breakLevel = 2;
    general->killNum = 9;
    general->isAwake = true;
    // The script passes only the name, so the general has to be in the cache before the call.
    facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
    // table.concat takes strings and numbers only, hence the tostring around the boolean isAwake.
    EXPECT_EQ(Call("local r = f:CreatBattleEndWuJiang('guanyu') "
                   "return table.concat({r.name, r.oldLevel, r.newLevel, r.star, r.breakLevel, r.killNum, "
                   "tostring(r.isAwake), r.addNum}, ',')"),
              "guanyu,40,40,3,2,9,true,-1");
    // The empty record's name is nil, which Lua cannot concatenate, so it goes through tostring as
    // well.
    EXPECT_EQ(Call("local r = f:CreatBattleEndWuJiang('nobody') "
                   "return tostring(r.name) .. ',' .. r.newLevel .. ',' .. r.addNum"),
              "nil,0,0"); // the empty record
}

// Four slots meet two ids. Slots 3 and 4 have no id and hide within the call; slots 1 and 2 stay
// as they were until the InitWiseSkill reply arrives.
TEST_F(FuncAdapterTest, StrategistSlotsPastTheIdsHideAtOnceAndTheOthersFillOnTheAnswer)
{
    GameObject* slots[] = {&Slot(1), &Slot(2), &Slot(3), &Slot(4)};
    for (GameObject* slot : slots)
        slot->SetActive(false);
    // Each slot starts in the opposite of its expected final state, so a call that did nothing
    // would fail the checks: 1 and 2 start hidden, 3 and 4 shown.
    slots[2]->SetActive(true);
    slots[3]->SetActive(true);
    for (int i = 0; i < 4; ++i)
    {
        lua::PushObject(L(), slots[i]);
        // The slots become the Lua globals s1 to s4, the names that the script below uses.
        lua_setglobal(L(), ("s" + std::to_string(i + 1)).c_str());
    }
    LogCapture log;
    // The all-zero offset is deliberate: it leads to the log line checked at the end. The returned
    // 0 shows that the script ran through without an error.
    ASSERT_EQ(Call("f:BindWiseSkillItemsSprite({s1, s2, s3, s4}, {'junshi_a', 'junshi_b'}, {x = 0, y = 0, z = 0}) "
                   "return 0"),
              "0");
    EXPECT_FALSE(slots[2]->activeSelf());
    EXPECT_FALSE(slots[3]->activeSelf());
    EXPECT_FALSE(slots[0]->activeSelf()); // not before the answer
    Frames(1);
    auto record = MakeRef<ZevInitWiseSkillResp>();
    auto data = MakeRef<ZevWiseSkillData>();
    data->skillId = Text("junshi_a");
    data->advanceLevel = 2;
    record->wiseSkillDatas.Add(data);
    server->Reply<ZevInitWiseSkillResp>("InitWiseSkill", record);
    Frames(1);
    EXPECT_TRUE(slots[0]->activeSelf());
    // The reply holds data for junshi_a only, yet the slot of junshi_b shows too: an id missing
    // from the answer still gets its slot.
    EXPECT_TRUE(slots[1]->activeSelf());
    EXPECT_FALSE(slots[2]->activeSelf());
    EXPECT_TRUE(log.Contains("tipsOffset is zero,do not show tips!"));
}

// The same script runs twice against a stage that costs 6: with 5 power nothing starts, with
// exactly 6 it does. The loading screen rises at once, but the use of the power is reported only
// when the start is settled as granted.
TEST_F(FuncAdapterTest, AStageBeginsOnlyWithItsPowerAndHoldsThePowerForTheStartsReply)
{
    engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
    ZevBattleLoading& loading = engine.CreateObject("BattleLoading").AddComponent<ZevBattleLoading>();
    GameObject& windowObject = engine.CreateObject("ui_win_pvexiaoguandetail");
    StageWindow& window = windowObject.AddComponent<StageWindow>();
    zev::testing::ReplacePlayer(*facade);
    // One less than the stage's cost, the nearest value that must be refused.
    testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.power = 5; });
    auto stage = MakeRef<ZevXiaoGuan>();
    stage->power = 6;
    // The stage reaches the script as bytes in the global stageBytes, and SerializerData turns
    // them into a record again on each run of the script below.
    SetRecordBytes("stageBytes", *stage);
    lua::PushObject(L(), &window);
    lua_setglobal(L(), "win");
    const std::string begin = "f:PveRequestBegin(win, HttpAdapter.SerializerData('ZevXiaoGuan', stageBytes), nil) "
                              "return 0";

    ASSERT_EQ(Call(begin), "0");
    // Several frames pass first, so that a start that is merely delayed would also be caught by
    // the two checks.
    Frames(10);
    EXPECT_TRUE(BridgeRecorder::CallsOf("useItem").empty());
    EXPECT_FALSE(loading.ZevisShowing());

    testing::FoldPlayerReply(*facade,
                             [&](ZevPlayerInfo& player)
                             {
                                 player.power = 6; // exactly the stage's cost
                             });
    ASSERT_EQ(Call(begin), "0");
    EXPECT_TRUE(BridgeRecorder::CallsOf("useItem").empty()) << "the power is spent when the start is granted";
    EXPECT_TRUE(loading.ZevisShowing());
    GenSDKHelper::SettleBattleStartUse(true); // the start request's granted reply, as the battle level settles it
    const auto reports = BridgeRecorder::CallsOf("useItem");
    ASSERT_EQ(reports.size(), 1u);
    // The item name may stand anywhere among the arguments, while the amount must be the last one
    // and an int32.
    EXPECT_NE(std::find(reports[0].args.begin(), reports[0].args.end(), Variant("Power")), reports[0].args.end());
    EXPECT_EQ(reports[0].args.back(), Variant(int32_t{6}));
    EXPECT_TRUE(loading.ZevisShowing());
    // The window goes while the screen rises: the screen hides instead of a battle.
    engine.world().DestroyImmediate(windowObject);
    // The rising screen needs frames to find its window gone; right after the destruction it may
    // still be showing.
    Frames(30);
    EXPECT_FALSE(loading.ZevisShowing());
}

// Placeholders count from 0 while Lua lists count from 1, so {0} takes the list's first element,
// 3. Trimming removes blanks and tabs at both ends and keeps the one between a and b.
TEST_F(FuncAdapterTest, TextUtilities)
{
    const std::pair<const char*, const char*> cases[] = {
        {"return f:StringFormat('{0}-{1}', {3, 'b'})", "3-b"}, {"return f:TrimForLua('  a b \\t')", "a b"},
        {"return tostring(f:IsNullOrEmpty(''))", "true"},      {"return tostring(f:IsNullOrEmpty('x'))", "false"},
        {"return tostring(f:ObjectIsNull(nil))", "true"},      {"return tostring(f:ObjectIsNull(f))", "false"},
    };
    for (const auto& [code, expected] : cases)
    {
        SCOPED_TRACE(code);
        EXPECT_EQ(Call(code), expected);
    }
}
} // namespace
} // namespace zev
