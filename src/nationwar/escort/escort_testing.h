/*
 * Puts a known convoy state into the facade and points the process-wide hooks for texts, tables,
 * window names and effects at test data. EscortPart does the work on window and facade parts that
 * it borrows, and EscortTest holds one part and forwards to it, so a fixture not based on
 * EscortTest can use the part directly. Start needs the borrowed parts up and running. Tests then
 * edit the live record through State and SlotAt, answer the home window's load with AnswerLoad,
 * and read back what was played, requested or reported.
 */
#pragma once

// Test-only: the escort windows from their packed templates over the city's window fixture, with the
// facade's escort state of four slots and nine convoy choices, a few texts and "hubao" rows, the formation
// and search windows stood in for by recording windows, and recorders for the effects played and the
// statistics reports.

#include "api/state_testing.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "engine/bridge/java_bridge.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/nation_war_escort.h"
#include "resources/atlas_manager.h"
#include "ui/effects/ui3d_fx.h"

#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
/// The escort's texts, table, mapping, hooks, generals and convoy state, on the city fixture's window and facade
/// parts: Start in SetUp (after the city's), Stop in TearDown (before the city's).
struct EscortPart
{
    static constexpr const char* FormationStandIn = "ui_win_b";
    static constexpr const char* SearchStandIn = "ui_win_c";

    // Keeps references only, so the window part, the facade part and the list of requested names
    // must outlive this object.
    EscortPart(WindowsPart& w, FacadePart& a, std::vector<std::string>& r) : windows(w), api(a), requested(r) {}

    /// The escort windows' texts, "key = text" a line.
    static std::string Texts()
    {
        // The {0} takes the VIP level, so a slot with vipLevel 5 reads "VIP 5".
        return "hubaodone = arrived\n"
               "hubaovip = VIP {0}\n"
               "hubaotitle_0 = silver convoy\n"
               "hubaotitle_2 = goods convoy\n"
               "hubaoshouwei = guard\n"
               "hubaorobpowernotenough = no robbing power\n"
               "chooseformationwujiang = pick a general\n"
               "hubaosearchfail = nobody found\n";
    }
    /// The test windows, the escort windows and the popups they open.
    static std::string Mapping()
    {
        std::string mapping;
        // Each short name gives one line of name and path: "a" becomes
        // ui_win_a,Sources/Product/UI/TestWindows/ui_win_a.prefab.
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_hubao", "ui_win_hubaodetail", "ui_win_hubaoitemdetail"})
            mapping += std::string(name) + ",Sources/Product/UI/Escort/" + name + ".prefab\r\n";
        mapping += "huodongbottom,Sources/Product/UI/Challenge/huodongbottom.prefab\r\n";
        mapping += "atlas_hdlt,Sources/Product/UI/HengSao/atlas_hdlt.prefab\r\n";
        for (const char* name : {"ui_win_rule", "ui_win_ruledialog", "ui_win_receiveditemview", "ui_item_receiveditem"})
            mapping += std::string(name) + ",Sources/Product/UI/Popups/" + name + ".prefab\r\n";
        return mapping;
    }

    void Start()
    {
        // The source ignores the language it is asked for and gives the same texts each time. It
        // is installed before the language is chosen below.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string text = Texts();
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        if (Localization* texts = Localization::instance())
            texts->SetCurrentLanguage(Text("en"));
        // The lists are columns, and entries at the same index belong to one row. The id joins
        // type and grade, so a slot of type 1 and grade 0 finds "1_0" and shows the icon
        // hubao_1_0.
        auto root = MakeRoot({{"hubao",
                               {{"id", {"0_2", "1_0", "2_1"}},
                                {"name", {"big silver", "small grain", "middle goods"}},
                                {"desp", {"d02", "d10", "d21"}},
                                {"icon", {"hubao_0_2", "hubao_1_0", "hubao_2_1"}},
                                {"rewardIcon", {"r0", "r1", "r2"}}}}});
        UseTableRoot(root);

        windows.manager->LoadAssetMapping(Mapping());
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        // Names in the set pass through unchanged. Any other name is noted in requested before it
        // is mapped, so a test can see that ui_win_pveformation was asked for although ui_win_b is
        // what opens.
        UIController::checkWindowHook = [this](const Text& name)
        {
            static const std::set<std::string> own{"ui_win_home",  "ui_win_b",           "ui_win_c",
                                                   "ui_win_hubao", "ui_win_hubaodetail", "ui_win_hubaoitemdetail"};
            const std::string& n = name.str();
            if (own.contains(n))
                return name;
            requested.push_back(n);
            if (n == "ui_win_pveformation")
                return Text(FormationStandIn);
            if (n == "ui_win_hubaosearch")
                return Text(SearchStandIn);
            return Text("");
        };
        // Nothing here takes an effect out of the set again, so an effect counts as playing from
        // its first play onwards.
        CityHooks::fxPlay = [this](Component& fx) { played.insert(&fx); };
        CityHooks::fxIsPlaying = [this](Component& fx) { return played.contains(&fx); };
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        sdk->SetUserId(Text("u7"));
        BridgeRecorder::Clear();

        // The balances matter to the tests: 5000 silver covers the search price of 1000 set below,
        // and 100 gold is the starting point from which a collection's gain is measured.
        testing::FoldPlayerReply(*facade,
                                 [&](ZevPlayerInfo& player)
                                 {
                                     player.playerId = Text("p5");
                                     player.nickName = Text("Cao");
                                     player.VipLevel = 2;
                                     player.gold = 100;
                                     player.silver = 5000;
                                 });
        auto main = MakeRef<ZevFormation>();
        main->bossID = Text("boss_x");
        facade->State().wuJCache->formation = main;
        // These three names, in this order, are what the received-items popup is expected to get.
        for (const char* name : {"wujiang_a", "wujiang_b", "wujiang_c"})
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(name);
            general->level = 12;
            general->star = 2;
            general->breakLevel = 1;
            general->isWuJiang = true;
            facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
        }

        // This is the cached record itself and not a copy, so the assignments below change the
        // facade's state directly.
        ZevHuBaoResp& s = State();
        s.robPower = 3;
        s.maxRobPower = 5;
        s.searchMoney = 1000;
        s.items = List<Ref<ZevHuBaoItem>>::New();
        // Positions count from 1 while the list counts from 0, so items[0] has pos 1. The four
        // slots start idle, and the fourth asks for VIP level 5.
        for (int32_t pos = 1; pos <= 4; ++pos)
            s.items.Add(Slot(pos, 0, 0, 0, 0, pos == 4 ? 5 : 0));
        // The time is in milliseconds: 1800000 is 30 minutes.
        testing::SetPlayerField(*facade, &FacadePlayerFields::nextRobPowerTime, 1800000);
        SetChoices(NineChoices());
    }

    // Clears what Start left outside this object: the recorded bridge calls, the tables and the
    // language source.
    void Stop()
    {
        BridgeRecorder::Clear();
        DropTables();
        Localization::SetLanguageSource({});
    }

    // Status 0 is idle, 1 is on the way and 2 is arrived. leaveTime is the time left in
    // milliseconds, so 3723000 shows as 01:02:03. The slot gets an empty formation of its own
    // rather than a null one.
    static Ref<ZevHuBaoItem> Slot(int32_t pos, int32_t status, int32_t type, int32_t grade, int64_t leaveTime,
                                  int32_t vipLevel = 0)
    {
        auto item = MakeRef<ZevHuBaoItem>();
        item->pos = pos;
        item->status = status;
        item->type = type;
        item->grade = grade;
        item->leaveTime = leaveTime;
        item->vipLevel = vipLevel;
        item->formation = MakeRef<ZevFormation>();
        return item;
    }

    static Ref<ZevHuSongItem> Choice(int32_t type, int32_t grade, int32_t hour)
    {
        auto c = MakeRef<ZevHuSongItem>();
        c->type = type;
        c->grade = grade;
        c->hour = hour;
        return c;
    }

    /// Types 0 to 2 by grade 0 to 2, listed by grade, of 2, 4 and 8 hours.
    static List<Ref<ZevHuSongItem>> NineChoices()
    {
        auto list = List<Ref<ZevHuSongItem>>::New();
        // The outer loop runs over grades, so a choice sits at index grade * 3 + type: index 5 is
        // type 2 of grade 1. The shift gives the hours, 2 << 0 = 2, 2 << 1 = 4 and 2 << 2 = 8.
        for (int32_t grade = 0; grade < 3; ++grade)
            for (int32_t type = 0; type < 3; ++type)
                list.Add(Choice(type, grade, 2 << grade));
        return list;
    }

    void SetChoices(const List<Ref<ZevHuSongItem>>& choices) { facade->State().huBaoCache->huSongItems = choices; }

    // Dereferences the cache unchecked, so it may be used only while the facade holds a convoy
    // record.
    ZevHuBaoResp& State() const { return *facade->State().huBaoCache->resp; }
    ZevHuBaoItem& SlotAt(size_t i) const { return *State().items[i]; }

    /// Answers the home window's reload with the state as it stands.
    void AnswerLoad()
    {
        // Does nothing when no load request is waiting, so it can be called whether or not the
        // window asked.
        if (!server->Open("LoadHuBaoResp"))
            return;
        // The reply gets a record of its own, so the answer and the cached state are not the same
        // object.
        auto copy = MakeRef<ZevHuBaoResp>();
        copy->CopyFrom(facade->State().huBaoCache->resp);
        server->Reply<ZevHuBaoResp>("LoadHuBaoResp", copy);
        windows.Settle();
    }

    // An empty handle counts as not played.
    bool Played(const Handle<UI3DFX>& fx) const { return fx && played.contains(fx.Get()); }
    // Looks at the object's own flag only: a child that is switched on counts as shown even under
    // a hidden parent.
    static bool Shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }
    template <class W> static bool ShownWidget(const Handle<W>& w) { return w && w->gameObject().activeSelf(); }

    static size_t Gives() { return BridgeRecorder::CallsOf("give").size(); }

    WindowsPart& windows;
    FacadePart& api;
    std::vector<std::string>& requested;
    // Members are initialised in the order of their declaration, so these three must stay below
    // windows and api, which they read from.
    Engine& engine = windows.engine;
    ZevHttpWrapper*& facade = api.wrapper;
    ScriptedServer*& server = api.server;
    // The addresses are only compared here, never dereferenced, so an entry may outlast its
    // effect.
    std::set<const Component*> played;
    // Null until Start has created the helper.
    GenSDKHelper* sdk = nullptr;
};

/// The escort part on the city fixture, under the names the escort windows' tests use.
class EscortTest : public CityTest
{
protected:
    static constexpr const char* FormationStandIn = EscortPart::FormationStandIn;
    static constexpr const char* SearchStandIn = EscortPart::SearchStandIn;

    void SetUp() override
    {
        // The city's set-up comes first because Start loads the mapping into its window manager
        // and fills its facade.
        CityTest::SetUp();
        escort.Start();
    }
    void TearDown() override
    {
        // Taken down in the reverse order, while the parts that the escort borrowed still stand.
        escort.Stop();
        CityTest::TearDown();
    }

    static Ref<ZevHuBaoItem> Slot(int32_t pos, int32_t status, int32_t type, int32_t grade, int64_t leaveTime,
                                  int32_t vipLevel = 0)
    {
        return EscortPart::Slot(pos, status, type, grade, leaveTime, vipLevel);
    }
    static Ref<ZevHuSongItem> Choice(int32_t type, int32_t grade, int32_t hour)
    {
        return EscortPart::Choice(type, grade, hour);
    }
    static List<Ref<ZevHuSongItem>> NineChoices() { return EscortPart::NineChoices(); }
    void SetChoices(const List<Ref<ZevHuSongItem>>& choices) { escort.SetChoices(choices); }
    ZevHuBaoResp& State() const { return escort.State(); }
    ZevHuBaoItem& SlotAt(size_t i) const { return escort.SlotAt(i); }
    void AnswerLoad() { escort.AnswerLoad(); }
    bool Played(const Handle<UI3DFX>& fx) const { return escort.Played(fx); }
    static bool Shown(const Handle<GameObject>& o) { return EscortPart::Shown(o); }
    template <class W> static bool ShownWidget(const Handle<W>& w) { return EscortPart::ShownWidget(w); }
    static size_t Gives() { return EscortPart::Gives(); }

    // The arguments are members of the base class, which is constructed before this member.
    EscortPart escort{windows, api, requested};
    // Refers into escort, as sdk does, so both must stay declared below it.
    std::set<const Component*>& played = escort.played;
    GenSDKHelper*& sdk = escort.sdk;
};
} // namespace zev::testing
