/*
 * Fills one row of the super ranking from a ranking record. Awake looks up the widgets by slot,
 * and each bind then picks one of three looks: blank for no record, the title with the empty row
 * for a ranking without a named player, or the full player row. The praise state and the viewer's
 * own country come from static data shared with the situation window. They are read at bind time,
 * so a later change shows only after another bind.
 */
#include "nationwar/countrywar/country_war_super_rank_item.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/war_record_reads.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"

#include <string_view>

namespace zev
{
using namespace situation;

namespace
{
constexpr std::string_view SkillHead = "ui_skill_";

// A missing cache entry counts as not praised. The lookup uses find so that drawing a row adds no
// entry to the shared dictionary.
bool Praised(const Ref<CountryWarRankPlayer>& player)
{
    if (!player || player->LeaveLikeCount <= 0)
        return false;
    const auto& cache = CountryWarSituationZevUIManager::m_PraisePlayerDic;
    const auto found = cache.find(player->PraisePlayerId().str());
    return found != cache.end() && found->second;
}

// False while the own country is unknown, so every player then counts as foreign.
bool IsMyCountry(int32_t countryId)
{
    const Ref<CountryWarCountry>& mine = CountryWarSituationZevUIManager::m_MyCountryInfo;
    return mine && mine->countryId == countryId;
}

// An empty head falls back to a default picture. A name such as ui_skill_12 loses its
// nine-character prefix to give the key 12, under which the skill table names the atlas, while the
// sprite keeps the full name. Other names go through the drop helper and use the head atlas.
void BindHead(ui::Sprite* head, const Text& headTexture)
{
    if (headTexture.IsNullOrEmpty())
        ZevAtlasHelper::ZevBindSprite(head, Text("atlas_head"), Text("ui_head_npc54"), false);
    else if (headTexture.str().starts_with(SkillHead))
        ZevAtlasHelper::ZevBindSprite(head,
                                      ResTableFullNameWrapper::GetItem(
                                          Text("skill"), Text(headTexture.str().substr(SkillHead.size())),
                                          Text("atlasName")),
                                      headTexture, true);
    else
        ZevAtlasHelper::ZevBindSprite(head, Text("atlas_head"), ZevDropHelper::ZevDropIconKey(headTexture), false);
}
} // namespace

void CountryWarSuperRankItem::Awake()
{
    const GameObject& root = gameObject();
    m_PlayerObj = ObjectAt(root, 0);
    m_NoneObj = ObjectAt(root, 1);
    m_RankTitle = LabelAt(root, 0);
    m_PlayerName = LabelAt(root, 1);
    m_Level = LabelAt(root, 2);
    m_Fight = LabelAt(root, 3);
    m_RankValue = LabelAt(root, 4);
    m_PraiseCount = LabelAt(root, 5);
    m_PlayerLogo = SpriteAt(root, 0);
    m_PraiseSprite = SpriteAt(root, 1);
    onBtnZevClick = ClickAt(root, 0);
}

void CountryWarSuperRankItem::ZevDoBindValue(const Ref<CountryWarRank>& val)
{
    if (!val)
    {
        SetActive(m_PlayerObj, false);
        SetActive(m_NoneObj, false);
        SetText(m_RankTitle, Text(""));
        return;
    }
    SetText(m_RankTitle, kit::Loc("countryWarRank_superTitle" + std::to_string(val->rankType)));
    const Ref<CountryWarRankPlayer>& player = val->rankPlayer;
    const Ref<ZevPlayerBaseInfo> base = player ? player->playerBaseInfo : nullptr;
    // A ranking nobody holds still keeps its title, which is why the title is set before this
    // test.
    if (!player || !base || base->playerName.IsNullOrEmpty())
    {
        SetActive(m_PlayerObj, false);
        SetActive(m_NoneObj, true);
        return;
    }
    SetActive(m_PlayerObj, true);
    SetActive(m_NoneObj, false);
    SetText(m_PlayerName, base->playerName);
    SetText(m_Level, kit::LocFormat("level", {FormatArg(base->level)}));
    SetText(m_Fight, kit::LocFormat("countryWar_formationFight", {FormatArg(base->GetFight())}));
    SetText(m_RankValue,
            kit::LocFormat("countryWarRank_rankTypeVal" + std::to_string(val->rankType), {FormatArg(player->val1)}));
    SetText(m_PraiseCount, Text(std::to_string(player->val2)));
    // Atlas and sprite vary independently: the praise state picks the atlas and the country picks
    // the sprite, so a praised foreigner gets ui_gz_cai from atlas_legion_1.
    ZevAtlasHelper::ZevBindSprite(m_PraiseSprite.Get(), Text(Praised(player) ? "atlas_legion_1" : "atlas_legion"),
                                  Text(IsMyCountry(player->countryId) ? "ui_gz_zan" : "ui_gz_cai"), true);
    BindHead(m_PlayerLogo.Get(), base->headTexture);
}

ZEV_REGISTER_TYPE(CountryWarSuperRankItem);
} // namespace zev
