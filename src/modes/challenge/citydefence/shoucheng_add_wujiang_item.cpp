/*
 * Fills one general's row and turns its three buttons into level-up requests. Awake finds the
 * widgets by index and binds the clicks, ZevDoBindValue writes the texts, and a click ends in
 * Press. Press leaves the request in sendVal and the price in xiaohaoValuezhi, then calls
 * onLevelup with just the row's object, so the listener reads both back from the row. Binding sets
 * no price colours: ChangeColor does that and has to be called once the row has its value, and
 * again when the silver changes.
 */
#include "modes/challenge/citydefence/shoucheng_add_wujiang_item.h"

#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/mode_reads.h"
#include "protocol/messages/challenge.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <iterator>

namespace zev
{
using namespace challenge;
using modekit::ActorTitle;

namespace
{
// A handle that resolves to no sprite is skipped.
void SetSpriteName(const Handle<ui::Sprite>& sprite, const std::string& name)
{
    if (ui::Sprite* s = sprite.Get())
        s->spriteName = name;
}
} // namespace

void ShouchengAddWujiangItem::Awake()
{
    const GameObject& o = gameObject();
    // The position in this array is the label's index in the template, so the order here and the
    // template's must change together. The same holds for the sprites and buttons below.
    Handle<ui::Label>* labels[] = {&nickName, &Lv, &ATK, &HP, &xiaohao1, &xiaohao10, &xiaohao100};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = At(o, &UILabelContainer::labels, i);
    Handle<ui::Sprite>* sprites[] = {&wujiang, &waikuang, &background1, &background2, &background3};
    for (size_t i = 0; i < std::size(sprites); ++i)
        *sprites[i] = At(o, &UISpriteContainer::sprites, i);
    void (ShouchengAddWujiangItem::*presses[])() = {&ShouchengAddWujiangItem::Add1, &ShouchengAddWujiangItem::Add10,
                                                    &ShouchengAddWujiangItem::Add100};
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        buttons[i] = At(o, &OnClickContainer::onClickWrappers, i);
        // `press` is copied into the callback because `presses` is a local that is gone by the
        // time of a click.
        if (OnClickWrapper* button = buttons[i].Get())
            button->onClick = WhileAlive(*this, [this, press = presses[i]](Handle<GameObject>) { (this->*press)(); });
    }
    sendVal = MakeRef<ShouchengLevelData>();
    sendVal->LevelUp = 1;
}

std::string ShouchengAddWujiangItem::x(int32_t z)
{
    return ShortNumber(z);
}

void ShouchengAddWujiangItem::ZevDoBindValue(const Ref<ShouChengwujiangInfo>& info)
{
    if (!info)
        return;
    name = info->nickName;
    // Covers a bind that runs before Awake has made the request.
    if (!sendVal)
    {
        sendVal = MakeRef<ShouchengLevelData>();
        sendVal->LevelUp = 1;
    }
    sendVal->wujiangming = info->nickName;
    // Integer division picks the frame: level 25 gives 2, level 9 gives 0.
    ZevStarHelper::ZevBindHeadFrame(waikuang.Get(), info->Lv / 10, true);
    SetText(Lv, ZevStarHelper::ZevLevelFormat(info->Lv).str());
    SetText(nickName, ActorTitle(info->nickName).str());
    SetText(ATK, "ATK:" + x(info->ATK));
    SetText(HP, "HP:" + x(info->HP));
    ZevAtlasHelper::ZevBindDropSprite(wujiang.Get(), info->nickName, true);
    SetText(xiaohao1, "消耗" + x(info->level1));
    SetText(xiaohao10, "消耗" + x(info->level10));
    SetText(xiaohao100, "消耗" + x(info->level100));
}

// Both the request and the price must be written before onLevelup runs, since the list reads them
// from the row inside that call.
void ShouchengAddWujiangItem::Press(int32_t code, int32_t price)
{
    if (!sendVal)
        sendVal = MakeRef<ShouchengLevelData>();
    sendVal->LevelUp = code;
    sendVal->wujiangming = name;
    xiaohaoValuezhi = price;
    if (onLevelup)
        onLevelup(Handle<GameObject>(gameObject()));
}

void ShouchengAddWujiangItem::Add1()
{
    // The code names the button, not the number of levels: 1, 2 and 3 stand for +1, +10 and +100.
    // A row without a value reports price 0.
    Press(1, val ? val->level1 : 0);
}

void ShouchengAddWujiangItem::Add10()
{
    Press(2, val ? val->level10 : 0);
}

void ShouchengAddWujiangItem::Add100()
{
    Press(3, val ? val->level100 : 0);
}

void ShouchengAddWujiangItem::ChangeColor(int32_t silver)
{
    if (!val)
        return;
    const std::pair<Handle<ui::Label>, Handle<ui::Sprite>> parts[] = {
        {xiaohao1, background1}, {xiaohao10, background2}, {xiaohao100, background3}};
    const int32_t prices[] = {val->level1, val->level10, val->level100};
    for (size_t i = 0; i < std::size(parts); ++i)
    {
        // An equal amount is enough, so 1500 silver covers a price of 1500. A negative price
        // passes for any silver from zero up.
        const bool affordable = silver >= prices[i];
        if (ui::Label* label = parts[i].first.Get())
            label->color = affordable ? ui::Color(0, 0, 0) : ui::Color(1, 0, 0);
        SetSpriteName(parts[i].second, affordable ? "ui_com_anniu1" : "ui_com_anniu8");
    }
}

ZEV_REGISTER_TYPE(ShouchengAddWujiangItem);
} // namespace zev
