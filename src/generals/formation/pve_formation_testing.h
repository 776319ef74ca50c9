/*
 * Sets up a city in which the formation windows can be opened, and offers helpers to open, tap and
 * read them. PveFormationPart does the work on top of a MainCityPart it refers to;
 * PveFormationTest owns both and forwards to them under short names. Start fills the caches and
 * the strategist reply, then a test adds generals and opens the window, and the fight action it
 * passes records its calls in a list shared by part and fixture. The main city part must be
 * started first, since Start uses its facade and window manager.
 */
#pragma once

// Test-only: the main city fixture with the formation screens and their rows mapped from the packed
// templates, generals in the facade's cache, recorders for the fight action and the script host.

#include "api/state_testing.h"
#include "city/main/main_city_testing.h"
#include "engine/ui/sprite.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wise_skills.h"
#include "ui/script_values.h"
#include "ui/ui_event.h"

#include <string>
#include <vector>

namespace zev::testing
{
using Names = std::vector<std::string>;

/// The formation screens' mapping, hooks, generals and strategist data beside the main city part: Start after it,
/// Stop before it.
struct PveFormationPart
{
    // Keeps a reference, so the main city part has to live at least as long as this one.
    explicit PveFormationPart(MainCityPart& m) : mainCity(m) {}

    void Start()
    {
        ZevHttpWrapper* facade = mainCity.facade;
        // Each line maps a template name to its prefab path and ends with a carriage return and
        // line feed. The main and test windows are listed beside the formation ones, so the tests
        // can open both kinds.
        std::string mapping = "ui_win_main,Sources/Product/UI/MainCity/ui_win_main.prefab\r\n";
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_pveformation", "ui_item_formationwujiang", "ui_item_WiseSkillFormation",
                                 "ui_item_AddWiseSkill", "ui_win_alwaysAttackformation", "ui_win_tongtianformation",
                                 "ui_item_alwaysattackformationwujiang", "ui_item_tongtianformationwujiang"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        mainCity.windows.manager->LoadAssetMapping(mapping);
        // The three formation windows and the "ui_item_" templates keep their own names. Another
        // name, such as "ui_win_home", is noted in requested and replaced by the redirect, or by
        // empty text when none is set. The redirect is read at each call, so a test may change it
        // after Start.
        UIController::checkWindowHook = [this](const Text& name)
        {
            const std::string& n = name.str();
            if (n == "ui_win_pveformation" || n == "ui_win_alwaysAttackformation" || n == "ui_win_tongtianformation" ||
                n.starts_with("ui_item_"))
                return name;
            mainCity.requested.push_back(n);
            return mainCity.redirect.IsNull() ? Text("") : mainCity.redirect;
        };
        // Starts with an empty cache, so the candidates are exactly the generals a test adds.
        facade->State().wuJCache->wuJiangs = List<Ref<WuJiangBase>>::New();
        auto reply = MakeRef<ZevInitWiseSkillResp>();
        for (int32_t level : {1, 20, 40})
            reply->openLevels.Add(level);
        // Each strategist needs two records, its data and its skill, joined by the same id.
        for (const char* id : {"s1", "s2"})
        {
            auto data = MakeRef<ZevWiseSkillData>();
            data->skillId = Text(id);
            data->state = 1;
            reply->wiseSkillDatas.Add(data);
            auto skill = MakeRef<ZevWiseSkill>();
            skill->skillId = Text(id);
            reply->wiseSkills.Add(skill);
        }
        testing::SetPlayerField(*facade, &FacadePlayerFields::wiseSkillResp, reply);
    }
    // Script hooks are global, so one left behind by a test would still answer in the next.
    void Stop() { ScriptValueHooks::Clear(); }

    /// An owned general in the cache (front: posType 0).
    Ref<WuJiangBase> Own(const std::string& name, int32_t posType, int32_t fight)
    {
        auto general = MakeRef<WuJiangBase>();
        general->name = Text(name);
        general->isWuJiang = true;
        general->posType = posType;
        general->fight = fight;
        general->level = 10;
        // The fields are filled in before the fold, so the cache takes the general in complete.
        testing::FoldGeneralsReply(*mainCity.facade, List<Ref<WuJiangBase>>{general});
        return general;
    }
    // Fills in the strategist ids but not wiseSkillDatas, so a screen opened with this formation
    // has to go by the ids.
    static Ref<ZevFormation> Stored(std::initializer_list<const char*> names,
                                    std::initializer_list<const char*> skills = {})
    {
        auto formation = MakeRef<ZevFormation>();
        for (const char* name : names)
            formation->wuJiangs.Add(Text(name));
        for (const char* id : skills)
            formation->wiseSkillIds.Add(Text(id));
        return formation;
    }
    // F must be the exact function type the screen asks for. A bare lambda would be shared under
    // its own closure type, so callers wrap it first, for example in std::function<void()>.
    template <class F> static Variant Fn(F function)
    {
        return Variant::Shared(std::make_shared<F>(std::move(function)));
    }
    /// A fight action that records each array it gets.
    Variant Recorder()
    {
        return Fn(
            pveformationZevUIManager::FightAction([this](const VariantList& values) { fights.push_back(values); }));
    }

    pveformationZevUIManager* Open(const UIManager::Pars& pars)
    {
        WindowsPart& windows = mainCity.windows;
        windows.controller->uiManager->ZevShowWindow(windows.Current(), Text("ui_win_pveformation"), pars, false,
                                                     nullptr);
        // An unsettled window is reported without stopping here, and the caller still gets the
        // lookup's result.
        EXPECT_TRUE(windows.Settle());
        return windows.Window<pveformationZevUIManager>("ui_win_pveformation");
    }
    // The position is the parameter's index, so earlier ones that do not matter are passed as
    // empty Variants. The length can matter as well: the plain formation screen considers a script
    // fight function only when there are exactly three.
    static UIManager::Pars ParsOf(std::initializer_list<Variant> values)
    {
        auto pars = UIManager::Pars::New();
        for (const Variant& v : values)
            pars.Add(v);
        return pars;
    }

    /// The names the slots show, "-" for an empty slot.
    static Names Slots(const pveformationZevUIManager& screen)
    {
        Names shown;
        for (const Handle<ZevFormationWuJiang>& slot : screen.formationWuJs)
        {
            const Text name = slot->ZevwuJiangName();
            shown.push_back(name.IsNullOrEmpty() ? "-" : name.str());
        }
        return shown;
    }
    /// The generals the list's rows show, in row order (filler rows left out).
    static Names Rows(const pveformationZevUIManager& screen)
    {
        Names shown;
        for (const Handle<GameObject>& row : screen.list->ZevItems())
        {
            const auto* item = row->GetComponent<ZevFormationWuJiangItem>();
            // A row without a value is skipped before its name is read; spare rows have a value
            // but an empty name.
            if (item && item->val && !item->val->wuJiangEx->wuJiang->name.IsNullOrEmpty())
                shown.push_back(item->val->wuJiangEx->wuJiang->name.str());
        }
        return shown;
    }
    /// Taps the row showing the general, through the row's own click (after the clicks' debounce time).
    void TapRow(const pveformationZevUIManager& screen, const std::string& name)
    {
        mainCity.windows.engine.RunFrames(4);
        for (const Handle<GameObject>& row : screen.list->ZevItems())
        {
            auto* item = row->GetComponent<ZevFormationWuJiangItem>();
            if (item && item->val && item->val->wuJiangEx->wuJiang->name.str() == name)
            {
                item->onDetailZevClick->OnClick();
                return;
            }
        }
        ADD_FAILURE() << "no row shows " << name;
    }
    // Returns null when no row shows the name, whereas TapRow reports a failure; use it to look at
    // a row without clicking it.
    static ZevFormationWuJiangItem* RowItem(const pveformationZevUIManager& screen, const std::string& name)
    {
        for (const Handle<GameObject>& row : screen.list->ZevItems())
            if (auto* item = row->GetComponent<ZevFormationWuJiangItem>();
                item && item->val && item->val->wuJiangEx->wuJiang->name.str() == name)
                return item;
        return nullptr;
    }
    /// The fight button's look: its sprite ("ui_com_anniu1" enabled, "ui_com_anniu2" disabled).
    static std::string ButtonLook(const pveformationZevUIManager& screen)
    {
        return screen.fightBtn->gameObject().GetComponent<ui::Sprite>()->spriteName;
    }
    /// Clicks a button of the window template by its object path, through the window's event routing.
    void Click(pveformationZevUIManager& screen, const std::string& path)
    {
        // The same wait as in TapRow, so that a click soon after another one is not dropped.
        mainCity.windows.engine.RunFrames(4);
        GameObject* button = screen.transform().Find(path) ? &screen.transform().Find(path)->gameObject() : nullptr;
        // Ends only this helper when the path is wrong; the calling test goes on with a recorded
        // failure.
        ASSERT_NE(button, nullptr) << path;
        button->GetComponent<UIEvent>()->OnClick();
    }

    MainCityPart& mainCity;
    std::vector<VariantList> fights;
};

/// The main city and formation parts on the city fixture, under the names the formation screens' tests use.
class PveFormationTest : public CityTest
{
protected:
    void SetUp() override
    {
        // The order is fixed: the main city part builds on the fixture, and the formation part
        // uses the main city's facade and window manager.
        CityTest::SetUp();
        mainCity.Start();
        formation.Start();
    }
    void TearDown() override
    {
        // Takes the parts down in reverse, so each one still finds what it was built on.
        formation.Stop();
        mainCity.Stop();
        CityTest::TearDown();
    }

    void OpenMain() { mainCity.OpenMain(); }
    mainZevUIManager* Main() { return mainCity.Main(); }

    Ref<WuJiangBase> Own(const std::string& name, int32_t posType, int32_t fight)
    {
        return formation.Own(name, posType, fight);
    }
    static Ref<ZevFormation> Stored(std::initializer_list<const char*> names,
                                    std::initializer_list<const char*> skills = {})
    {
        return PveFormationPart::Stored(names, skills);
    }
    template <class F> static Variant Fn(F function) { return PveFormationPart::Fn(std::move(function)); }
    Variant Recorder() { return formation.Recorder(); }
    pveformationZevUIManager* Open(const UIManager::Pars& pars) { return formation.Open(pars); }
    static UIManager::Pars ParsOf(std::initializer_list<Variant> values) { return PveFormationPart::ParsOf(values); }
    static Names Slots(const pveformationZevUIManager& screen) { return PveFormationPart::Slots(screen); }
    static Names Rows(const pveformationZevUIManager& screen) { return PveFormationPart::Rows(screen); }
    void TapRow(const pveformationZevUIManager& screen, const std::string& name) { formation.TapRow(screen, name); }
    static ZevFormationWuJiangItem* RowItem(const pveformationZevUIManager& screen, const std::string& name)
    {
        return PveFormationPart::RowItem(screen, name);
    }
    static std::string ButtonLook(const pveformationZevUIManager& screen)
    {
        return PveFormationPart::ButtonLook(screen);
    }
    void Click(pveformationZevUIManager& screen, const std::string& path) { formation.Click(screen, path); }

    // Members are initialised in the order they are declared: formation refers to mainCity, and
    // fights refers to a list inside formation. Moving a line up would bind a reference to an
    // object not yet built.
    MainCityPart mainCity{windows, api, requested, redirect};
    PveFormationPart formation{mainCity};
    std::vector<VariantList>& fights = formation.fights;
};

// Turns a list of texts from a recorded call into plain names for comparison. It fits the names
// and the strategist ids, not the strategist records that the plain screen adds at the end.
inline Names NamesOf(const Variant& list)
{
    Names names;
    for (const Variant& v : list.AsList())
        names.push_back(v.AsString());
    return names;
}
} // namespace zev::testing
