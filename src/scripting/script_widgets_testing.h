#pragma once

// Test-only: a Lua host reading the sample scripts of res/packs/lua (and any a test adds) and the
// descriptor sets that the build wrote, over the packed sample templates with the bundle manager,
// the object cache and the message bus; a recorder of bus events 5 and 6.
#include "boot/audit_hooks.h"
#include "boot/main_scene_hooks.h"
#include "boot/service_hooks.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/local_text_hooks.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/platform_hooks.h"
#include "resources/app_update_hooks.h"
#include "resources/battle_loading_hooks.h"
#include "resources/effect_hooks.h"
#include "resources/memory_hooks.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "resources/sdk_report_hooks.h"
#include "scripting/lua_eval_testing.h"
#include "scripting/lua_helper.h"
#include "testing/scoped_data_root.h"
#include "testing/step_until.h"
#include "ui/guide_hooks.h"
#include "ui/player_cache_hooks.h"
#include "ui/sound_hooks.h"
#include "ui/ui_delegate.h"
#include "ui/widget_event_hooks.h"
#include "ui/window_hooks.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <lua.hpp>
#include <map>
#include <string>
#include <vector>

namespace zev::testing
{
class ScriptWidgetsTest : public ::testing::Test
{
protected:
    using LuaHelper = Client::Library::LuaHelper;

    static constexpr const char* Templates[] = {"ui_win_bag", "ui_item_reward", "hero"};

    ScriptWidgetsTest()
    {
        saved = LuaHelper::sources();
        LuaHelper::sources() = {[this](std::string_view name) { return Script(name); },
                                [](std::string_view name)
                                {
                                    const auto text =
                                        Fs::ReadAllText(std::filesystem::path(ZEV_DESCRIPTOR_DIR) / std::string(name));
                                    return text ? Bytes(*text) : std::vector<uint8_t>{};
                                }};
    }
    ~ScriptWidgetsTest() override { LuaHelper::sources() = saved; }

    void SetUp() override
    {
        std::filesystem::copy(ZEV_SCRIPTING_TEST_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        bus = &engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(engine.RunUntil([this] { return manager->IsInitialized(); }, testing::DefaultFrameBound));
        std::string mapping;
        std::vector<std::string> names;
        for (const char* name : Templates)
        {
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
            names.emplace_back(name);
        }
        manager->LoadAssetMapping(mapping);
        bool cached = false;
        cache->CacheAssets(
            false, "scripts", nullptr, [&cached] { cached = true; }, names);
        ASSERT_TRUE(engine.RunUntil([&cached] { return cached; }, testing::DefaultFrameBound));
        UIDelegate::UseMarkChangedHelper();
    }

    void TearDown() override
    {
        ClearServiceHooks();
        UIDelegate::Clear();
    }

    /// The host on its object; it wakes at once (the sample "Core.Main" is left out).
    LuaHelper& Host()
    {
        if (!host)
            host = &engine.CreateObject("LuaHelper").AddComponent<LuaHelper>();
        return *host;
    }

    /// Runs code in the global environment; its one result as text, "error: ..." when it raised.
    std::string Eval(const std::string& code)
    {
        lua_State* L = Host().state();
        return EvalText(L, code);
    }

    /// A global of the scripts as text.
    std::string Global(const std::string& name) { return Eval("return tostring(" + name + ")"); }

    static std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

    /// Records what the bus carries on one id.
    struct BusRecorder
    {
        std::vector<Variant> events;
        void Listen(MsgCenter& center, int32_t id)
        {
            center.Subscribe(id, MsgAction::FromFunction([this](const Variant& v) { events.push_back(v); }));
        }
    };

    ScopedDataRoot dataRoot{"zev-scripting"};
    std::map<std::string, std::string, std::less<>> scripts; // a test's own; the samples otherwise
    std::map<std::string, int, std::less<>> asked;
    Engine engine;
    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
    MsgCenter* bus = nullptr;
    LuaHelper* host = nullptr;

private:
    std::vector<uint8_t> Script(std::string_view name)
    {
        ++asked[std::string(name)];
        if (const auto it = scripts.find(name); it != scripts.end())
            return Bytes(it->second);
        if (name == "Core.Main")
            return {};
        const auto text =
            Fs::ReadAllText(std::filesystem::path(ZEV_RES_DIR) / "packs/lua" / (std::string(name) + ".lua"));
        return text ? Bytes(*text) : std::vector<uint8_t>{};
    }

    LuaHelper::Sources saved;
};
} // namespace zev::testing
