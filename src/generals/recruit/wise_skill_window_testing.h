/*
 * Opens the strategist window in tests through the same controller path as any other window. SetUp
 * starts the city fixture, then the strategist data, maps template names to prefab paths and hooks
 * window opening; Open pushes the window and waits for it to settle; TearDown undoes the two
 * starts in reverse order. Names the hook does not let through collect in requested.
 */
#pragma once

// Test-only: the strategist window opened through the window manager from the packed templates, over the
// city fixture (scripted server, recorded toasts and window changes) and the strategist data.

#include "api/zev_http_wrapper.h"
#include "city/city_testing.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/recruit/recruit_testing.h"
#include "generals/recruit/wise_skill_zev_ui_manager.h"
#include "protocol/messages/generals.h"

#include <string>
#include <vector>

namespace zev::testing
{
class WiseSkillWindowTest : public CityTest, public StrategistRecords<WiseSkillWindowTest>
{
    // StrategistRecords takes this fixture as its template argument and needs friendship to reach
    // the protected members.
    friend class StrategistRecords<WiseSkillWindowTest>;

protected:
    void SetUp() override
    {
        CityTest::SetUp();
        strategist.Start();
        std::string mapping;
        // One "name,path" line per window, ended by CRLF: "home" gives
        // "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab".
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_WiseSkill", "ui_item_WiseSkill", "ui_item_wiseSkillIntesify"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // The strategist templates keep their names; every other window is recorded and redirected.
        UIController::checkWindowHook = [this](const Text& name)
        {
            const std::string& n = name.str();
            if (n == "ui_win_WiseSkill" || n.starts_with("ui_item_") || n == "ui_win_home")
                return name;
            // Recorded under the name that was asked for, before any redirect replaces it.
            requested.push_back(n);
            return redirect.IsNull() ? Text("") : redirect;
        };
    }
    void TearDown() override
    {
        strategist.Stop();
        CityTest::TearDown();
    }

    void SetItem(const std::string& id, int32_t count) { strategist.SetItem(id, count); }

    WiseSkillZevUIManager* Open()
    {
        UIManager::Pars pars = UIManager::Pars::New();
        // ZevDoInitShow ignores its parameters, so what the window shows depends on the facade's
        // state and not on this argument.
        pars.Add(Variant::Shared(facade->PlayerFields().wiseSkillResp));
        controller->ChangeWindow(Handle<GameObject>(), Text("ui_win_WiseSkill"), pars, true, nullptr);
        // The window fills itself from a callback that may come later, so it has to settle before
        // the lookup. A failed wait is reported, but the lookup still runs.
        EXPECT_TRUE(Settle());
        return Window<WiseSkillZevUIManager>("ui_win_WiseSkill");
    }
    /// A general whose fight counts toward the top fight.
    Ref<WuJiangBase> General(const std::string& name, int32_t fight)
    {
        auto w = MakeRef<WuJiangBase>();
        w->name = Text(name);
        w->isWuJiang = true;
        w->fight = fight;
        return facade->State().wuJCache->ZevUpdateWuJiangInfo(w);
    }
    static std::string LabelText(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    static bool Shown(const Handle<GameObject>& object) { return object && object->activeSelf(); }

    // Bases are constructed before members, so engine and facade already exist here.
    StrategistPart strategist{engine, facade};
    std::function<void()>& lastCancel = dialogs.lastCancel;
};
} // namespace zev::testing
