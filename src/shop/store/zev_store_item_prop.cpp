/*
 * Fills one cell of the goods grid. Awake looks up the widgets by index, and ZevDoBindValue then
 * rewrites them for the good it is given, or blanks them for none. Because a cell can be bound
 * again, each path also switches off what an earlier good may have left on.
 */
#include "shop/store/zev_store_item_prop.h"

#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "protocol/messages/shop.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using namespace store_good_view;

void ZevStoreItemProp::Awake()
{
    GameObject& root = gameObject();
    // Without a click container, or with an empty one, the cell simply gets no detail click.
    if (const auto* clicks = root.GetComponent<OnClickContainer>(); clicks && !clicks->onClickWrappers.empty())
        onDetailZevClick = clicks->onClickWrappers[0];
    TakeItemView(view, services::ObjectAt(root, 0), true);
    view.fightSoulView = services::ObjectAt(root, 1);
    view.fightSoulIcon = ChildSprite(view.fightSoulView, 1);
    soldOut = services::ObjectAt(root, 2);
    view.starRoot = services::ObjectAt(root, 3);
    nameLabel = services::LabelAt(root, 0);
    priceLabel = services::LabelAt(root, 1);
    countLabel = services::LabelAt(root, 2);
    currency = services::SpriteAt(root, 0);
    discount = services::SpriteAt(root, 1);
    lockMark = services::SpriteAt(root, 2);
}

void ZevStoreItemProp::ZevDoBindValue(const Ref<StoreItem>& good)
{
    // Cleared before anything else, since only "wujiang_" goods draw stars below and a rebound
    // cell would otherwise keep the previous ones.
    ZevStarHelper::ZevClearStar(view.starRoot.Get());
    if (!good)
    {
        SetActive(view.itemView, false);
        SetActive(view.fightSoulView, false);
        SetActive(currency, false);
        SetActive(soldOut, false);
        SetActive(discount, false);
        SetActive(lockMark, false);
        SetText(nameLabel, "");
        SetText(countLabel, "");
        SetText(priceLabel, "");
        return;
    }
    SetActive(currency, true);
    const Text& id = good->itemId;
    // A true result means the fight-soul view has taken over, name label included, so the whole
    // item branch is skipped. Price, currency and marks further down serve both kinds.
    if (BindFightSoul(view, id, nameLabel))
        SetText(countLabel, "");
    else
    {
        SetActive(view.itemView, true);
        SetActive(view.fightSoulView, false);
        ZevWiseSkillChip::LoadWiseskillChip(view.fragmentMark ? &view.fragmentMark->gameObject() : nullptr, id,
                                            view.frame.Get(), true);
        bool fragment = false, position = false, spirit = false;
        if (Starts(id, "soul_"))
        {
            ZevStarHelper::ZevBindHeadFrame(view.frame.Get(), 8);
            fragment = position = true;
            // Five is the length of "soul_": "soul_abc" gives "abc", the key into the "actor"
            // table.
            const Text general(std::string(id.view().substr(5)));
            const int32_t posType = ResTableFullNameWrapper::GetIntItem(Text("actor"), general, Text("posType"));
            if (ui::Sprite* mark = view.positionMark.Get())
                mark->spriteName = posType == 0 ? "ui_com_qian1" : "ui_com_hou1";
        }
        else if (Starts(id, "jiangling_"))
        {
            ZevStarHelper::ZevBindHeadFrame(view.frame.Get(), 14);
            spirit = true;
        }
        else
        {
            ZevStarHelper::ZevBindItemFrame(view.frame.Get(), ZevDropHelper::ZevDropColor(id));
            fragment = Starts(id, "chip_") || Starts(id, "wiseskillChip_");
            if (Starts(id, "wujiang_"))
                ShowStars(view, id);
        }
        // Written for true and false alike, so a mark from the previous good goes off.
        SetActive(view.fragmentMark, fragment);
        SetActive(view.positionMark, position);
        SetActive(view.spiritMark, spirit);
        SetText(nameLabel, ZevDropHelper::ZevDropTitle(id).str());
        ZevAtlasHelper::ZevBindDropSprite(view.icon.Get(), id, true);
        SetText(countLabel, "x" + std::to_string(good->count));
    }
    // The price of the whole stack. Widened before multiplying: 300000 x 10000 is 3000000000, past
    // the 32-bit limit.
    SetText(priceLabel, std::to_string(static_cast<int64_t>(good->price) * good->count));
    SetCurrency(currency, good->typeId);
    SetActive(discount, good->disCount > 0);
    SetActive(soldOut, good->isBought);
    // Sold out wins over locked. The level itself still counts as locked: a good of level 12 opens
    // when the current level is 13.
    SetActive(lockMark, !good->isBought && good->levelId >= StoreCurrentLevelId());
}

ZEV_REGISTER_TYPE(ZevStoreItemProp);
} // namespace zev
