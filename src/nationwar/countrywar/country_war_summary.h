#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"

#include <cstdint>
#include <vector>

namespace zev
{
class CountryWarOccupyCityList;
class GameObject;
class OnClickWrapper;
struct CountryWarReport;
namespace ui
{
class Label;
}

/// The base of the two report panels of the situation window: the player's war statistics and the cities taken.
/// Slots: object 0 the list of cities taken; labels 0 battles, 1 attacks, 2 defences, 3 kills, 4 losses; click 0
/// the fold button. The situation window adds the panel to its object and binds it right after activating it.
class CountryWarSummary : public Behaviour
{
public:
    Handle<ui::Label> m_FightDescLabel, m_AttackDescLabel, m_DefenseDescLabel, m_KillCountDescLabel, m_DeadDescLabel;
    Handle<OnClickWrapper> m_StretchClick;
    Handle<CountryWarOccupyCityList> m_OccupyCityList;
    std::vector<Handle<GameObject>> m_Objs;
    std::vector<Handle<ui::Label>> m_Labels;
    std::vector<Handle<OnClickWrapper>> m_OnClickWrappers;

    void Awake() override;
    virtual void BindValue(const Ref<CountryWarReport>& val);
    /// Folds the panel away.
    virtual void OnStretchClick(const Variant& sender);

protected:
    /// Binds a list of cities taken or lost; a report without them shows an empty list.
    static void FillCityList(const Handle<CountryWarOccupyCityList>& list, const List<int32_t>& cities);
};
} // namespace zev
