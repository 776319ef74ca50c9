/*
 * Builds a window with five slots, feeds it generals made by the test and reads back what it
 * shows. SetUp creates the widgets and an empty response, which the window and the fixture then
 * share; a test adds candidates, calls LoadValue, taps rows and compares the results. The helpers
 * read two different things: Slots gives what the slots display, Placed the names stored in the
 * response.
 */
#pragma once

// Test-only: a formation window over hand-made candidates, with slot objects whose title labels can be
// read, and the city fixture's recorders for toasts and alerts.

#include "city/city_testing.h"
#include "engine/ui/label.h"
#include "generals/formation/formation_base_zev_ui_manager.h"
#include "protocol/messages/generals.h"
#include "ui/template_containers.h"

#include <string>
#include <vector>

namespace zev::testing
{
template <class T> class TestFormationWindow : public FormationBaseZevUIManager<T>
{
public:
    // Raised by DoFightClick, so a test can tell that a fight click got through.
    int32_t fightClicks = 0;
    void DoFightClick() override { ++fightClicks; }
};

inline Ref<WuJiangBase> General(const char* name, int32_t posType, int32_t fight)
{
    auto general = MakeRef<WuJiangBase>();
    general->name = Text(name);
    general->posType = posType;
    general->fight = fight;
    // The level is the same for each general, as callers vary only name, position type and fight.
    general->level = 10;
    return general;
}

template <class T> class FormationFixture : public CityTest
{
protected:
    using Window = TestFormationWindow<T>;

    void SetUp() override
    {
        CityTest::SetUp();
        GameObject& object = engine.CreateObject("ui_win_testformation");
        window = &object.AddComponent<Window>();
        auto& fightLabel = engine.CreateObject("fight").template AddComponent<ui::Label>();
        window->fight = Handle<ui::Label>(fightLabel);
        // Slot i is both element i of the window's vector and formationPos i; SlotTitle and the
        // tests' clicks by index rely on that order.
        for (int32_t i = 0; i < 5; ++i)
        {
            GameObject& slotObject = engine.CreateObject("slot" + std::to_string(i));
            auto& labels = slotObject.AddComponent<UILabelContainer>();
            labels.labels.emplace_back(engine.CreateObject("level").template AddComponent<ui::Label>());
            labels.labels.emplace_back(engine.CreateObject("title").template AddComponent<ui::Label>());
            auto& slot = slotObject.AddComponent<ZevFormationBaseWuJiang<T>>();
            slot.level = labels.labels[0];
            slot.title = labels.labels[1];
            slot.formationPos = i;
            window->formationWuJiangs.emplace_back(slot);
        }
        info = MakeRef<FormationResp<T>>();
        window->formationInfo = info;
    }

    // Changes only the response; the tests call LoadValue afterwards to have the window take in
    // the new entry.
    Ref<T> Add(const Ref<WuJiangBase>& general)
    {
        auto entry = MakeRef<T>();
        entry->wuJiang = general;
        info->wuJiangs.Add(entry);
        return entry;
    }
    /// Names shown by the slots, "-" for an empty one.
    std::vector<std::string> Slots() const
    {
        std::vector<std::string> shown;
        for (const auto& slot : window->formationWuJiangs)
        {
            const Text name = slot->ZevwuJiangName();
            shown.push_back(name.IsNullOrEmpty() ? "-" : name.str());
        }
        return shown;
    }
    std::string SlotTitle(size_t i) const { return window->formationWuJiangs[i]->title->text(); }
    std::vector<std::string> Placed() const
    {
        std::vector<std::string> names;
        for (const Text& name : *info->formationWuJiangs)
            names.push_back(name.str());
        return names;
    }
    /// The candidate row showing that general.
    typename Window::RowRef RowOf(const std::string& name) const
    {
        // Searches the rows of the open tab, so a general listed only under another tab gives an
        // empty result.
        for (const auto& row : *window->CandidateRows())
            if (row->wuJiangEx->wuJiang->name.str() == name)
                return row;
        return {};
    }
    void Tap(const std::string& name) { window->OnWuJiangChecked(RowOf(name)); }
    std::string FightLabel() const { return window->fight->text(); }

    // Not owned: the component belongs to the engine object made in SetUp.
    Window* window = nullptr;
    Ref<FormationResp<T>> info;
};
} // namespace zev::testing
