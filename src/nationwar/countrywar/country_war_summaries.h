#pragma once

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
};

/// The final result of a finished war. Labels 5 the outcome title, 6 the cities-taken text.
class CountryWarResultSummary final : public CountryWarSummary
{
public:
    Handle<ui::Label> m_ResultTitle, m_OccupiedCityDesc;

    void Awake() override;
    void BindValue(const Ref<CountryWarReport>& val) override;
};

/// Yesterday's personal report with the choice not to show it again that day. Objects 1 the list of cities lost,
/// 2 the check mark; label 5 the alliance text; click 1 the choice's toggle. The choice is stored only when the
/// panel is folded with the mark ticked.
class CountryWarYesterdaySummary final : public CountryWarSummary
{
public:
    Handle<GameObject> m_ShowChooseObj;
    Handle<ui::Label> m_AlliedCountryDesc;
    Handle<OnClickWrapper> m_NoShowClick;
    Handle<CountryWarOccupyCityList> m_LostCityList;

    [[nodiscard]] bool NotShowYesterdaySummary() const { return notShowValue; }
    void SetNotShowYesterdaySummary(bool value) { notShowValue = value; }

    void Awake() override;
    void BindValue(const Ref<CountryWarReport>& val) override;
    void OnStretchClick(const Variant& sender) override;
    void OnNoShowClick(const Variant& sender);

private:
    bool notShowValue = false;
};
} // namespace zev
