#pragma once

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/template_containers.h"

#include <cstdint>
#include <vector>

namespace zev
{
/// A formation window over its own slot and list classes (Base: FormationBaseZevUIManager or
/// FormationWithWiseSkillZevUIManager of the entry type): when it initialises, object 0 of the window's first
/// object list becomes the candidate list and objects 1 to SlotCount() the slots at positions 0 onwards, each
/// given its class when the template lacks it; the base then gets them in slot order.
template <class Slot, class List, class Base> class FormationScreenOf : public Base
{
public:
    Handle<List> list;
    std::vector<Handle<Slot>> formationWuJs;

    void ZevInitOther() override
    {
        TakeWidgets();
        Base::ZevInitOther();
    }

    void LoadTemplateValues() override
    {
        this->formationWuJiangs.clear();
        for (const Handle<Slot>& slot : formationWuJs)
            if (Slot* s = slot.Get())
                this->formationWuJiangs.emplace_back(*s);
        if (List* l = list.Get())
            this->wuJiangList = decltype(this->wuJiangList)(*l);
    }

protected:
    /// How many slots the window's template holds.
    [[nodiscard]] virtual int32_t SlotCount() const { return 5; }

private:
    template <class C> static C& Part(GameObject& object)
    {
        if (C* part = object.GetComponent<C>())
            return *part;
        return object.AddComponent<C>();
    }

    void TakeWidgets()
    {
        GameObject& window = this->gameObject();
        if (GameObject* listObject = ObjectAt(window, 0).Get())
            list = Handle<List>(Part<List>(*listObject));
        formationWuJs.clear();
        for (int32_t pos = 0; pos < SlotCount(); ++pos)
            if (GameObject* slotObject = ObjectAt(window, static_cast<size_t>(pos) + 1).Get())
            {
                Slot& slot = Part<Slot>(*slotObject);
                slot.formationPos = pos;
                formationWuJs.emplace_back(slot);
            }
    }
};

/// The candidate rank of the modes where generals die: alive unlocked, alive locked, dead unlocked, dead locked.
template <class Row> [[nodiscard]] int32_t DeadRank(const Row& row)
{
    return (row.wuJiangEx && row.wuJiangEx->isDead ? 2 : 0) + (row.isLock ? 1 : 0);
}

/// A locked row or a dead general cannot be chosen.
template <class RowRef> [[nodiscard]] bool IsLockedOrDead(const RowRef& row)
{
    return row && (row->isLock || (row->wuJiangEx && row->wuJiangEx->isDead));
}
} // namespace zev
