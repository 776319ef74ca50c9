/*
 * Fills one row of a rank reward table from a band of ranks. Awake finds the row's widgets by
 * their index in the template; each bind then picks one of three captions, flattens the band's
 * money and items into cells, and hands those to the cell components. Binding reads the player's
 * rank and the two caption keys from the row's own fields, so they have to be set before it.
 */
#include "modes/pvp/zev_rank_reward_item.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"

#include <string>

namespace zev
{

namespace
{
// Wraps a money amount as a reward item, so the cells draw it by the same path as a real item.
Ref<ZevRewardItem> Money(const char* id, int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text(id);
    item->count = count;
    return item;
}
} // namespace

void ZevRankRewardItem::Awake()
{
    GameObject& o = gameObject();
    firstRankObj = pvp::ObjectAt(o, 0);
    rankObj = pvp::ObjectAt(o, 1);
    myRankObj = pvp::ObjectAt(o, 2);
    // The cells follow the three state objects, so they are the template's objects 3 to 6.
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = pvp::Ensure<ZevRankRewardItemProp>(pvp::ObjectAt(o, 3 + i));
    rankTitle = pvp::LabelAt(o, 0);
    rankTitleSprite = At(o, &UISpriteContainer::sprites, 0);
}

Text ZevRankRewardItem::RankHint() const
{
    return ZevRankHint.IsNullOrEmpty() ? Text("PVPRank") : ZevRankHint;
}

Text ZevRankRewardItem::RankLabel() const
{
    return ZevRankLabel.IsNullOrEmpty() ? Text("ranklabel") : ZevRankLabel;
}

// Null items are skipped without using up a cell. With silver 500, gold 0 and five items, the
// result is the silver and the first three items.
std::vector<Ref<ZevRewardItem>> ZevRankRewardItem::Cells(const ZevRewardRecord& band)
{
    std::vector<Ref<ZevRewardItem>> cells;
    if (band.silver >= 1)
        cells.push_back(Money("money_silver", band.silver));
    if (band.gold >= 1)
        cells.push_back(Money("money_gold", band.gold));
    if (band.items)
        for (const Ref<ZevRewardItem>& item : *band.items)
            if (item && cells.size() < CellCount)
                cells.push_back(item);
    if (cells.size() > CellCount)
        cells.resize(CellCount);
    return cells;
}

// 135 gives the hours text with 2 and the minutes text with 15, 120 gives the hours alone, 45 the
// minutes alone, and 0 an empty text.
Text ZevRankRewardItem::MinutesText(int32_t minutes)
{
    std::string text = minutes > 59 ? kit::LocFormat("createRole_hours", {FormatArg(minutes / 60)}) : "";
    if (minutes % 60 > 0)
        text += kit::LocFormat("createRole_minutes", {FormatArg(minutes % 60)});
    return Text(text);
}

void ZevRankRewardItem::ZevDoBindValue(const Ref<ZevRewardRecord>& val)
{
    if (!val)
    {
        gameObject().SetActive(false);
        return;
    }
    // An earlier null may have hidden this row, so it is switched on again before it is filled.
    gameObject().SetActive(true);
    const ZevRewardRecord& band = *val;
    // Only a single rank gets a medal: 2 to 2 does, 1 to 3 does not.
    const bool medal = band.minRank == band.maxRank && band.minRank >= 1 && band.minRank <= 3;
    // This key is tested before the medal because minRank then holds minutes: a band of 1 to 1
    // must read as one minute, not as first place.
    if (ZevRankHint == "createRoleRewardRank")
    {
        SetActive(rankObj, true);
        SetActive(firstRankObj, false);
        SetText(rankTitle, kit::LocFormat(ZevRankHint.str(), {FormatArg(MinutesText(band.minRank).str())}));
    }
    else if (medal)
    {
        SetActive(firstRankObj, true);
        SetActive(rankObj, false);
        ZevAtlasHelper::ZevBindSprite(rankTitleSprite.Get(), Text(pvp::Atlas),
                                      Text("ui_paihangbang_xiao" + std::to_string(band.minRank)), true);
    }
    else
    {
        SetActive(rankObj, true);
        SetActive(firstRankObj, false);
        if (band.minRank == band.maxRank)
            SetText(rankTitle, kit::LocFormat(RankLabel().str(), {FormatArg(band.minRank)}));
        else
            SetText(rankTitle, kit::LocFormat(RankHint().str(), {FormatArg(band.minRank), FormatArg(band.maxRank)}));
    }
    const std::vector<Ref<ZevRewardItem>> cells = Cells(band);
    // Cells past the band's rewards are bound to null, which clears what a previous band left in
    // them.
    for (size_t i = 0; i < items.size(); ++i)
        if (ZevRankRewardItemProp* cell = items[i].Get())
            cell->ZevBindValue(i < cells.size() ? cells[i] : nullptr);
    // Both ends count as inside. The default rank 0 marks no band that starts at 1 or later.
    SetActive(myRankObj, ZevCurrentRank >= band.minRank && ZevCurrentRank <= band.maxRank);
}

ZEV_REGISTER_TYPE(ZevRankRewardItem);
} // namespace zev
