/*
 * Draws one cell of the horse grid from its record. Awake takes the cell's labels, sprites and
 * objects from its containers by position; ZevDoBindValue then fills them, handing over to
 * BindBagLook when `bagLook` is set, so that flag has to be set before the bind. Both looks read
 * the "horse" table by the item's name, and both treat a missing or nameless item as an empty
 * cell.
 */
#include "city/inventory/zev_horse_package_prop.h"

#include "city/inventory/package_records.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/res_table_container.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <array>
#include <string>

namespace zev
{
namespace
{

void WriteHorsePackage(const Handle<ui::Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

// The null test comes first, so a caller that gets false may dereference the item.
bool IsBlank(const Ref<ZevHorsePackageItem>& item)
{
    return !item || item->horseName.IsNullOrEmpty();
}
} // namespace

void ZevHorsePackageProp::Awake()
{
    // Positions in each container are the contract with the template: swapping labels 1 and 2
    // there would put the level where the count belongs. An absent container leaves its handles
    // unset, which is why binding tests them.
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        nameLabel = At(labels->labels, 0);
        countLabel = At(labels->labels, 1);
        levelLabel = At(labels->labels, 2);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        checkObj = At(objects->pars, 0);
        soulMark = At(objects->pars, 1);
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
}

void ZevHorsePackageProp::ZevDoBindValue(const Ref<ZevHorsePackageItem>& item)
{
    if (bagLook)
    {
        BindBagLook(item);
        return;
    }
    if (IsBlank(item))
    {
        WriteHorsePackage(nameLabel, "");
        WriteHorsePackage(countLabel, "");
        WriteHorsePackage(levelLabel, "");
        if (icon)
            icon->spriteName.clear();
        if (frame)
            ZevStarHelper::ZevBindItemFrame(frame.Get(), 0, false);
        if (GameObject* mark = soulMark.Get())
            mark->SetActive(false);
        return;
    }
    const std::array<Text, 3> columns{Text("horseChName"), Text("atlasName"), Text("icon")};
    List<Text> row;
    if (const auto table = ResTableContainer::GetTable(Text("horse")))
        row = table->GetRow(item->horseName, columns);
    // The row stays empty when the table is missing, and an index past its end gives a blank text,
    // so neither a missing table nor a short row stops the bind.
    const auto cell = [&row](std::size_t i) { return i < row.Count() ? row[i] : Text(""); };
    // With no display name in the table, the label falls back to the item's own `horseName` key.
    WriteHorsePackage(nameLabel, cell(0).IsNullOrEmpty() ? item->horseName.str() : cell(0).str());
    if (icon)
        ZevAtlasHelper::ZevBindSprite(icon.Get(), cell(1), cell(2), false);
    if (frame)
        ZevStarHelper::ZevBindItemFrame(frame.Get(), item->star, false);
    if (GameObject* mark = soulMark.Get())
        mark->SetActive(!item->isHorse);
    // Just one of the two number labels carries a value: a horse of level 12 gives "12" and no
    // count, while 3 pieces of 10 needed give "3/10" and no level.
    WriteHorsePackage(levelLabel, item->isHorse ? std::to_string(item->level) : std::string());
    WriteHorsePackage(countLabel, item->isHorse ? std::string()
                                                : std::to_string(item->count) + "/" + std::to_string(item->needCount));
}

void ZevHorsePackageProp::BindBagLook(const Ref<ZevHorsePackageItem>& item)
{
    // The bag look never fills these two, and a reused cell may still hold their text from a
    // full-look bind, so they are written before the empty test.
    WriteHorsePackage(nameLabel, "");
    WriteHorsePackage(levelLabel, "");
    if (IsBlank(item))
    {
        if (frame)
            ZevStarHelper::ZevBindItemFrame(frame.Get(), -1, false);
        if (icon)
            icon->spriteName.clear();
        WriteHorsePackage(countLabel, "");
        if (GameObject* mark = soulMark.Get())
            mark->SetActive(false);
        return;
    }
    // With no name column here, the atlas is cell 0 and the icon cell 1, one lower than in the
    // full look.
    const std::array<Text, 2> columns{Text("atlasName"), Text("icon")};
    List<Text> row;
    if (const auto table = ResTableContainer::GetTable(Text("horse")))
        row = table->GetRow(item->horseName, columns);
    const auto cell = [&row](std::size_t i) { return i < row.Count() ? row[i] : Text(""); };
    if (icon)
        ZevAtlasHelper::ZevBindSprite(icon.Get(), cell(0), cell(1), false);
    // The frame is chosen from the item's name here, not from its `star` as in the full look.
    if (frame)
        ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(item->horseName), false);
    if (GameObject* mark = soulMark.Get())
        mark->SetActive(!item->isHorse);
    // A level 12 horse reads "12" and 3 pieces read "x3".
    WriteHorsePackage(countLabel, item->isHorse ? std::to_string(item->level) : "x" + std::to_string(item->count));
}

bool ZevHorsePackageProp::ZevCanClickDetail()
{
    // The bind uses the same test, so a cell drawn as empty is also one that refuses the click.
    return !IsBlank(val);
}

ZEV_REGISTER_TYPE(ZevHorsePackageProp);
} // namespace zev
