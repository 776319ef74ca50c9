#pragma once

// Test-only (the campaign, challenge and PVP test parts): what the modes' parts on the city fixture share: the
// window and facade parts they stand on, the player every mode test plays, the window hook's answer by tables,
// and the spend reports.

#include "api/state_testing.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "engine/bridge/java_bridge.h"
#include "protocol/messages/player_info.h"

#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev::testing
{
/// Adds the asset mapping lines of `names`, each "<name>,Sources/Product/UI/<folder>/<name><ending>".
inline void AddMapping(std::string& mapping, std::string_view folder, std::initializer_list<const char*> names,
                       std::string_view ending = ".prefab")
{
    for (const char* name : names)
        mapping += std::string(name) + ",Sources/Product/UI/" + std::string(folder) + "/" + name + std::string(ending) +
                   "\r\n";
}

struct ModePart
{
    ModePart(WindowsPart& w, FacadePart& a, std::vector<std::string>& r) : windows(w), api(a), requested(r) {}

    /// The SDK bridge with user "u7", the server "s3" ("Xuchang") and the player "p5" ("Cao", 500 gold); no spend
    /// report yet.
    void StartPlayer()
    {
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        sdk->SetUserId(Text("u7"));
        BridgeRecorder::Clear();
        facade->SetZone(Text("s3"), Text("Xuchang"));
        testing::FoldPlayerReply(*facade,
                                 [&](ZevPlayerInfo& player)
                                 {
                                     player.playerId = Text("p5");
                                     player.nickName = Text("Cao");
                                     player.gold = 500;
                                 });
    }

    /// The window hook's answer: a template of `own` or a test window (home, a, b, c) as it is; any other name is
    /// recorded and answered by its stand-in in `standIns`, else by none.
    Text OwnOrStandIn(const Text& name, const std::set<std::string>& own,
                      std::span<const std::pair<std::string_view, const char*>> standIns)
    {
        const std::string& n = name.str();
        if (own.contains(n) || n == "ui_win_home" || n == "ui_win_a" || n == "ui_win_b" || n == "ui_win_c")
            return name;
        requested.push_back(n);
        for (const auto& [window, standIn] : standIns)
            if (n == window)
                return Text(standIn);
        return Text("");
    }

    /// The spend reports, each as consume(args).
    static std::string Reports()
    {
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

    WindowsPart& windows;
    FacadePart& api;
    std::vector<std::string>& requested;
    Engine& engine = windows.engine;
    ZevHttpWrapper*& facade = api.wrapper;
    ScriptedServer*& server = api.server;
    GenSDKHelper* sdk = nullptr;
};
} // namespace zev::testing
