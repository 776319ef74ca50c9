#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct CountryWarPlayerFormation;
/// A team standing in a city: labels 0 name, 1 level, 2 fight, 3 force; sprites 0 the head, 1 its frame; clicks
/// 0 the row (detail) and 1 its button, when the template has them.
class CountryWarMemberTeamItem final : public ZevListItemBase<Ref<CountryWarPlayerFormation>>
{
public:
    Handle<ui::Label> m_PlayerName, m_PlayerLevel, m_PlayeFight, m_PlayerForce;
    Handle<ui::Sprite> m_PlayerIcon, m_PlayerHeadFrame;

    void Awake() override;
    void ZevDoBindValue(const Ref<CountryWarPlayerFormation>& team) override;
};
} // namespace zev
