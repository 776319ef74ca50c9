#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct CountryWarRank;
/// One super ranking entry: objects 0 the player row, 1 the empty row; labels 0 title, 1 name, 2 level, 3 fight
/// power, 4 ranking value, 5 praise count; sprites 0 head, 1 praise icon; click 0 the praise button.
class CountryWarSuperRankItem final : public ZevListItemBase<Ref<CountryWarRank>>
{
public:
    Handle<ui::Label> m_RankTitle, m_PlayerName, m_Level, m_Fight, m_RankValue, m_PraiseCount;
    Handle<ui::Sprite> m_PlayerLogo, m_PraiseSprite;
    Handle<GameObject> m_PlayerObj, m_NoneObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<CountryWarRank>& val) override;
};
} // namespace zev
