#pragma once

// Test-only: the battle HUD test set-up with the window manager on top: the home window and every battle window
// the screens open mapped to plain test templates, a recording window class that end windows (and, where a test
// asks, the battle screens) are renamed to, the facade with a player, and counters for message 3.

#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "battle/units/soldier.h"
#include "battle/view/hud/hud_testing.h"
#include "battle/view/hud/zev_fight_wu_jiang.h"
#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "boot/main_scene_hooks.h"
#include "core/msg_def.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "ui/name_map_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_hooks.h"
#include "ui/ui_manager.h"
#include "ui/window_hooks.h"

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
/// A window that keeps its parameters; end windows (and, where a test asks, the battle screens) carry it.
class ScreensRecordingWindow final : public UIManager
{
public:
    Pars receivedPars;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override
    {
        receivedPars = pars;
        onFinished();
    }
};
} // namespace zev

namespace zev::testing
{

inline const std::vector<std::string>& BattleWindowNames()
{
    static const std::vector<std::string> names{"BattleTemp",          "battle",
                                                "pvpbattle",           "shouchengbattle",
                                                "guajibossbattle",     "limitbossbattle",
                                                "battleend",           "pvpbattleend",
                                                "meleepvpbattleend",   "alwaysattackbattleend",
                                                "mowangbattleend",     "xianrenbattleend",
                                                "hengsaobattleend",    "activityPvebattleend",
                                                "ConquerBattleend",    "GuoGuanBattleEnd",
                                                "hubaobattleend",      "tongtianbattleend",
                                                "bazhentubattleend",   "legionwarbattleend",
                                                "CountryWarBattleEnd", "script"};
    return names;
}

/// The HUD part on the level fixture with the window manager, the battle windows mapped, the facade and the
/// recorders; the screens' tests (and those of the modes' battle screens) derive from it.
class ScreensTest : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        hudPart.Start();
        mappedPaths["ui_win_home"] = "Sources/Product/UI/TestWindows/ui_win_home.prefab";
        mappedPaths["ui_win_a"] = "Sources/Product/UI/TestWindows/ui_win_a.prefab";
        mappedPaths["ui_win_b"] = "Sources/Product/UI/TestWindows/ui_win_b.prefab";
        std::vector<std::string> recorded;
        for (const std::string& name : BattleWindowNames())
            if (name != "BattleTemp" && name != "battle" && name != "pvpbattle")
                recorded.push_back(name);
        WriteWindows("Plain", {"BattleTemp", "battle", "pvpbattle"}, false);
        WriteWindows("Recorded", recorded, true);

        UIDelegate::UseMarkChangedHelper();
        ZevFightWuJiangSkillReads::BindUnitPassThroughs();
        InstallWindowViewHooks();
        // No city and no top bar live under this library: a battle screen has no backdrop to free nor bar to hide.
        MainSceneHooks::clearMainScene = [] {};
        WindowHooks::HideTopWindow = [] {};
        AlertHooks::showAlertView = [this](const Text&, const Text& content, const Text&, std::function<void()>,
                                           const Text&, std::function<void()> onSure, bool, bool, bool,
                                           std::function<void()>)
        {
            alertContent = content.str();
            alertSure = std::move(onSure);
        };
        recycles = 0;
        bus->Subscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction::Bind(owner, &recycles,
                                                                        [this](const Variant& v)
                                                                        {
                                                                            ++recycles;
                                                                            lastRecycle = v;
                                                                        }));

        facade = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        zev::testing::ReplacePlayer(*facade);
        testing::FoldPlayerReply(*facade,
                                 [&](ZevPlayerInfo& player)
                                 {
                                     player.nickName = Text("me[ff0000]");
                                     player.Level = 20;
                                 });
        zev::testing::ReplaceRules(*facade);

        uiRoot = &engine.CreateObject("root");
        controller = &uiRoot->AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_home");
        controller->RegisterEventHooks();
        ASSERT_TRUE(
            engine.RunUntil([this] { return controller->currentWindow == "ui_win_home"; }, testing::DefaultFrameBound));
    }

    /// Window templates of the names in a bundle of their own, mapped; recording ones carry the recording window.
    void WriteWindows(const std::string& bundle, const std::vector<std::string>& names, bool recording)
    {
        const std::string folder = "Sources/Product/UI/" + bundle;
        ResourcePackWriter writer(folder);
        for (const std::string& name : names)
        {
            const std::string window = "ui_win_" + name;
            const std::string json = R"({"name":")" + window +
                                     R"(","layer":5,"components":[{"type":"ui.Panel","depth":1})" +
                                     (recording ? R"(,{"type":"ScreensRecordingWindow"})" : "") + "]}";
            const std::string path = folder + "/" + window + ".prefab";
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
            mappedPaths[window] = path;
        }
        std::string lower = folder;
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / lower).ok());
        // The mapping is replaced whole: the HUD templates, then every window mapped so far.
        std::string mapping = BattleHudMapping;
        for (const auto& [window, path] : mappedPaths)
            mapping += window + "," + path + "\r\n";
        manager->LoadAssetMapping(mapping);
    }

    void TearDown() override
    {
        AlertHooks::Clear();
        UIDelegate::Clear();
    }

    /// Opens a window above the current one and waits until the manager is idle again.
    void Open(const std::string& window, UIManager::Pars pars)
    {
        ASSERT_NE(controller->uiManager.Get(), nullptr);
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                             Text("ui_win_" + window), pars, false, {});
        Settle();
    }
    bool Settle()
    {
        const bool idle = engine.RunUntil([this] { return !controller->isShowingWindow; }, testing::DefaultFrameBound);
        engine.RunFrames(2);
        return idle;
    }
    [[nodiscard]] std::string Current() const { return controller->currentWindow.str(); }
    template <class T> T* Window() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }
    [[nodiscard]] UIManager::Pars RecordedPars() const
    {
        auto* window = Window<ScreensRecordingWindow>();
        return window ? window->receivedPars : UIManager::Pars();
    }
    /// Message 116 as the level sends it, with a start action that counts its calls.
    void BroadcastLoaded(VariantList units, Ref<LevelInfo> levelInfo)
    {
        auto start = std::make_shared<std::function<void()>>([this] { ++starts; });
        bus->Broadcast(
            MsgDef::Notify_LevelLoaded,
            Variant(VariantList{Variant(std::move(units)), Variant::Shared(start), Variant::Shared(levelInfo)}));
    }

    /// A battle window built in code with widgets in its containers, activated and current.
    template <class T> T& Build(bool secondRow = false)
    {
        GameObject& window = engine.CreateObject("ui_win_battle");
        window.SetActive(false);
        auto child = [&](const std::string& name) -> GameObject&
        {
            GameObject& object = engine.CreateObject(name);
            object.transform().SetParent(&window.transform(), false);
            return object;
        };
        auto& labels = window.AddComponent<UILabelContainer>();
        for (int i = 0; i < 4; ++i)
            labels.labels.emplace_back(child("label" + std::to_string(i)).template AddComponent<ui::Label>());
        auto& sprites = window.AddComponent<UISpriteContainer>();
        for (int i = 0; i < 9; ++i)
            sprites.sprites.emplace_back(child("sprite" + std::to_string(i)).template AddComponent<ui::Sprite>());
        auto& objects = window.AddComponent<ObjectListContainer>();
        for (int i = 0; i < 9; ++i)
            objects.pars.emplace_back(child("object" + std::to_string(i)));
        T& screen = window.AddComponent<T>();
        window.SetActive(true);
        if (secondRow)
            screen.wuJiangParent1 = Handle<GameObject>(child("row2"));
        screen.doactive();
        screen.doEnable();
        return screen;
    }

    /// Prepares the screen for a level of the mode with the units, and lets the templates load.
    void Show(BattleBaseZevUIManager& screen, const std::vector<Soldier*>& units, LevelMode mode = LevelMode::PVE,
              VariantList extra = {Variant(true)})
    {
        level->mode = mode;
        auto info = MakeRef<LevelInfo>();
        info->mode = static_cast<int32_t>(mode);
        VariantList list;
        for (Soldier* unit : units)
            list.emplace_back(Handle<Soldier>(*unit));
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant(std::move(list)));
        pars.Add(Variant::Shared(info));
        for (const Variant& v : extra)
            pars.Add(v);
        bool done = false;
        screen.ZevDoInitShow(pars, [&done] { done = true; });
        ASSERT_TRUE(engine.RunUntil([&] { return done; }, testing::DefaultFrameBound));
    }

    std::vector<Soldier*> Generals(int n, CampType camp = CampType::Red, int32_t flag = 1)
    {
        std::vector<Soldier*> units;
        for (int i = 0; i < n; ++i)
            units.push_back(&MakeUnit(camp, 1000, {}, flag, "g" + std::to_string(i)));
        return units;
    }

    static std::vector<Vector3> CardPositions(const BattleBaseZevUIManager& screen)
    {
        std::vector<Vector3> at;
        for (const Handle<ZevFightWuJiang>& card : screen.fightWuJiangs)
            at.push_back(card ? card->transform().localPosition() : Vector3{999, 999, 999});
        return at;
    }

    void Announce(Soldier& unit) { bus->Broadcast(MsgDef::Notify_SoldierCreate, Variant(Handle<Soldier>(unit))); }

    HudPart hudPart{engine, levelPart};
    ResManager*& manager = hudPart.manager;
    HudTitleManager*& titles = hudPart.titles;
    std::map<std::string, std::string> mappedPaths;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    ZevHttpWrapper* facade = nullptr;
    GameObject* uiRoot = nullptr;
    UIController* controller = nullptr;
    std::string alertContent;
    std::function<void()> alertSure;
    int32_t recycles = 0;
    Variant lastRecycle;
    int32_t starts = 0;
};
} // namespace zev::testing
