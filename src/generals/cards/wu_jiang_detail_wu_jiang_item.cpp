/*
 * Fills one cell of the general strip from its record and plays the break effect on it. Binding
 * writes the whole cell in one pass, looking up each widget through its handle, and takes the red
 * dot and formation mark from the shared facade. The effect works later on the record the cell
 * holds at that time.
 */
#include "generals/cards/wu_jiang_detail_wu_jiang_item.h"

#include "api/generals/formation_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/general_cell_parts.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{
// Empty formation places are skipped, so an empty name never counts as a member; without a
// formation nobody does.
bool InFormation(const ZevHttpWrapper& facade, const Text& name)
{
    const Ref<ZevFormation>& formation = BattleFormation(facade);
    if (!formation)
        return false;
    for (const Text& member : formation->wuJiangs)
        if (!member.IsNullOrEmpty() && member == name)
            return true;
    return false;
}
} // namespace

void WuJiangDetailWuJiangItem::Awake()
{
    TakeGeneralCellParts(*this, lockObj);
}

void WuJiangDetailWuJiangItem::ZevDoBindValue(const Ref<WuJiangBase>& val)
{
    // Without a record the cell keeps showing what it had before.
    if (!val)
        return;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), val->name, true);
    SetText(wuJiangName, ZevDropHelper::ZevGetWuJiangName(val->name, val->isAwake).str());
    if (ui::Label* label = level.Get())
    {
        label->gameObject().SetActive(val->isWuJiang);
        if (val->isWuJiang)
            label->SetText(std::to_string(val->level));
    }
    if (GameObject* root = starRoot.Get())
        ZevStarHelper::ZevShowStar(root, val->star, wuJiangName ? wuJiangName->depth : 0, Vector3{0, 0, 0},
                                   Vector3{10, 0, 0}, 13, true, true);
    if (ui::Sprite* mark = talent.Get())
        mark->spriteName = ZevAssetHelper::ZevTalentIcon(val->name).str();
    // With no facade, the red dot and the formation mark are switched off.
    const ZevHttpWrapper* facade = kit::Facade();
    SetActive(hint, facade && val->Hint(facade->WuJiangSource()));
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), val->breakLevel, true);
    SetActive(yishangzhen, facade && InFormation(*facade, val->name));
    SetActive(lockObj, val->isLocked);
}

std::string WuJiangDetailWuJiangItem::BreakFxName(int32_t breakLevel)
{
    // Each test has only a lower bound, so the highest must come first: level 9 stops at 8 and
    // gives "_3", but would match 1 if that were asked earlier.
    if (breakLevel >= 13)
        return "fx_ui_touxiang_jj_4";
    if (breakLevel >= 8)
        return "fx_ui_touxiang_jj_3";
    if (breakLevel >= 4)
        return "fx_ui_touxiang_jj_2";
    if (breakLevel >= 1)
        return "fx_ui_touxiang_jj_1";
    return {};
}

void WuJiangDetailWuJiangItem::PlayFx()
{
    UI3DFX* effect = fx.Get();
    if (!effect || !val)
        return;
    // The cell may be destroyed while the effect runs, so the callback is tied to its lifetime. It
    // reads the record again, so a cell bound anew meanwhile gets the frame of its current
    // general.
    effect->Play(BreakFxName(val->breakLevel),
                 WhileAlive(*this,
                            [this]
                            {
                                if (val)
                                    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), val->breakLevel, true);
                            }));
}

ZEV_REGISTER_TYPE(WuJiangDetailWuJiangItem);
} // namespace zev
