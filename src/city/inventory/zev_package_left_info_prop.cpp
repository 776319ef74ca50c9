#include "city/inventory/zev_package_left_info_prop.h"

#include "city/inventory/item_picture.h"
#include "city/inventory/package_records.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/inventory.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
void WritePackageLeftInfoProp(const Handle<ui::Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

// Moves a button along the row: x changes; y and depth stay, or come from `like` (the sell button).
void Place(const Handle<GameObject>& button, float x, const Handle<GameObject>& like = Handle<GameObject>())
{
    if (!button)
        return;
    Vector3 pos = button->transform().localPosition();
    pos.x = x;
    if (like)
    {
        pos.y = like->transform().localPosition().y;
        auto* mine = button->GetComponent<ui::Widget>();
        const auto* theirs = like->GetComponent<ui::Widget>();
        if (mine && theirs)
            mine->depth = theirs->depth;
    }
    button->transform().SetLocalPosition(pos);
}
} // namespace

void ZevPackageLeftInfoProp::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        nameLabel = At(labels->labels, 0);
        descLabel = At(labels->labels, 1);
        priceLabel = At(labels->labels, 3);
        levelLabel = At(labels->labels, 4);
        countLabel = At(labels->labels, 5);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
        skillBook = At(sprites->sprites, 2);
        jiangling = At(sprites->sprites, 3);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        soulMark = At(objects->pars, 0);
        sellBtn = At(objects->pars, 1);
        useBtn = At(objects->pars, 2);
        sellPriceDetail = At(objects->pars, 3);
        batchUseBtn = At(objects->pars, 4);
        compoundBtn = At(objects->pars, 5);
        decompoundBtn = At(objects->pars, 6);
        batchDecompoundBtn = At(objects->pars, 7);
    }
}

void ZevPackageLeftInfoProp::ClearAll()
{
    for (const auto* label : {&nameLabel, &descLabel, &priceLabel, &countLabel, &levelLabel})
        WritePackageLeftInfoProp(*label, "");
    ItemPicture{icon, frame, skillBook, jiangling, soulMark}.Clear();
    ZevSetActive(false, false, false, false, false, false);
}

void ZevPackageLeftInfoProp::ZevBindValue(const Ref<ZevPackageItemInfo>& item)
{
    if (!item || item->itemId.IsNullOrEmpty())
    {
        ClearAll();
        return;
    }
    WritePackageLeftInfoProp(descLabel, "");
    WritePackageLeftInfoProp(countLabel, "");
    WritePackageLeftInfoProp(levelLabel, "");
    WritePackageLeftInfoProp(priceLabel, std::to_string(item->price));
    WritePackageLeftInfoProp(nameLabel, ZevDropHelper::ZevDropTitle(item->itemId).str());
    WritePackageLeftInfoProp(descLabel, ZevDropHelper::ZevDropDescription(item->itemId).str());
    ItemPicture{icon, frame, skillBook, jiangling, soulMark}.Bind(item->itemId);
    ZevShowBtns(item->itemType);
}

void ZevPackageLeftInfoProp::BindHorseValue(const Ref<ZevHorsePackageItem>& item, int32_t type)
{
    if (!item || item->horseName.IsNullOrEmpty())
    {
        ClearAll();
        return;
    }
    const std::array<Text, 4> columns{Text("horseChName"), Text("atlasName"), Text("icon"), Text("desc1")};
    List<Text> row;
    if (const auto table = ResTableContainer::GetTable(Text("horse")))
        row = table->GetRow(item->horseName, columns);
    const auto cell = [&row](std::size_t i) { return i < row.Count() ? row[i] : Text(""); };
    if (icon)
        ZevAtlasHelper::ZevBindSprite(icon.Get(), cell(1), cell(2), false);
    if (frame)
        ZevStarHelper::ZevBindItemFrame(frame.Get(), item->star, false);
    WritePackageLeftInfoProp(nameLabel, cell(0).str());
    WritePackageLeftInfoProp(descLabel, cell(3).str());
    if (item->isHorse)
    {
        SetActive(soulMark, false);
        if (jiangling)
            jiangling->gameObject().SetActive(false);
        WritePackageLeftInfoProp(levelLabel, std::to_string(item->level));
        WritePackageLeftInfoProp(countLabel, "");
    }
    else
    {
        SetActive(soulMark, true);
        WritePackageLeftInfoProp(levelLabel, "");
        WritePackageLeftInfoProp(countLabel, "[e52c2c]" + std::to_string(item->count) + "[-][e2c9b7]/" +
                                                 std::to_string(item->needCount) + "[-]");
        if (compoundBtn)
            ZevButtonHelper::ZevSetButtonEnabledOrange(compoundBtn.Get(), item->count >= item->needCount, true);
    }
    ZevShowBtns(type);
}

void ZevPackageLeftInfoProp::ZevSetActive(bool sell, bool use, bool batchUse, bool compound, bool decompound,
                                          bool batchDecompound)
{
    SetActive(sellBtn, sell);
    SetActive(sellPriceDetail, sell);
    SetActive(useBtn, use);
    SetActive(batchUseBtn, batchUse);
    SetActive(compoundBtn, compound);
    SetActive(decompoundBtn, decompound);
    SetActive(batchDecompoundBtn, batchDecompound);
}

void ZevPackageLeftInfoProp::ZevShowBtns(int32_t type)
{
    switch (type)
    {
    case 0:
    case 2:
        ZevSetActive(false, true, true, false, false, false);
        Place(useBtn, -360);
        Place(batchUseBtn, -160);
        break;
    case 3:
        ZevSetActive(true, true, false, false, false, false);
        Place(useBtn, -360);
        Place(sellBtn, -160);
        break;
    case 8:
        ZevSetActive(false, false, false, false, true, true);
        Place(decompoundBtn, -360, sellBtn);
        Place(batchDecompoundBtn, -160, sellBtn);
        break;
    case 9:
        ZevSetActive(false, false, false, true, false, false);
        Place(compoundBtn, -270, sellBtn);
        break;
    case 1:
    case 4:
    case 5:
    case 7:
        ZevSetActive(true, false, false, false, false, false);
        Place(sellBtn, -270);
        break;
    default: // 6, 10 and every value outside the table
        ZevSetActive(false, true, false, false, false, false);
        Place(useBtn, -270);
        break;
    }
}

ZEV_REGISTER_TYPE(ZevPackageLeftInfoProp);
} // namespace zev
