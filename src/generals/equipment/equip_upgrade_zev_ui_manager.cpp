/*
 * Shows one piece of a general beside its next level and sends the three kinds of level-up: one
 * level, automatic for the piece, and automatic for all pieces. equipType is the shared state: the
 * tabs change it, and binding, checks and requests read the piece through it. A click runs the
 * checks, stops a show still playing and sends the request; the reply reports the silver, then
 * either toasts the status or starts the timed success show, which ends by refreshing the page.
 * Replies can outlive the page, so their handlers are split into a part for the living page and a
 * part that runs regardless.
 */
#include "generals/equipment/equip_upgrade_zev_ui_manager.h"

#include "api/generals/equipment_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "generals/cards/wujiang_detail_pages.h"
#include "generals/equipment/equip_pieces.h"
#include "generals/equipment/zev_equip_item.h"
#include "generals/equipment/zev_equip_item_prop.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/sound_hooks.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <string>
#include <utility>

namespace zev
{

// The top bar decides while it exists; otherwise the player's silver is compared directly, and
// having exactly the price is enough. Without a facade or a player record the answer is no.
bool EquipCheckSilver(int32_t needSilver)
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        return top->CheckSilver(needSilver);
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    return player && player->silver >= static_cast<int64_t>(needSilver);
}

void ReportEquipSilver(int32_t amount)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // With no player record there is nobody to report the spending for, so the call ends quietly.
    if (!facade->ZevPlayerInfo())
        return;
    const ZevPlayerInfo& player = *facade->ZevPlayerInfo();
    WuJiangDetailHooks::useItem(facade->ZevServerDbName(), facade->ZevServerName(), player.playerId, player.nickName,
                                Text(""), Text("Silver"), Text(""), amount);
}

namespace
{
using EquipUpgradePage = EquipUpgradeZevUIManager;

void PlayEquipUI(const char* sound)
{
    SoundHooks::playUISound(Text(sound));
}

// An empty handle is skipped, so a page whose template has no effects still runs its full show.
void Play(const Handle<UI3DFX>& effect)
{
    if (UI3DFX* e = effect.Get())
        e->Play();
}

void Stop(const Handle<UI3DFX>& effect)
{
    if (UI3DFX* e = effect.Get())
        e->Stop();
}

using page_widgets::Attach;

void Bind(const Handle<OnClickWrapper>& click, EquipUpgradePage& page, void (EquipUpgradePage::*action)())
{
    // The action captures the page by reference, so it is wrapped to run only while the page
    // lives.
    if (OnClickWrapper* c = click.Get())
        c->onClick = WhileAlive(page, [&page, action](Handle<GameObject>) { (page.*action)(); });
}

void SetEquipUpScale(const Handle<GameObject>& object, float s)
{
    if (GameObject* o = object.Get())
        o->transform().SetLocalScale(Vector3{s, s, s});
}

// The page's handler of an automatic levelling reply while it lives; the silver spent is reported either way.
std::function<void(const Ref<ZevEquipAutoLevelupResp>&)>
AutoReply(EquipUpgradePage& page, void (EquipUpgradePage::*onReply)(const Ref<ZevEquipAutoLevelupResp>&))
{
    // Exactly one of the two branches runs. The living page's handler reports the silver itself,
    // so the second branch does nothing but report; adding a report around both would count the
    // spending twice. A null reply is dropped in either case, which lets the handlers dereference
    // it.
    return WhileAliveOr(
        page,
        [&page, onReply](const Ref<ZevEquipAutoLevelupResp>& resp)
        {
            if (resp)
                (page.*onReply)(resp);
        },
        [](const Ref<ZevEquipAutoLevelupResp>& resp)
        {
            if (resp)
                ReportEquipSilver(resp->costMoney);
        });
}
} // namespace

void EquipUpgradePage::Show(const Handle<GameObject>& parent, const Handle<GameObject>& kept,
                            const Ref<ZevWuJiang>& wuJ, int32_t type, std::function<void()> update, KeepObject keep)
{
    ShowKept(parent, kept, TemplateName, wuJ, type, std::move(update), std::move(keep));
}

// The numbers are positions in the template's lists, so reordering a list there silently swaps
// widgets here. A container that is absent leaves its handles empty, and the code using them tests
// for that.
void EquipUpgradePage::Awake()
{
    WuJiangDetailPage::Awake();
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        const auto& o = objects->pars;
        weapon = At(o, 0);
        cloth = At(o, 1);
        accessory = At(o, 2);
        success = At(o, 5);
        successShadow = At(o, 6);
        beforeDesp = At(o, 7);
        beforeVal = At(o, 8);
        afterProp = At(o, 9);
        hint = At(o, 10);
        silverObj = At(o, 11);
        stretch = At(o, 12);
        weaponTab = Attach<ZevEquipItemProp>(weapon);
        clothTab = Attach<ZevEquipItemProp>(cloth);
        accessoryTab = Attach<ZevEquipItemProp>(accessory);
        before_item = Attach<ZevEquipItem>(At(o, 3));
        after_item = Attach<ZevEquipItem>(At(o, 4));
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        const auto& l = labels->labels;
        before_life = At(l, 0);
        before_hurt = At(l, 1);
        before_normalDefense = At(l, 2);
        before_magicDefense = At(l, 3);
        after_life = At(l, 4);
        after_hurt = At(l, 5);
        after_normalDefense = At(l, 6);
        after_magicDefense = At(l, 7);
        silver = At(l, 8);
    }
    if (auto* buttons = object.GetComponent<UIButtonContainer>())
    {
        levelupBtn = At(buttons->buttons, 0);
        autoLevelupBtn = At(buttons->buttons, 1);
    }
    if (auto* effects = object.GetComponent<UI3DFxContainer>())
    {
        successFx = At(effects->ui3dFx, 0);
        procFx = At(effects->ui3dFx, 1);
        procFxEnd = At(effects->ui3dFx, 2);
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
    {
        const auto& c = clicks->onClickWrappers;
        // Counting starts at 1: entry 0 of the click list is not one of the handlers bound by this
        // page.
        levelUpZevClick = At(c, 1);
        autoLevelUpZevClick = At(c, 2);
        weaponZevClick = At(c, 3);
        clothZevClick = At(c, 4);
        accessoryZevClick = At(c, 5);
        autoLevelUpAllEquipZevClick = At(c, 6);
    }
}

void EquipUpgradePage::Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType)
{
    // Set before the base Show, which leads to the binding of the values, and the binding reads
    // the piece through equipType. The success parts are hidden first because a reused page object
    // may have been left in the middle of a show.
    equipType = subType;
    SetActive(success, false);
    SetActive(successShadow, false);
    SetActive(stretch, false);
    BindClicks();
    WuJiangDetailPage::Show(wuJ, std::move(update), subType);
}

void EquipUpgradePage::BindClicks()
{
    Bind(levelUpZevClick, *this, &EquipUpgradePage::OnLevelupZevClick);
    Bind(autoLevelUpZevClick, *this, &EquipUpgradePage::OnAutoLevelupZevClick);
    Bind(weaponZevClick, *this, &EquipUpgradePage::OnweaponZevClick);
    Bind(clothZevClick, *this, &EquipUpgradePage::OnclothZevClick);
    Bind(accessoryZevClick, *this, &EquipUpgradePage::OnaccessoryZevClick);
    Bind(autoLevelUpAllEquipZevClick, *this, &EquipUpgradePage::OnAutoLevelupAllEquipZevClick);
}

void EquipUpgradePage::ZevLoadValue()
{
    ZevBindValue();
    ZevLoadTab();
}

// Returns without touching a widget when the general or the piece is missing, so the previous
// values stay. It can be called repeatedly, since each call sets both the ordinary and the
// top-level layout.
void EquipUpgradePage::ZevBindValue()
{
    if (!wuJiang)
        return;
    const EquipPiece piece = ZevPiece(*wuJiang, equipType);
    if (!piece.equip || !piece.equip->detail)
        return;
    const ZevEquipAttrDetail& now = *piece.equip->detail;
    if (ZevEquipItem* card = before_item.Get())
        card->ZevBindLevelUp(piece.id, now.breakLevel, now.level);
    SetText(before_life, now.life);
    SetText(before_hurt, now.hurt);
    SetText(before_normalDefense, now.normalDefense);
    SetText(before_magicDefense, now.magicDefense);
    // A piece with no next level leaves the right-hand side unbound; at the top level that side is
    // hidden further down.
    if (const ZevEquipAttrDetail* next = piece.nextLevel.get())
    {
        if (ZevEquipItem* card = after_item.Get())
            card->ZevBindLevelUp(piece.id, next->breakLevel, next->level);
        SetText(after_life, next->life);
        SetText(after_hurt, next->hurt);
        SetText(after_normalDefense, next->normalDefense);
        SetText(after_magicDefense, next->magicDefense);
    }
    SetText(silver, piece.equip->nextLevelMoney);
    // This covers the unlock and the general's level but not the silver, so being short of silver
    // does not change the buttons; the price is checked on the click.
    const bool can = ZevCanLevelUp();
    ZevButtonHelper::ZevSetButtonEnabledOrange(levelupBtn.Get(), can, !can);
    ZevButtonHelper::ZevSetButtonEnabledOrange(autoLevelupBtn.Get(), can, !can);

    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevSysInfo> rules = facade ? facade->ZevSysInfo() : nullptr;
    // Two limits meet here: the general's level only affects the buttons, while the rules' top
    // level changes the whole layout. With a top of 80, a piece at 79 keeps both cards with the
    // left one at -88; at 80 the next card, its values, the price and the buttons go, and the
    // remaining card moves to 0 with its captions and values shifted right beside it. Without
    // rules the piece counts as below the top.
    const bool atTop = rules && now.level >= rules->maxEquipLevel;
    const Handle<GameObject> beforeObject =
        before_item.Get() ? Handle<GameObject>(before_item.Get()->gameObject()) : Handle<GameObject>();
    SetPositionX(beforeObject, atTop ? 0.f : -88.f);
    SetPositionX(beforeDesp, atTop ? 55.f : 0.f);
    SetPositionX(beforeVal, atTop ? 135.f : 45.f);
    if (ZevEquipItem* card = after_item.Get())
        card->gameObject().SetActive(!atTop);
    SetActive(afterProp, !atTop);
    SetActive(silverObj, !atTop);
    if (ui::Button* b = levelupBtn.Get())
        b->gameObject().SetActive(!atTop);
    if (ui::Button* b = autoLevelupBtn.Get())
        b->gameObject().SetActive(!atTop);
    SetActive(hint, atTop);
}

void EquipUpgradePage::ZevLoadTab()
{
    // The tabs are passed in the order of the EquipType numbers, so that equipType also names the
    // chosen position.
    ZevEquipItemProp::BindTabs({&weaponTab, &clothTab, &accessoryTab}, wuJiang, 2, equipType);
}

// The silent counterpart of ZevCheckEquipUp, used for drawing. Both must keep the same conditions,
// or the buttons would promise something the click refuses.
bool EquipUpgradePage::ZevCanLevelUp() const
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    if (!wuJiang || !wuJiang->detail || !facade->ZevSysInfo() || !facade->ZevPlayerInfo())
        return false;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    const EquipPiece piece = ZevPiece(*wuJiang, equipType);
    return facade->ZevPlayerInfo()->Level >= rules.equipupLevel && facade->CurrentLevelId() >= rules.equipupLevelId &&
           piece.equip && piece.equip->detail && piece.equip->detail->level < wuJiang->detail->level;
}

// Tests run from the player's level to the stage to the piece, and the first failure is the one
// toasted: a player at level 9 of 10 who also lacks the stage hears about the level. Missing data
// refuses without a toast.
bool EquipUpgradePage::ZevCheckEquipUp()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    if (!wuJiang || !wuJiang->detail || !facade->ZevSysInfo() || !facade->ZevPlayerInfo())
        return false;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    if (facade->ZevPlayerInfo()->Level < rules.equipupLevel)
    {
        kit::ToastText(kit::LocFormat("equipupUnlock", rules.equipupLevel));
        return false;
    }
    if (facade->CurrentLevelId() < rules.equipupLevelId)
    {
        kit::ToastText(
            kit::LocFormat("equipupUnlockLevelId", ZevCheckStatusHelper::ZevLevelTitle(rules.equipupLevelId)));
        return false;
    }
    const EquipPiece piece = ZevPiece(*wuJiang, equipType);
    // An absent piece gets the same toast as one that has caught up with its general; a piece at
    // 30 under a general at 30 is refused, one at 29 passes.
    if (!piece.equip || !piece.equip->detail || piece.equip->detail->level >= wuJiang->detail->level)
    {
        kit::Toast("equipupmaxlevel");
        return false;
    }
    return true;
}

// The common gate of both single-piece clicks. A non-null result guarantees a piece with a detail
// and a general on the page, which is why the callers dereference them without asking again; null
// means the click ends there.
Ref<ZevEquipment> EquipUpgradePage::StartLevelup()
{
    if (!ZevCheckEquipUp())
        return nullptr;
    // Kept in a reference of its own because ZevStopFX below refreshes the page, and the caller
    // should go on with the record whose price was checked.
    Ref<ZevEquipment> equip = ZevPiece(*wuJiang, equipType).equip;
    if (!EquipCheckSilver(equip->nextLevelMoney))
        return nullptr;
    ZevStopFX();
    return equip;
}

void EquipUpgradePage::OnLevelupZevClick()
{
    const Ref<ZevEquipment> equip = StartLevelup();
    if (!equip)
        return;
    ZevHttpWrapper* facade = kit::Facade();
    // Copied before sending: when the reply arrives, the record may already carry the price of the
    // following level.
    const int32_t silver = equip->nextLevelMoney;
    ZevLevelupEquip(
        *facade, wuJiang->name, equip->detail->level, equipType,
        [silver, shown = WhileAliveOr(
                     *this, [this](int32_t status) { OnLevelupReply(status); },
                     [](int32_t) { PlayEquipUI("sound_forge"); })](int32_t status)
        {
            // A refused level-up spent no silver.
            if (!IsEquipLevelupFailure(status))
                ReportEquipSilver(silver);
            shown(status);
        },
        nullptr);
}

// A page that lives but is hidden starts no show on success. The forge sound follows both
// outcomes.
void EquipUpgradePage::OnLevelupReply(int32_t status)
{
    if (IsEquipLevelupFailure(status))
        kit::Toast(EquipLevelupStatusKey(status));
    else if (gameObject().activeInHierarchy())
        StartSuccess();
    PlayEquipUI("sound_forge");
}

void EquipUpgradePage::OnAutoLevelupZevClick()
{
    const Ref<ZevEquipment> equip = StartLevelup();
    if (!equip)
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevAutoLevelupEquip(*facade, wuJiang->name, equip->detail->level, equipType,
                        AutoReply(*this, &EquipUpgradePage::OnAutoLevelupReply), nullptr);
}

void EquipUpgradePage::OnAutoLevelupReply(const Ref<ZevEquipAutoLevelupResp>& resp)
{
    // The amount comes from the reply, since an automatic level-up can cover several levels and
    // the price shown covers one. It is reported before the status is looked at.
    ReportEquipSilver(resp->costMoney);
    if (IsEquipLevelupFailure(resp->status))
        kit::Toast(EquipLevelupStatusKey(resp->status));
    else if (gameObject().activeInHierarchy())
        StartSuccess();
}

void EquipUpgradePage::OnAutoLevelupAllEquipZevClick()
{
    // One price stands for all three pieces: with 500, 300 and 800, holding 300 is enough to send
    // the request. Unlock and level limits are not asked here, so a refusal on those grounds can
    // only come back as a status.
    if (!wuJiang || !EquipCheckSilver(ZevCheckAllNextMoney(*wuJiang)))
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevAutoLevelupAllEquip(*facade, wuJiang->name, AutoReply(*this, &EquipUpgradePage::OnAutoLevelupAllReply), nullptr);
}

void EquipUpgradePage::OnAutoLevelupAllReply(const Ref<ZevEquipAutoLevelupResp>& resp)
{
    ReportEquipSilver(resp->costMoney);
    // Here 0 is the one success, the reverse of the single-piece replies, where 0 is a failure;
    // the two tests must not be merged.
    if (resp->status != 0)
        kit::ToastStatus("autoLevelupAllEquipStatus", resp->status);
    else if (gameObject().activeInHierarchy())
        StartSuccess();
}

void EquipUpgradePage::OnTab(int32_t type)
{
    if (equipType == type)
        return;
    // Stops the show while equipType still names the old piece, then switches and loads again, so
    // the new tab never opens under the old piece's success panel. Clicking the current tab leaves
    // a running show alone.
    ZevStopFX();
    equipType = type;
    ZevLoadValue();
}

void EquipUpgradePage::StartSuccess()
{
    // Stopped by name first, so a second success restarts the show and two never drive the same
    // widgets.
    StopRoutine("ShowSuccess");
    StartRoutine("ShowSuccess", ShowSuccess(Handle<EquipUpgradePage>(*this)));
}

// Static and given a handle by value, because the page can disappear during any wait; after each
// wait self is tested before it is used again. The show lasts about 1.7 seconds: 0.7 of forging,
// 0.5 of the success panel growing and 0.5 of holding it.
Routine EquipUpgradePage::ShowSuccess(Handle<EquipUpgradePage> self)
{
    if (!self)
        co_return;
    SetActive(self->stretch, true);
    PlayEquipUI("sound_forge");
    Play(self->procFx);
    float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 0.7f)
        co_await NextFrame();
    if (!self)
        co_return;
    PlayEquipUI("music_succeed");
    Play(self->procFxEnd);
    SetActive(self->success, true);
    Play(self->successFx);
    t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 0.5f)
    {
        // The factor 2 stretches half a second over the easing's range from 0 to 1, so 0.25
        // seconds in the progress is 0.5.
        SetEquipUpScale(self->success,
                        LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.2f, 2 * (Time::realTime() - t0)));
        co_await NextFrame();
    }
    if (!self)
        co_return;
    // Frames seldom land exactly on the half second, so the final size is set outright.
    SetEquipUpScale(self->success, 1.2f);
    t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 0.5f)
        co_await NextFrame();
    if (!self)
        co_return;
    SetActive(self->success, false);
    Stop(self->successFx);
    // The new values are loaded while the stretch object is still up, and hiding it comes last, so
    // its disappearance marks the end of the whole show.
    self->ZevUpdateValue();
    SetActive(self->stretch, false);
}

// Cancelling the routine also cancels its closing steps, so they are carried out here: effects
// stopped, panels hidden, values refreshed. It is therefore safe to call when no show is running,
// at the cost of one refresh.
void EquipUpgradePage::ZevStopFX()
{
    Stop(procFx);
    Stop(procFxEnd);
    Stop(successFx);
    StopRoutine("ShowSuccess");
    SetActive(success, false);
    SetActive(stretch, false);
    ZevUpdateValue();
}

void EquipUpgradePage::ZevUpdateValue()
{
    // The opener is told first, so the page then draws the record as it stands after that
    // callback.
    SayPropsChanged();
    ZevLoadValue();
}

void EquipUpgradePage::OnCloseBtnZevClick(const Variant& sender)
{
    // Refreshes before the base class closes the page, so the opener hears of the changes even
    // when a show was cut short.
    ZevUpdateValue();
    WuJiangDetailPage::OnCloseBtnZevClick(sender);
}

ZEV_REGISTER_TYPE(EquipUpgradeZevUIManager);
// The variable exists for its initializer, which enters the page in the detail window's table at
// program start. A forwarding lambda is used because Show is overloaded, and the arguments pick
// the static version.
[[maybe_unused]] const bool equipUpgradeOpensFromDetail = []
{
    DetailPages().equipUpgrade = [](auto&&... args)
    { EquipUpgradeZevUIManager::Show(std::forward<decltype(args)>(args)...); };
    return true;
}();
} // namespace zev
