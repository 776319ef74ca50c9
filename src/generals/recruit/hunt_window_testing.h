/*
 * Sets up a world in which a hunt can be played through and then inspected. SetUp builds the
 * tables, texts, blocker, window mapping and player on top of CityTest, and a test changes the
 * records through HorseState, SoulState, SetVip and HoldSouls. The usual path is to Open a window,
 * click, look at Blocked, call FinishChest and then read OpenHunt for the request. Reports,
 * ShownTen and LabelText show what the reply led to.
 */
#pragma once

// Test-only: the hunt hub and the two hunt windows opened through the window manager from their packed
// templates, over the city fixture (scripted server, recorded toasts, alerts and window changes), with
// the chest and success skeletons shipped beside them (the chest's "play" lasts half a second), the input blocker, the SDK
// bridge recording its reports, and the horse, item and fight-soul tables the cells read.

#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "engine/anim/skeleton_player.h"
#include "engine/assets/asset.h"
#include "engine/bridge/java_bridge.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/recruit/hunt_zev_ui_manager.h"
#include "generals/recruit/hunthorse_zev_ui_manager.h"
#include "generals/recruit/huntsoul_zev_ui_manager.h"
#include "generals/recruit/zev_hunt_horse_item_prop.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"
#include "resources/atlas_manager.h"
#include "ui/zev_loading.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
// One "key = value" per line. The next-best lines take the colour and the number, so 6 souls read
// "[ffdf7f]6 souls to the best"; the unlock lines take the level. The keys must match those the
// windows ask for, such as "buy_gold" in ZevDoHunt.
inline constexpr const char* HuntTexts = "hunthorse_nextBest = [{0}]{1} to the best\n"
                                         "huntsoul_nextBest = [{0}]{1} souls to the best\n"
                                         "hunthorseanotherone = Hunt again\n"
                                         "hunthorseanotherten = Hunt ten again\n"
                                         "huntanotherone = Souls again\n"
                                         "huntanotherten = Ten souls again\n"
                                         "huntsoulfull = The bag holds {0}\n"
                                         "hunthorseUnlock = Horses at level {0}\n"
                                         "huntsoulUnlock = Souls at level {0}\n"
                                         "fightsoul_3_2 = Tiger Claw\n"
                                         "fightsoul_3_0 = Tiger\n"
                                         "BuyTitle = Buy\n"
                                         "buy_gold = Not enough gold\n"
                                         "cancel = Cancel\n"
                                         "sure = OK\n";

class HuntWindowTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        // The tables are given by column, and entries at the same position form a row: horse_12 is
        // Red Hare with colour 5, horse_7 is Shadow with colour 3. A new row needs an entry in
        // every column of its table.
        auto root = MakeRoot({
            {"horse",
             {{"horseName", {"horse_12", "horse_7"}},
              {"atlasName", {"atlas_horse", "atlas_horse"}},
              {"icon", {"icon_red_hare", "icon_shadow"}},
              {"horseChName", {"Red Hare", "Shadow"}},
              {"color", {"5", "3"}}}},
            {"item", {{"itemName", {"forage_hay"}}, {"name", {"Hay"}}, {"color", {"2"}}}},
            {"fightsoul",
             {{"id", {"3_5_2", "3_2_0"}},
              {"atlasName", {"atlas_fightsoul", "atlas_fightsoul"}},
              {"iconSprite", {"soul_claw", "soul_tiger"}}}},
        });
        UseTableRoot(root);
        // The source ignores the language asked for and always returns HuntTexts. It has to be in
        // place before LoadLanguage, which reads through it.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = HuntTexts;
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        auto& atlases = engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        // Covers the atlas names used in the tables above, plus atlas_general. The atlases get a
        // name but no sprites here.
        for (const char* name : {"atlas_horse", "atlas_fightsoul", "atlas_general"})
        {
            auto atlas = std::make_shared<Atlas>();
            atlas->name = name;
            atlases.atlasMap[name] = atlas;
        }

        GameObject& blocker = engine.CreateObject("loading");
        loading = &blocker.AddComponent<ZevLoading>();
        GameObject& collider = engine.CreateObject("collider");
        // Starts inactive, so Blocked is false until a hunt raises the blocker.
        collider.SetActive(false);
        loading->collider = Handle<GameObject>(collider);

        // Each line is a window name, a comma and its prefab path. The first group points to the
        // small test windows, the second to the real hunt templates under UI/Windows.
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_hunt", "ui_win_hunthorse", "ui_win_huntsoul"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Only the home window and names in allowed pass. Any other name is noted in requested and
        // answered with an empty one, so a test can check which window a button asks for without
        // opening it.
        UIController::checkWindowHook = [this](const Text& name)
        {
            const std::string& n = name.str();
            if (n == "ui_win_home" || allowed.contains(n))
                return name;
            requested.push_back(n);
            return Text("");
        };
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        sdk->SetUserId(Text("u7"));
        // The recorder is static, so calls left by an earlier test would otherwise show up in
        // Reports.
        BridgeRecorder::Clear();
        facade->SetZone(Text("s3"), Text("Xuchang"));
        Player().playerId = Text("p5");
        Player().nickName = Text("Cao");
        // Covers the ten-hunts at 1800 and 900 several times over; a test of the purchase offer
        // has to lower it.
        Player().gold = 10000;
        auto& pay = *facade->State().payCache;
        // The records must exist before HorseState and SoulState are used, because both
        // dereference them without a check.
        pay.huntHorseInitResp = MakeRef<ZevHuntHorseInitResp>();
        pay.huntSoulInitResp = MakeRef<ZevHuntSoulInitResp>();
        HorseState().money = 200, HorseState().tenMoney = 1800, HorseState().nextBest = 4;
        // Above 0, so the windows open in the paid state. A test that wants the free one-hunt sets
        // it to 0.
        HorseState().nextFreeTime = 5000;
        SoulState().money = 100, SoulState().tenMoney = 900, SoulState().nextBest = 6;
        SoulState().nextFreeTime = 5000;
        SetVip(2, 100);
    }
    // Clears what is static and would carry over into the next test before the city fixture itself
    // goes down.
    void TearDown() override
    {
        BridgeRecorder::Clear();
        Localization::SetLanguageSource({});
        DropTables();
        CityTest::TearDown();
    }

    ZevHuntHorseInitResp& HorseState() { return *facade->State().payCache->huntHorseInitResp; }
    ZevHuntSoulInitResp& SoulState() { return *facade->State().payCache->huntSoulInitResp; }

    /// The player's VIP level and that level's fight-soul capacity.
    void SetVip(int32_t vip, int32_t capacity)
    {
        Player().VipLevel = vip;
        auto info = MakeRef<ZevVIPLevelInfo>();
        info->vip = vip;
        info->vipFightSoulNum = capacity;
        // Adds a row and replaces none: a second call for the same level leaves the first capacity
        // in the list.
        Rules().vipLevelInfos.Add(info);
    }
    /// `count` fight souls of type 1 in the cache, and one experience stack that does not count.
    void HoldSouls(int32_t count)
    {
        // Builds a new list and replaces the cached one. HoldSouls(3) gives ids 1 to 3 of type 1
        // and a stack with id 4, type 6 and count 40: four entries, of which three count towards
        // capacity.
        List<Ref<FightSoulItem>> souls = List<Ref<FightSoulItem>>::New();
        for (int32_t i = 0; i < count; ++i)
        {
            auto soul = MakeRef<FightSoulItem>();
            soul->id = i + 1;
            soul->type = 1;
            soul->star = 2;
            souls.Add(soul);
        }
        auto exp = MakeRef<FightSoulItem>();
        exp->id = count + 1;
        exp->type = 6;
        exp->count = 40;
        souls.Add(exp);
        facade->State().fightSoulCache->soulItems = souls;
    }

    template <class T> T* Open(const char* name)
    {
        // The name stays allowed for the rest of the test, so later changes to this window are no
        // longer noted in requested.
        allowed.insert(name);
        if (controller->currentWindow == name)
        {
            // A change to the current window is no change: leave it first so that it opens afresh.
            controller->ChangeWindow(Handle<GameObject>(), Text("ui_win_home"), UIManager::Pars::New(), true, nullptr);
            EXPECT_TRUE(Settle());
        }
        controller->ChangeWindow(Handle<GameObject>(), Text(name), UIManager::Pars::New(), true, nullptr);
        // A failed expectation marks the test but does not stop it, so the call still goes on to
        // return the window.
        EXPECT_TRUE(Settle());
        return Window<T>(name);
    }

    /// The count of the open hunt request of that name, or "none".
    std::string OpenHunt(const char* request) const
    {
        auto sent = server->Open(request);
        if (!sent)
            return "none";
        // The name alone decides the cast. Anything other than "DoHuntHorse" is read as a soul
        // request, so pass no other kind of request here.
        if (std::string_view(request) == "DoHuntHorse")
            return std::to_string(static_cast<const ZevHuntHorseReq*>(sent->message.get())->count);
        return std::to_string(static_cast<const ZevHuntSoulReq*>(sent->message.get())->count);
    }
    /// Steps until the chest's "play" has ended (and what it gates has run).
    bool FinishChest(const HuntWindowBase& window)
    {
        // OnChestOpened clears the flag and sends the hunt in the same call, so the request is out
        // once this sees the change. With no chest opening the condition holds from the start.
        return engine.RunUntil([&window] { return !window.chestOpening; }, DefaultFrameBound);
    }

    /// The spend reports sent, each as consume(args), or "none".
    static std::string Reports()
    {
        // Calls are parted by spaces and arguments by commas, in the order recorded: two reports
        // read "consume(a,b) consume(c,d)".
        std::string s;
        for (const auto& call : BridgeRecorder::CallsOf("consume"))
        {
            s += std::string(s.empty() ? "" : " ") + "consume(";
            for (size_t i = 0; i < call.args.size(); ++i)
                s += (i ? "," : "") + call.args[i].ToString();
            s += ")";
        }
        return s.empty() ? "none" : s;
    }
    [[nodiscard]] bool Blocked() const { return loading->collider->activeSelf(); }
    // Looks at the object's own switch, not its parents', so a cell in a hidden window can still
    // count as shown. An object that is gone counts as inactive.
    static bool Active(const Handle<GameObject>& object) { return object && object->activeSelf(); }
    static std::string LabelText(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    /// Indices of the ten cells that are shown.
    static std::vector<int32_t> ShownTen(const HuntWindowBase& w)
    {
        // The single cell is not among these: after a one-item reply the list is empty and oneObj
        // is the active one.
        std::vector<int32_t> shown;
        for (size_t i = 0; i < w.tenObjs.size(); ++i)
            if (Active(w.tenObjs[i]))
                shown.push_back(static_cast<int32_t>(i));
        return shown;
    }

    std::set<std::string> allowed;
    GenSDKHelper* sdk = nullptr;
    ZevLoading* loading = nullptr;
};
} // namespace zev::testing
