/*
 * Fills one material cell of an exchange row with icon, frame, held and needed amounts, and the
 * marks for souls, chips and stars. BindValue asks OwnedCount how much the player holds and stores
 * in isGet whether that is enough. OwnedCount chooses its source by the id's prefix:
 * JiaNianHuaData::current for horses and forage, the player info for gold and silver, the package
 * for the rest. These sources have to be up to date before a cell is bound, because the label is
 * not recalculated later.
 */
#include "events/carnival/dui_huan_item_reward_prop.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/widget_setters.h"

#include <string>
#include <string_view>

namespace zev
{
using namespace events;

void DuiHuanItemRewardProp::Awake()
{
    TakeRewardParts(*this);
}

int64_t DuiHuanItemRewardProp::OwnedCount(const Text& itemId)
{
    const std::string_view id = itemId.view();
    const RightData* data = JiaNianHuaData::current.get();
    // Horses and forage are answered before the facade is needed. Without carnival data, or
    // without a matching record, the count is 0.
    if (id.starts_with("horse_"))
    {
        const auto horse = data ? data->FindHorse(itemId) : nullptr;
        return horse ? horse->count : 0;
    }
    if (id.starts_with("forage"))
    {
        const auto food = data ? data->FindFood(itemId) : nullptr;
        return food ? food->count : 0;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, 0);
    if (id.starts_with("money_gold"))
        return facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
    if (id.starts_with("money_silver"))
        return facade->ZevPlayerInfo() ? static_cast<int32_t>(facade->ZevPlayerInfo()->silver) : 0;
    int64_t owned = 0;
    // The callback writes to a local by reference and the value is returned right after, so this
    // relies on the callback running before the call returns.
    ZevlistPackageItems(
        *facade,
        [&owned, &itemId](const Ref<ZevPackagePlayerItems>& all)
        {
            if (!all)
                return;
            for (const auto& entry : all->items)
                if (entry && entry->itemId == itemId)
                {
                    // The first entry with this id decides the count; later entries are not added
                    // to it.
                    owned = entry->count;
                    return;
                }
        },
        nullptr);
    return owned;
}

void DuiHuanItemRewardProp::BindValue(const Ref<ZevRewardItem>& item, int32_t logoSize)
{
    if (!item || item->itemName.IsNullOrEmpty() || item->count < 1)
    {
        isNull = true;
        gameObject().SetActive(false);
        return;
    }
    isNull = false;
    gameObject().SetActive(true);
    const Text id = item->itemName;
    // At 77 the icon and frame are not resized below. Another size sets the icon to it and the
    // frame 7 larger, so 60 gives a frame of 67.
    const bool natural = logoSize == 77;
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), id, natural);
    ZevStarHelper::ZevBindItemFrame(spItemFrame.Get(), ZevDropHelper::ZevDropColor(id), natural);
    itemName = id;

    const std::string_view name = id.view();
    const bool currency = name.starts_with("horse_") || name.starts_with("forage") || name.starts_with("money_gold") ||
                          name.starts_with("money_silver");
    const int64_t owned = OwnedCount(id);
    const int64_t needed = item->count;
    isGet = owned >= needed;
    // The held amount is capped at the needed one: 20 held of 5 reads 5/5, while 3 held reads 3/5.
    SetText(labelCount, isGet ? std::to_string(needed) + "/" + std::to_string(needed)
                              : std::to_string(owned) + "/" + std::to_string(needed));
    // Horses, forage, gold and silver have no stars, soul mark or chip, so they stop here and do
    // not reach the resizing step either.
    if (currency)
    {
        SetActive(soul, false);
        return;
    }
    // The cell may have shown another item before, whose stars would otherwise remain.
    ZevStarHelper::ZevClearStar(starRoot.Get());
    if (name.starts_with("soul_") || name.starts_with("wujiang_"))
    {
        const bool isSoul = name.starts_with("soul_");
        SetActive(soul, isSoul);
        if (!isSoul)
        {
            const int32_t stars = ResTableFullNameWrapper::GetIntItem(Text("actor"), id, Text("initialstar"));
            const ui::Sprite* frame = spItemFrame.Get();
            // Places the stars one depth above the frame, or at depth 1 if there is no frame.
            ZevStarHelper::ZevShowStar(starRoot.Get(), stars, frame ? frame->depth + 1 : 1, Vector3{0, 0, 0},
                                       Vector3{12, 0, 0}, 13, true, true);
            // A wujiang_ item shows stars in place of an amount, so the label written above is
            // blanked. isGet still holds the result of the count.
            SetText(labelCount, "");
        }
        // Replaces the frame chosen by drop colour above, for soul_ and wujiang_ ids alike.
        ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 8);
    }
    else
        SetActive(soul, name.starts_with("chip_"));
    ZevWiseSkillChip::LoadWiseskillChip(soul.Get(), id, spItemFrame.Get(), natural);
    if (!natural)
    {
        if (ui::Sprite* icon = logo.Get())
            icon->SetSize(logoSize, logoSize);
        if (ui::Sprite* frame = spItemFrame.Get())
            frame->SetSize(logoSize + 7, logoSize + 7);
    }
}

ZEV_REGISTER_TYPE(DuiHuanItemRewardProp).Base<ZevItemBase>();
} // namespace zev
