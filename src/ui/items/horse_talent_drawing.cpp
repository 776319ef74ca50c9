/*
 * Turns a talent and its table row into widget texts, sprites and group visibility. Cell guards
 * each read of the row, so the text and icon helpers built on it get an empty text for a missing
 * cell.
 */
#include "ui/items/horse_talent_drawing.h"

#include "core/format.h"
#include "engine/game_object.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/horses.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/widget_setters.h"

namespace zev::horse_talent
{
namespace
{
// Inclusive: a recommended talent of level 5 shows the mark, one of level 4 does not.
constexpr int32_t RecommendFromLevel = 5;

} // namespace

Text Cell(const List<Text>& infos, std::size_t i)
{
    // The order matters: the list is tested before its count, and the count before the element is
    // read.
    return infos && i < infos.Count() && !infos[i].IsNull() ? infos[i] : Text("");
}

std::string Attribute(const List<Text>& infos, const ZevHorseTalentInfo& talent)
{
    return Format(Cell(infos, 4), {FormatArg(talent.attributeNum)});
}

std::string Coloured(int32_t level, const std::string& text)
{
    // Level 3 looks up "horseTalent_color3" and puts the text into that format.
    return Format(Localization::Localize(Text("horseTalent_color" + std::to_string(level))), {FormatArg(text)});
}

bool IsFilled(const Ref<ZevHorseTalentInfo>& talent)
{
    return talent && !talent->talentName.IsNullOrEmpty();
}

void BindIcon(const Handle<ui::Sprite>& icon, const Handle<ui::Sprite>& frame, const List<Text>& infos, int32_t level)
{
    ZevAtlasHelper::ZevBindSprite(icon.Get(), Cell(infos, 2), Cell(infos, 3), false);
    ZevStarHelper::ZevBindItemFrame(frame.Get(), level);
}

void ShowGroups(const Handle<GameObject>& open, const Handle<GameObject>& notGet, const Handle<GameObject>& mark,
                const ZevHorseTalentInfo* talent)
{
    // A null talent counts as not obtained.
    const bool got = talent && talent->isGet;
    SetActive(notGet, !got);
    SetActive(open, got);
    // The mark does not depend on the talent being obtained.
    SetActive(mark, talent && talent->talentLevel >= RecommendFromLevel && talent->isRecommend);
}

void ShowEmpty(const Handle<GameObject>& open, const Handle<GameObject>& notGet, const Handle<GameObject>& mark)
{
    SetActive(open, false);
    SetActive(notGet, true);
    SetActive(mark, false);
}

void Restart(const Handle<UI3DFX>& fx, bool play)
{
    UI3DFX* effect = fx.Get();
    if (!effect)
        return;
    // A playing effect is stopped first, so that Play starts it over.
    if (effect->IsPlaying() || !play)
        effect->Stop();
    if (play)
        effect->Play();
}
} // namespace zev::horse_talent
