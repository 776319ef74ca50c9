#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct CountryWarCountry;
/// One country panel: objects 0 the allied mark, 1 the protection mark; label 0 the description.
class CountryWarSituationCountryInfoProp final : public Component
{
public:
    Handle<GameObject> m_AlliedCountryObj, m_ProtectBuffObj;
    Handle<ui::Label> m_DescLabel;

    /// Takes the slots; called once when the window adds the panel.
    void Take();
    void BindValue(const Ref<CountryWarCountry>& country, int32_t occupationCount);
};
} // namespace zev
