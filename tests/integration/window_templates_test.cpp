// Every window class registered by name opens from its shipped template, in one client logged in to the
// development server with the shipped packs: the window manager instantiates it under the window's name, and
// nothing on the way logs an error (a missing asset among them), an unresolved template reference or an
// unknown property value.
#include "api/zev_http_wrapper.h"
#include "battle/stage/stage_hooks.h"
#include "core/settings.h"
#include "devserver/city/main_data_sample.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/type_registry.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "loopback_testing.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "social/friends/friendbattle_zev_ui_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
constexpr std::string_view Suffix = "ZevUIManager";

// Classes that are not opened here by their window name, with why.
const std::set<std::string, std::less<>> NotOpenedByName = {
    "WiseSkillDisplayZevUIManager",  // the base of the strategist-skill displays of the battle screens
    "WiseSkillsDisplayZevUIManager", // the same, for two teams
    "nicknameZevUIManager",          // the role naming of a zone entry; zev's own run opens it on that road
    "prologueZevUIManager",          // starts the prologue battle; its level test opens it
    "BattleTempZevUIManager",        // the launcher: without the level its openers pass it steps back; its tests
                                     // open it with one
    "jianianhuaZevUIManager",        // the carnival hub: this server runs no carnival, so its list is empty and the
                                     // hub steps back at once with its toast; the carnival's tests open it with one
    "meleepvpbattleendZevUIManager", // without a melee battle under way the server answers that the melee time is
                                     // over and the window steps back at once; its tests open it after a battle
};

// What a window's opening still logs because content another piece of work ships is not in these packs yet:
// the window, a fragment of the line, and what it waits for. A gap leaves this list when its content lands.
struct KnownGap
{
    std::string_view window;
    std::string_view fragment;
};
constexpr KnownGap KnownGaps[] = {
    {"", ""}, // none yet
};

/// Whether a gap names the line; each gap that does is marked in `seen` (one flag per gap, in the list's order).
bool Known(std::string_view window, std::string_view line, std::vector<bool>& seen)
{
    bool known = false;
    for (std::size_t i = 0; i < std::size(KnownGaps); ++i)
        if (KnownGaps[i].window == window && line.find(KnownGaps[i].fragment) != std::string_view::npos)
        {
            seen[i] = true;
            known = true;
        }
    return known;
}

// Windows that show something of their own: the parameters their openers pass.
UIManager::Pars ParsOf(std::string_view window, const ZevHttpWrapper& facade)
{
    UIManager::Pars pars = UIManager::Pars::New();
    if (window == "ui_win_wujiangdetail")
        pars.Add(Variant("wujiang_guanyu"));
    if (window == "ui_win_Sworn" || window == "ui_win_GiftGiving")
        pars.Add(Variant("wujiang_guanyu"));
    if (window == "ui_win_showlimitwujiang")
    {
        pars.Add(Variant("wujiang_guanyu"));
        pars.Add(Variant(0));
    }
    if (window == "ui_win_pveformation")
        pars.Add(Variant::Shared(facade.State().wuJCache->formation));
    if (window == "ui_win_maildetail")
    {
        auto mail = MakeRef<ZevPlayerMailDetail>();
        auto attachement = MakeRef<ZevAttachement>();
        attachement->ItemId = Text("item_cailiao_1");
        attachement->ItemNum = 2;
        mail->attachements.Add(attachement);
        pars.Add(Variant::Shared(mail));
    }
    if (window == "ui_win_MeleePvpFormation")
    {
        auto mode = MakeRef<ZevMeleePvpMode>();
        mode->wuJiangCount = 3;
        pars.Add(Variant::Shared(facade.State().wuJCache->formation));
        pars.Add(Variant::Shared(mode));
    }
    if (window == "ui_win_friendbattle")
    {
        pars.Add(Variant::Shared(MakeRef<ZevPlayerBaseInfo>()));
        pars.Add(Variant::Shared(MakeRef<ZevPlayerBaseInfo>()));
        pars.Add(friendbattleZevUIManager::BattlePar([](const Ref<ZevPlayerBaseInfo>&, const Ref<ZevPlayerBaseInfo>&) {}));
    }
    if (window == "ui_win_CountryWarCityDetail")
    {
        auto city = MakeRef<CountryWarCity>();
        city->cityId = 2;
        auto team = MakeRef<CountryWarFormation>();
        team->formation = MakeRef<ZevFormation>();
        team->formation->name = Text("0");
        team->currentCity = 1;
        pars.Add(Variant::Shared(city));
        pars.Add(Variant::Shared(team));
    }
    if (window == "ui_win_choosePayWay" || window == "ui_win_PayWay") // the payment hand-over's thirteen values
    {
        for (const char* text : {"s1", "zone", "p1", "name"})
            pars.Add(Variant(text));
        pars.Add(Variant(int32_t{1}));
        pars.Add(Variant(int32_t{0}));
        for (const char* text : {"SN1", "gold_60", "gold", "gold", "6", "60"})
            pars.Add(Variant(text));
        pars.Add(Variant::Shared(std::make_shared<std::function<void(const Text&)>>([](const Text&) {})));
    }
    return pars;
}

bool DerivesFromWindow(const TypeInfo* type)
{
    int depth = 0;
    for (const TypeInfo* t = type; t && depth < 64; t = t->base(), ++depth)
        if (t->type == std::type_index(typeid(UIManager)))
            return true;
    return false;
}

/// The window classes found by name: "<short name>ZevUIManager" deriving from the window base, without the
/// classes that only serve as bases of others unless asked for.
std::vector<std::string> WindowClasses(bool withBases = false)
{
    const std::vector<const TypeInfo*> all = TypeRegistry::AllTypes();
    std::set<const TypeInfo*> bases;
    for (const TypeInfo* type : all)
        if (type && type->base())
            bases.insert(type->base());
    std::vector<std::string> names;
    for (const TypeInfo* type : all)
        if (type && type->name.size() > Suffix.size() && type->name.ends_with(Suffix) && DerivesFromWindow(type) &&
            (withBases || !bases.contains(type)))
            names.push_back(type->name);
    std::sort(names.begin(), names.end());
    return names;
}

/// The log lines that say a window did not get what its template or packs promise.
std::vector<std::string> Faults(const LogCapture& log)
{
    std::vector<std::string> faults;
    for (const auto& [type, text] : log.Entries()) // the server's threads may still log
    {
        const bool templateFault = text.starts_with("Template '") || text.starts_with("Property '") ||
                                   text.find("no sprite") != std::string::npos;
        if (type == LogType::Error || (type == LogType::Warning && templateFault))
            faults.push_back(text);
    }
    return faults;
}

class WindowTemplatesTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("window-templates-device",
                      [](devserver::DevServerOptions& options)
                      {
                          options.features.Of<devserver::PlayerStart>().starterGenerals =
                              devserver::SampleStarterGenerals();
                          options.features.Of<devserver::ContentPaths>().actorTable =
                              "res/tables/actor.csv"; // the generals' weapons name their models
                      });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        // The program's texts and local configuration beside the loopback's own settings.
        std::filesystem::copy("res/lang", Paths::Packaged() / "lang", std::filesystem::copy_options::recursive);
        MergeShippedSettings();
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        UIDelegate::UseMarkChangedHelper();
        StageHooks::Fill(); // as the scene set-up's effect manager does
        // The shipped table root and texts, as zev loads them at boot.
        zev::testing::UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        LocalPrefs::SetString(Localization::LanguagePref, "en");
        Localization::instance()->LoadLanguage(Text("en"));
        ASSERT_TRUE(ConnectAndLogin("window-templates") && LoadMain());
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        controller->RegisterEventHooks();
        // Windows open under their own names here, whatever the review-mode map says.
        UIController::checkWindowHook = [](const Text& name) { return name; };
    }

    void TearDown() override
    {
        UIController::checkWindowHook = nullptr;
        testing::DropTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    /// The shipped local configuration under the loopback's settings, which win.
    static void MergeShippedSettings()
    {
        const std::filesystem::path file = Paths::Packaged() / "config" / "localconfig.json";
        const auto ours = Fs::ReadAllText(file);
        const auto shipped = Fs::ReadAllText("res/config/localconfig.json");
        ASSERT_TRUE(ours && shipped);
        nlohmann::json merged = nlohmann::json::parse(*shipped);
        merged.update(nlohmann::json::parse(*ours));
        std::ofstream(file) << merged.dump();
        Settings::Reload();
    }

    Handle<GameObject> Current() const
    {
        return controller->uiManager ? Handle<GameObject>(controller->uiManager->gameObject()) : Handle<GameObject>();
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};

TEST_F(WindowTemplatesTest, EveryWindowRegisteredByNameOpensFromItsShippedTemplateWithoutAFault)
{
    const std::vector<std::string> classes = WindowClasses();
    ASSERT_FALSE(classes.empty());
    std::vector<bool> seen(std::size(KnownGaps), false);
    for (const std::string& className : classes)
    {
        if (NotOpenedByName.contains(className))
            continue;
        const std::string window = "ui_win_" + className.substr(0, className.size() - Suffix.size());
        SCOPED_TRACE(window + " (" + className + ")");
        ASSERT_TRUE(RunUntil([this] { return !controller->isShowingWindow; })); // a change refuses while busy
        const LogCapture log;
        controller->ShowWindow(Current(), Text(window), ParsOf(window, *wrapper), true, nullptr);
        // The window is the current one, or stands open beside it when it shows over another.
        const auto shown = [&]() -> UIManager*
        {
            UIManager* current = controller->uiManager.Get();
            if (current && AsciiEqualsIgnoreCase(current->gameObject().name, window))
                return current;
            GameObject* object = controller->FindChild(window);
            return object && object->activeInHierarchy() ? object->GetComponent<UIManager>() : nullptr;
        };
        const auto opened = [&] { return !controller->isShowingWindow && shown(); };
        EXPECT_TRUE(RunUntil(opened, 600))
            << "the window did not open; now showing \"" << controller->currentWindow.str() << "\""
            << (controller->isShowingWindow ? ", still busy" : "")
            << (controller->FindChild(window) ? ", its object exists" : "");
        RunUntil([] { return false; }, 5); // what the first frames of the window log counts too
        for (const std::string& fault : Faults(log))
            if (!Known(window, fault, seen))
                ADD_FAILURE() << fault;
        const UIManager* open = shown();
        EXPECT_EQ(open ? open->TypeName() : std::string(), className);
    }
    // A gap whose fault no window logs any more goes, so the list names only what still waits.
    for (std::size_t i = 0; i < std::size(KnownGaps); ++i)
        EXPECT_TRUE(seen[i] || KnownGaps[i].fragment.empty())
            << "stale gap: " << KnownGaps[i].window << " \"" << KnownGaps[i].fragment << "\"";
}

TEST_F(WindowTemplatesTest, TheListsOfWindowsLeftOutNameOnlyRegisteredWindows)
{
    const std::vector<std::string> classes = WindowClasses(true);
    for (const std::string& name : NotOpenedByName)
        EXPECT_NE(std::find(classes.begin(), classes.end(), name), classes.end()) << name;
}
} // namespace
} // namespace zev
