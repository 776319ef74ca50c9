#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct CountryWarRankPlayer;
/// A ranked player: labels 0 rank, 1 name, 2 level, 3 first value, 4 second value; sprites 0 the medal, 1 the
/// praise icon; click 0 the praise button.
class CountryWarRankItem final : public ZevListItemBase<Ref<CountryWarRankPlayer>>
{
public:
    Handle<ui::Sprite> m_RankSprite, m_PraiseSprite;
    Handle<ui::Label> m_RankLabel, m_PlayerName, m_PlayerLevel, m_ValLabel1, m_ValLabel2;
    bool BMyCountry = false; ///< the shown country is the player's own

    void Awake() override;
    void ZevDoBindValue(const Ref<CountryWarRankPlayer>& val) override;
};
} // namespace zev
