/*
 * Fills a player row of the rankings from one record. The record's RankType picks the layout, a
 * second value or a praise icon, and the icon also depends on BMyCountry and on the praise cache
 * shared through the situation window. These inputs are read only while binding, so a later change
 * shows after the next bind.
 */
#include "nationwar/countrywar/country_war_rank_item.h"

#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"

#include <string>

namespace zev
{
using namespace situation;

void CountryWarRankItem::Awake()
{
    const GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    m_RankSprite = SpriteAt(root, 0);
    m_PraiseSprite = SpriteAt(root, 1);
    m_RankLabel = LabelAt(root, 0);
    m_PlayerName = LabelAt(root, 1);
    m_PlayerLevel = LabelAt(root, 2);
    m_ValLabel1 = LabelAt(root, 3);
    m_ValLabel2 = LabelAt(root, 4);
}

void CountryWarRankItem::ZevDoBindValue(const Ref<CountryWarRankPlayer>& val)
{
    // A null record hides the row, which is why every other bind has to switch it on again.
    if (!val)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // Rank 2 shows the sprite "ui_paihangbang_xiao2" and hides the label; rank 4 hides the sprite
    // and shows "4".
    const bool medal = val->rank <= 3;
    SetActive(m_RankSprite, medal);
    SetActive(m_RankLabel, !medal);
    if (medal)
    {
        if (ui::Sprite* s = m_RankSprite.Get())
            s->spriteName = "ui_paihangbang_xiao" + std::to_string(val->rank);
    }
    else
        SetText(m_RankLabel, Text(std::to_string(val->rank)));
    const Ref<ZevPlayerBaseInfo>& base = val->playerBaseInfo;
    SetText(m_PlayerName, base ? base->playerName : Text(""));
    SetText(m_PlayerLevel, ZevStarHelper::ZevLevelFormat(base ? base->level : 0));
    SetText(m_ValLabel1, Text(std::to_string(val->val1)));
    // Type 1 uses the second value in place of the praise icon. Both are switched in either case
    // because a reused row may last have shown the other layout.
    if (val->RankType == 1)
    {
        SetActive(m_ValLabel2, true);
        SetText(m_ValLabel2, Text(std::to_string(val->val2)));
        SetActive(m_PraiseSprite, false);
        return;
    }
    SetActive(m_ValLabel2, false);
    SetActive(m_PraiseSprite, true);
    const auto& cache = CountryWarSituationZevUIManager::m_PraisePlayerDic;
    const auto found = cache.find(val->PraisePlayerId().str());
    // A player missing from the cache counts as not praised, and with no likes left even a praised
    // player gets "atlas_legion".
    const bool praised = found != cache.end() && found->second && val->LeaveLikeCount > 0;
    ZevAtlasHelper::ZevBindSprite(m_PraiseSprite.Get(), Text(praised ? "atlas_legion_1" : "atlas_legion"),
                                  Text(BMyCountry ? "ui_gz_zan" : "ui_gz_cai"), true);
}

ZEV_REGISTER_TYPE(CountryWarRankItem);
} // namespace zev
