#include "generals/formation/zev_formation_add_wise_skill_item.h"

#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/recruit/wise_skill_rules.h"
#include "generals/recruit/wise_skill_sprites.h"
#include "generals/recruit/zev_wiseskill_des_panel_offset.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wise_skills.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{

void Shown(const Handle<GameObject>& object, bool shown)
{
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}

int32_t PlayerLevel()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
}

/// The open level of a strategist slot; -1 when the reply names none for it.
int32_t OpenLevel(int32_t index)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade || !ZevCheckWiseSkillResp(*facade) || index < 0)
        return -1;
    const List<int32_t>& levels = ZevGetWiseSkillOpenLevels(*facade);
    return levels && static_cast<size_t>(index) < levels->size() ? (*levels)[static_cast<size_t>(index)] : -1;
}

/// A click wrapper on the object that calls back the component found through its handle.
template <class C> void AddClick(C& component)
{
    GameObject& object = component.gameObject();
    OnClickWrapper* click = object.template GetComponent<OnClickWrapper>();
    if (!click)
        click = &object.template AddComponent<OnClickWrapper>();
    const Handle<C> self(component);
    click->onClick = [self](Handle<GameObject>)
    {
        if (C* item = self.Get())
            item->OnClick();
    };
}

void Toast(const Text& text)
{
    CityToast(text);
}
} // namespace

bool ZevFormationAddWiseSkillItem::IsOpen(int32_t index)
{
    const int32_t level = OpenLevel(index);
    return level >= 0 && PlayerLevel() >= level;
}

void ZevFormationAddWiseSkillItem::InitUi()
{
    if (_hasInitUi)
        return;
    _hasInitUi = true;
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        _open = At(objects->pars, 0);
        _notOpen = At(objects->pars, 1);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        _icon = At(sprites->sprites, 0);
        _frame = At(sprites->sprites, 1);
    }
    AddClick(*this);
}

void ZevFormationAddWiseSkillItem::ZevDoBindValue(const Ref<ZevWiseSkillData>& data)
{
    InitUi();
    Data = data;
    const bool open = IsOpen(Index);
    Shown(_notOpen, !open);
    Shown(_open, open && !data);
    if (ui::Sprite* icon = _icon.Get())
        icon->gameObject().SetActive(open && data);
    ZevStarHelper::ZevBindWiseSkillFrame(_frame.Get(), data ? ZevWiseSkillTbl::getFrameColor(data->skillId) : 0, true);
    if (data)
        WiseSkillSprites::BindIcon(data->skillId, _icon.Get(), true);
}

void ZevFormationAddWiseSkillItem::OnClick()
{
    if (IsOpen(Index))
    {
        if (OnAddBtnZevClickAction)
            OnAddBtnZevClickAction(*this);
        return;
    }
    Toast(CityLocFormat("wiseSkill_openLevel", FormatArg(OpenLevel(Index))));
}

ZEV_REGISTER_TYPE(ZevFormationAddWiseSkillItem);
} // namespace zev
