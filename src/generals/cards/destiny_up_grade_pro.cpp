/*
 * Runs the page that raises one destiny by a level: it shows the current and next bonuses, checks
 * the stars of the generals, sends the request and presents the result. Opening stores the
 * destiny, the depth and the callbacks before the page loads, and BindValue then fills the widgets
 * and decides `isMeet`, which the upgrade button relies on. A successful reply is copied into the
 * system info's matching destinies and into the page's own one. The opener's refresh callback runs
 * when the success view is closed, not when the reply arrives.
 */
#include "generals/cards/destiny_up_grade_pro.h"

#include "api/generals/generals_windows_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "generals/cards/destiny_upgrade_wujiang_item.h"
#include "generals/cards/zev_destiny_wu_jiang_item.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <cstdio>

namespace zev
{
namespace
{
using DestinyUpGradePage = DestinyUpGradePro;

// Gives 0 when the facade or system info is absent; a destiny of level 0 or higher is then treated
// as complete, with the next level hidden and the button disabled.
int32_t MaxLevel()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->destinyMaxLevel : 0;
}

// The input is whole, so the decimal is always 0: 12 becomes "12.0". The buffer has room for any
// 32-bit value with its sign.
std::string OneDecimal(int32_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

std::string Percent(int32_t value)
{
    return "+" + OneDecimal(value) + "%";
}

std::string Plus(int32_t value)
{
    return "+" + std::to_string(value);
}

std::string Level(int32_t lv)
{
    return "LV" + std::to_string(lv);
}

// A success value: its holder hides below 1.
void SuccessValue(const Handle<ui::Label>& label, int32_t value, const std::string& text)
{
    ui::Label* l = label.Get();
    if (!l)
        return;
    // Switches the label's parent rather than the label, so whatever else sits under that holder
    // hides with the value.
    if (Transform* holder = l->transform().parent())
        holder->gameObject().SetActive(value >= 1);
    // A hidden value keeps its old text, which is replaced before it can be seen again, since the
    // same condition shows the holder.
    if (value >= 1)
        l->SetText(text);
}
} // namespace

void DestinyUpGradePage::Show(const Handle<GameObject>& parent, const Handle<GameObject>& kept,
                              const Ref<ZevWuJiang>& wuJ, const Ref<ZevDestiny>& destiny,
                              std::function<void(const Ref<ZevDestiny>&)> refresh, std::function<void()> propUpdate,
                              std::function<void(const Handle<GameObject>&)> cacheObj, int32_t depth)
{
    // The page may not exist until the base has made it, so its setup travels in this callback,
    // which holds its own references to the general and the destiny.
    WuJiangDetailUIBase<DestinyUpGradePage>::Show(parent, kept, TemplateName,
                                                  [wuJ, destiny, refresh = std::move(refresh),
                                                   propUpdate = std::move(propUpdate), cacheObj = std::move(cacheObj),
                                                   depth](DestinyUpGradePage& page)
                                                  {
                                                      page.upGradeFinish = refresh;
                                                      page.curDestiny = destiny;
                                                      // Must precede the page's own Show, which derives
                                                      // the panel depths from it.
                                                      page.detailDepth = depth;
                                                      page.Show(wuJ, propUpdate, -1);
                                                      // Runs last, handing the opener the object of a page
                                                      // that is already set up and shown.
                                                      if (cacheObj)
                                                          cacheObj(Handle<GameObject>(page.gameObject()));
                                                  });
}

void DestinyUpGradePage::Awake()
{
    WuJiangDetailPage::Awake();
    GameObject& object = gameObject();
    // Labels are taken by position in the template; 7 to 9 and 12 to 14 are not used here, so the
    // gaps in the numbering are no slip.
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        const auto& l = labels->labels;
        successLV = At(l, 0);
        successHurt = At(l, 1);
        successLife = At(l, 2);
        successCrit = At(l, 3);
        successDefcrite = At(l, 4);
        currentLV = At(l, 5);
        currentAtrr = At(l, 6);
        nextLV = At(l, 10);
        nextAtrr = At(l, 11);
        destinyName = At(l, 15);
        btnLabel = At(l, 16);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        const auto& o = objects->pars;
        currentInfo = At(o, 0);
        nextInfo = At(o, 1);
        upgradeSuccess = At(o, 2);
        // The cells start at position 3 and the main panel sits at 8, which leaves room for five.
        // A component already on the cell is reused instead of adding another.
        for (std::size_t i = 0; i < Cells; ++i)
            if (GameObject* cell = At(o, 3 + i).Get())
                needWujiang[i] = Handle<DestinyUpgradeWujiangItem>(
                    cell->GetComponent<DestinyUpgradeWujiangItem>() ? *cell->GetComponent<DestinyUpgradeWujiangItem>()
                                                                    : cell->AddComponent<DestinyUpgradeWujiangItem>());
        upgradePanel = At(o, 8);
        upgradeBtn = At(o, 9);
        if (GameObject* holder = At(o, 10).Get())
            if (SkeletonPlayer* player = holder->GetComponent<SkeletonPlayer>())
                fx = Handle<SkeletonPlayer>(*player);
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
    {
        closeDestinyUp = At(clicks->onClickWrappers, 0);
        destinyUpBtn = At(clicks->onClickWrappers, 1);
        closeUpgradeSuccsee = At(clicks->onClickWrappers, 2);
    }
    // The callbacks capture `this`, hence the WhileAlive wrapper that ties them to the page.
    if (OnClickWrapper* click = closeDestinyUp.Get())
        click->onClick = WhileAlive(*this, [this](Handle<GameObject>) { CloseDestinyUpClick(); });
    if (OnClickWrapper* click = destinyUpBtn.Get())
        click->onClick = WhileAlive(*this, [this](Handle<GameObject>) { DestinyUpBtn(); });
    if (OnClickWrapper* click = closeUpgradeSuccsee.Get())
        click->onClick = WhileAlive(*this, [this](Handle<GameObject>) { closeUpgradeSuccseeClick(); });
}

void DestinyUpGradePage::Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType)
{
    WuJiangDetailPage::Show(wuJ, std::move(update), subType);
    // The success view lies two depths above the main panel, leaving one free between them: a
    // `detailDepth` of 100 gives 119 and 121.
    if (GameObject* main = upgradePanel.Get())
        if (auto* p = main->GetComponent<ui::Panel>())
            p->depth = detailDepth + 19;
    if (GameObject* success = upgradeSuccess.Get())
        if (auto* p = success->GetComponent<ui::Panel>())
            p->depth = detailDepth + 21;
}

void DestinyUpGradePage::ZevLoadValue()
{
    BindValue(curDestiny);
}

// Lists hurt, life, crit and crit resistance in that order and leaves out those below 1. The first
// two are percentages and the others plain numbers, so 12 appears as "+12.0%" for hurt but as
// "+12" for crit.
std::string DestinyUpGradePage::AttributeLines(const ZevDestinyLvItem& level)
{
    const auto line = [](const char* key, const std::string& value) {
        return Format(format, {FormatArg(kit::Loc(key)), FormatArg(value)});
    };
    std::string text = level.hurt >= 1 ? line("hurt", Percent(level.hurt)) : std::string();
    if (level.life > 0)
        text += "\n" + line("life", Percent(level.life));
    if (level.crit > 0)
        text += "\n" + line("crit", Plus(level.crit));
    if (level.defCrit > 0)
        text += "\n" + line("defCrit", Plus(level.defCrit));
    return text;
}

void DestinyUpGradePage::BindValue(const Ref<ZevDestiny>& destiny)
{
    // Without a destiny or its current level the page keeps its earlier contents, including
    // `isMeet`.
    if (!destiny || !destiny->currentdestinyLv)
        return;
    const ZevDestinyLvItem& current = *destiny->currentdestinyLv;
    const int32_t maxLevel = MaxLevel();
    SetText(destinyName, current.name.str());
    SetText(currentLV, Level(current.lv));
    SetText(currentAtrr, AttributeLines(current));
    // A level's number is also its star requirement: going from level 2 to 3 needs every general
    // at 3 stars. With no next level the cells are given the maximum instead.
    const int32_t needStar = destiny->nextdestinyLv ? destiny->nextdestinyLv->lv : maxLevel;
    for (std::size_t i = 0; i < Cells; ++i)
        if (DestinyUpgradeWujiangItem* cell = needWujiang[i].Get())
        {
            const bool used = i < destiny->wuJiangs.Count();
            // Cells are switched both ways, since a destiny with more generals may be bound after
            // one with fewer.
            cell->gameObject().SetActive(used);
            if (used)
                cell->ZevBindValue(destiny->wuJiangs[i], needStar);
        }
    if (current.lv < maxLevel)
    {
        // Puts both blocks back at their origin, because the branch for the top level moves the
        // current one to the side.
        for (const Handle<GameObject>* info : {&currentInfo, &nextInfo})
            if (GameObject* o = info->Get())
                o->transform().SetLocalPosition(Vector3{0, 0, 0});
        SetActive(nextInfo, true);
        SetText(btnLabel, kit::Loc("levelUP"));
        if (destiny->nextdestinyLv)
        {
            SetText(nextLV, Level(destiny->nextdestinyLv->lv));
            SetText(nextAtrr, AttributeLines(*destiny->nextdestinyLv));
        }
        isMeet = DestinyMeets(*destiny, needStar);
    }
    else
    {
        // With the next level hidden, the current block moves to x 150.
        SetPositionX(currentInfo, 150);
        SetActive(nextInfo, false);
        SetText(btnLabel, kit::Loc("dentinyUpGrade_levelMax"));
        // Clears what an earlier bind may have left; a destiny that has just reached the top must
        // not keep a true value.
        isMeet = false;
    }
    ZevButtonHelper::ZevSetButtonEnabledOrangeExt(upgradeBtn.Get(), current.lv < maxLevel && isMeet, true);
}

void DestinyUpGradePage::DestinyUpBtn()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!curDestiny || !curDestiny->currentdestinyLv)
        return;
    // Has to come before the star check: at the top level BindValue sets `isMeet` to false, so the
    // other order would complain about missing stars instead of reporting the maximum.
    if (curDestiny->currentdestinyLv->lv >= MaxLevel())
    {
        kit::ToastText(kit::LocFormat("dentinyUpGrade_Max", curDestiny->currentdestinyLv->name));
        return;
    }
    if (!isMeet)
    {
        kit::Toast("dentinyUpGrade_noStarCount");
        return;
    }
    // Sends just the id; the new level is taken from the reply, and nothing on the page changes
    // until it arrives. A null reply is ignored.
    auto req = MakeRef<ZevDestinyUpReq>();
    req->id = curDestiny->id;
    ZevAddWuJiangDestiny(*facade, std::move(req),
                         WhileAlive(*this,
                                    [this](const Ref<ZevDestinyUpResp>& resp)
                                    {
                                        if (resp)
                                            OnUpgradeReply(resp->status, resp->destiny);
                                    }));
}

// Only status 0 with a destiny changes data. Any other result leaves the page and the stored
// destinies as they are and just shows the toast.
void DestinyUpGradePage::OnUpgradeReply(int32_t status, const Ref<ZevDestiny>& destiny)
{
    if (status == 0 && destiny)
    {
        // The rule record's own destiny takes the new level, so fight power follows without a rebuild.
        if (const ZevHttpWrapper* facade = kit::Facade(); facade && facade->ZevSysInfo())
            for (const auto& stored : facade->ZevSysInfo()->destinyItems)
                if (stored && stored->id == destiny->id && stored != destiny)
                    stored->CopyFrom(destiny);
        ShowSuccessView(destiny->currentdestinyLv);
        BindValue(destiny);
        // Copies into the existing object instead of replacing the reference, so others holding
        // the same destiny, such as the opener that passed it in, see the new level too.
        if (curDestiny && curDestiny != destiny)
            curDestiny->CopyFrom(destiny);
        else if (!curDestiny)
            curDestiny = destiny;
    }
    // Reached for every status, success included: status 0 uses the key "dentinyUpGrade_status0".
    const std::string key = "dentinyUpGrade_status" + std::to_string(status);
    kit::Toast(key);
}

void DestinyUpGradePage::ShowSuccessView(const Ref<ZevDestinyLvItem>& level)
{
    SetActive(upgradeSuccess, true);
    if (SkeletonPlayer* player = fx.Get())
        SkeletonReplay::For(*player).playAnimation(false);
    // The view and its animation appear even without a level; the labels then keep their previous
    // text.
    if (!level)
        return;
    // At the top level a localized text replaces the number, so with a maximum of 5, level 4 shows
    // "LV4" and level 5 the text.
    SetText(successLV, level->lv < MaxLevel() ? Level(level->lv) : kit::Loc("dentinyUpGrade_levelMax"));
    SuccessValue(successHurt, level->hurt, Percent(level->hurt));
    SuccessValue(successLife, level->life, Percent(level->life));
    SuccessValue(successCrit, level->crit, Plus(level->crit));
    SuccessValue(successDefcrite, level->defCrit, Plus(level->defCrit));
}

// Hides the main panel only; the page object and its destiny remain.
void DestinyUpGradePage::CloseDestinyUpClick()
{
    SetActive(upgradePanel, false);
}

void DestinyUpGradePage::closeUpgradeSuccseeClick()
{
    // By now `curDestiny` carries the new level, as OnUpgradeReply updated it, so the opener can
    // redraw from it directly.
    if (upGradeFinish)
        upGradeFinish(curDestiny);
    SetActive(upgradeSuccess, false);
}

// Takes the class's own name, as DestinyUpGradePage is merely an alias local to this source.
ZEV_REGISTER_TYPE(DestinyUpGradePro);
} // namespace zev
