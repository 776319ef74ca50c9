/*
 * Fills a reward cell from one reward: icon, count, mark, frame and, for a general, a row of
 * stars. Awake collects the parts from the cell's containers and ZevBindValue may then run any
 * number of times, so each bind undoes what an earlier item left behind. The prefix of the item's
 * name selects the branch that sets mark and frame, and ZevWiseSkillChip has the last word on
 * both.
 */
#include "ui/items/zev_pay_gift_item_reward_prop.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>
#include <vector>

namespace zev
{
namespace
{

} // namespace

void ZevPayGiftItemRewardProp::Awake()
{
    GameObject& object = gameObject();
    if (const auto* labels = object.GetComponent<UILabelContainer>())
        labelCount = At(labels->labels, 2);
    if (const auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        logo = At(sprites->sprites, 0);
        spItemFrame = At(sprites->sprites, 1);
    }
    if (const auto* objects = object.GetComponent<ObjectListContainer>())
    {
        // The container lists game objects, so the mark's sprite is fetched from the object; if
        // either is missing the handle stays empty and the cell shows no mark.
        if (GameObject* markObject = At(objects->pars, 0).Get())
            if (auto* mark = markObject->GetComponent<ui::Sprite>())
                chipSprite = Handle<ui::Sprite>(*mark);
        starRoot = At(objects->pars, 1);
    }
}

void ZevPayGiftItemRewardProp::ZevBindValue(const Ref<ZevRewardItem>& item, bool normalSize)
{
    // A null reward also ends as an empty id, which is why the next line can read item->count: it
    // is reached only with a real reward.
    const Text id = item && !item->itemName.IsNull() ? item->itemName : Text("");
    if (id.IsNullOrEmpty() || item->count < 1)
    {
        isNull = true;
        gameObject().SetActive(false);
        return;
    }
    isNull = false;
    itemName = id;
    // A cell that an earlier bind has hidden has to come back.
    gameObject().SetActive(true);
    const std::string_view view = id.view();
    ui::Sprite* mark = chipSprite.Get();
    // Chooses the picture only; the branches below decide whether the mark is visible.
    if (mark)
        mark->spriteName = view.starts_with("jiangling_") ? "ui_com_jiangling01" : "ui_com_jianghun1";
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), id, normalSize);
    if (ui::Label* count = labelCount.Get())
        count->SetText("x" + std::to_string(item->count));
    // Runs before the branches, as only a general draws stars and a reused cell would otherwise
    // keep the previous ones.
    ZevStarHelper::ZevClearStar(starRoot.Get());

    if (view.starts_with("soul_"))
    {
        SetActive(chipSprite, true);
        ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 8);
    }
    else if (view.starts_with("wujiang_"))
    {
        SetActive(chipSprite, false);
        // A general without a row gives INT32_MIN, which ZevShowStar draws as no stars.
        const int32_t stars = ResTableFullNameWrapper::GetIntItem(Text("actor"), id, Text("initialstar"));
        const ui::Sprite* frame = spItemFrame.Get();
        ZevStarHelper::ZevShowStar(starRoot.Get(), stars, frame ? frame->depth + 1 : 1, Vector3{0, 0, 0},
                                   Vector3{12, 0, 0}, 13, true, true);
        // A general shows stars in place of the count set above.
        if (ui::Label* count = labelCount.Get())
            count->SetText("");
        ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 0);
    }
    else if (view.starts_with("jiangling_"))
    {
        ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 14, true);
        SetActive(chipSprite, true);
    }
    else
    {
        SetActive(chipSprite, view.starts_with("chip_"));
        ZevStarHelper::ZevBindItemFrame(spItemFrame.Get(), ZevDropHelper::ZevDropColor(id));
    }
    // Stays last because it can replace the mark and frame chosen above.
    ZevWiseSkillChip::LoadWiseskillChip(mark ? &mark->gameObject() : nullptr, id, spItemFrame.Get(), true);
}

ZEV_REGISTER_TYPE(ZevPayGiftItemRewardProp).Base<ZevItemBase>();
} // namespace zev
