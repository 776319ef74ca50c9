#pragma once

// Test-only (the PVP windows' tests): the city's window fixture with the PVP pack's templates mapped, a small
// localization whose texts show their arguments, and the spend reports of the publisher SDK.

#include "api/state_testing.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "engine/base/log.h"
#include "engine/bridge/java_bridge.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/localization.h"
#include "modes/mode_part_testing.h"
#include "protocol/messages/generals.h"
#include "resources/atlas_manager.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
/// The PVP pack's mapping, texts, hooks and the spend reports, on the city fixture's window and facade parts: Start
/// in SetUp (after the city's), Stop in TearDown (before the city's).
struct PvpPart : ModePart
{
    PvpPart(WindowsPart& w, FacadePart& a, std::vector<std::string>& r, Text& d) : ModePart(w, a, r), redirect(d) {}

    /// The templates of the PVP pack, by name.
    static const std::vector<std::string>& PvpTemplates()
    {
        static const std::vector<std::string> names{"pvpbottom",         "ui_win_pvp",         "ui_item_pvpladderrank",
                                                    "ui_win_rankreward", "ui_item_rankreward", "ui_win_pvpbattleend"};
        return names;
    }

    static constexpr std::string_view Texts = "createRole_hours = {0}h\n"
                                              "createRole_minutes = {0}m\n"
                                              "createRoleRewardRank = after {0}\n"
                                              "PVPRank = ranks {0}-{1}\n"
                                              "ranklabel = rank {0}\n"
                                              "GuoGuanRank = floors {0}-{1}\n"
                                              "GuoGuanRankLabel = floor {0}\n"
                                              "mailmain_jiangli = Rewards\n"
                                              "pvpnextfighttime = next in {0}\n"
                                              "leitaiUnlock = arena at level {0}\n"
                                              "leitaiUnlockLevelId = arena after {0}\n"
                                              "wangzheClick = opens at level {0}\n"
                                              "meleeClick = melee at level {0}\n"
                                              "pvpnexthostilitytime = back in {0}\n"
                                              "pvphostility = Strike back\n";

    /// The price dialogs are the city fixture's to record: it records them after this.
    void Start()
    {
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const std::string& name : extraTemplates)
            mapping += name + "," + extraBundle + name + ".prefab\r\n";
        for (const std::string& name : standIns)
            mapping += name + ",Sources/Product/UI/TestWindows/" + name + ".prefab\r\n";
        for (const std::string& name : PvpTemplates())
            mapping += name + ",Sources/Product/UI/PVP/" + name + ".prefab\r\n";
        mapping += "atlas_pvp,Sources/Product/UI/Atlas/itemdisplay/atlas_pvp.prefab\r\n";
        mapping += "sound_gongxi_jjc,Sources/Product/UI/PVP/sound_gongxi_jjc.wav\r\n";
        for (const char* name :
             {"ui_win_battleend_pvewujiangContent", "ui_win_battleend_itemContent", "ui_win_battleend_wujiangContent",
              "ui_win_battleend_alwaysattackwujiang", "ui_item_loseWuJiang"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        windows.manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [this](const Text& name)
        {
            const std::string& n = name.str();
            if (n == "ui_win_home" || n == "ui_win_a" || n == "ui_win_b" || n == "ui_win_c")
                return name;
            if (n.starts_with("ui_win_"))
                requested.push_back(n);
            if (n.starts_with("ui_win_battleend_") || n == "ui_item_loseWuJiang")
                return name;
            if (std::find(extraTemplates.begin(), extraTemplates.end(), n) != extraTemplates.end())
                return name;
            if (std::find(standIns.begin(), standIns.end(), n) != standIns.end())
                return name;
            if (std::find(PvpTemplates().begin(), PvpTemplates().end(), n) != PvpTemplates().end() &&
                !dropped.contains(n))
                return name;
            return redirect.IsNull() ? Text("") : redirect;
        };
        if (!AtlasManager::instance())
            engine.CreateObject("AtlasManager").AddComponent<AtlasManager>();
        if (!Localization::instance())
            engine.CreateObject("Localization").AddComponent<Localization>();
        Localization::SetLanguageSource([](std::string_view) -> std::optional<std::vector<uint8_t>>
                                        { return std::vector<uint8_t>(Texts.begin(), Texts.end()); });
        Localization::instance()->LoadLanguage(Text("en"));
        // Windows opened past the name check (with the others hidden) that this pack does not ship are
        // recorded when the window manager misses their template.
        missingSink = AddLogSink(
            [this](LogType, std::string_view line)
            {
                static constexpr std::string_view prefix = "UIController: the window template ";
                const size_t at = line.find(prefix);
                if (at == std::string_view::npos)
                    return;
                std::string_view rest = line.substr(at + prefix.size());
                requested.emplace_back(rest.substr(0, rest.find(' ')));
            });
        StartPlayer();
        testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.Level = 30; });
    }

    void Stop()
    {
        RemoveLogSink(missingSink);
        BridgeRecorder::Clear();
        Localization::SetLanguageSource({});
    }

    Text& redirect;
    int missingSink = 0;
    /// Further templates of the pack that a test maps (set before this fixture's SetUp).
    std::vector<std::string> extraTemplates;
    /// Windows the product builds elsewhere (script windows), opened on their bare panels of the test windows
    /// pack, whose behaviour the test
    /// registers under the window's name (set before this fixture's SetUp).
    std::vector<std::string> standIns;
    /// The bundle folder of those templates.
    std::string extraBundle = "Sources/Product/UI/PVP/";
    /// Windows of the pack that are recorded and dropped instead of opened.
    std::set<std::string> dropped;
};

/// The player's four generals "wujiang_a" to "wujiang_d" of the PVP tests: level 20, three stars, stored fight 100.
inline void OwnFourGenerals(ZevWuJiangCache& cache)
{
    for (const char* name : {"wujiang_a", "wujiang_b", "wujiang_c", "wujiang_d"})
    {
        auto general = MakeRef<WuJiangBase>();
        general->name = Text(name);
        general->isWuJiang = true;
        general->level = 20;
        general->star = 3;
        general->fight = 100;
        cache.ZevUpdateWuJiangInfo(general);
    }
}

/// An opponent's general of the PVP tests: level 15, stored fight 70.
inline Ref<WuJiangBase> OpponentGeneral(const std::string& name)
{
    auto general = MakeRef<WuJiangBase>();
    general->name = Text(name);
    general->fight = 70;
    general->level = 15;
    general->isWuJiang = true;
    return general;
}

/// The PVP part on the city fixture, under the names the PVP windows' tests use.
class PvpTest : public CityTest
{
protected:
    /// Opens `window`, answers its opening request `url` with `reply`: the window, or null when it never asked.
    template <class W, class Reply> W* OpenAnswering(const char* window, const char* url, const Ref<Reply>& reply)
    {
        controller->ShowWindow(Current(), Text(window), {}, false, nullptr);
        if (!engine.RunUntil([this, url] { return server->Open(url) != nullptr; }, DefaultFrameBound))
            return nullptr;
        server->Reply<Reply>(url, reply);
        Settle();
        return Window<W>(window);
    }

    static const std::vector<std::string>& PvpTemplates() { return PvpPart::PvpTemplates(); }
    static constexpr std::string_view Texts = PvpPart::Texts;

    void SetUp() override
    {
        CityTest::SetUp();
        pvp.Start();
        RecordBuyCountAlerts();
    }
    void TearDown() override
    {
        pvp.Stop();
        CityTest::TearDown();
    }

    static std::string Reports() { return PvpPart::Reports(); }

    PvpPart pvp{windows, api, requested, redirect};
    GenSDKHelper*& sdk = pvp.sdk;
    std::vector<std::string>& extraTemplates = pvp.extraTemplates;
    std::vector<std::string>& standIns = pvp.standIns;
    std::string& extraBundle = pvp.extraBundle;
    std::set<std::string>& dropped = pvp.dropped;
};
} // namespace zev::testing
