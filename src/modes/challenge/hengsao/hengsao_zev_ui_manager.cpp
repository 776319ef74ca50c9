/*
 * Fills the hengsao chapter window from two chapter records and routes its clicks by their lock
 * state. ZevInitOther binds the widgets, then ZevDoInitShow asks the facade for the records and
 * hands OpenChapters a step that paints both chapters from the changbanpo and qixingguan members.
 * Those two members are the shared state: the painting, both chapter clicks and CheckGuanQiaObj
 * read them, and each of these copes with a null record. An open chapter is passed on to the stage
 * window, while a locked one ends in ShowLockedChapter with its text and drops.
 */
#include "modes/challenge/hengsao/hengsao_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "city/kit/window_kit.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/hengsao/zev_heng_sao_xiao_guan_prop.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "protocol/messages/challenge.h"
#include "resources/audio_manager.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"

#include <utility>

namespace zev
{
namespace
{
using challenge::Ensure;
using challenge::PlayChildFx;
using kit::Facade;

// Reads one column of a chapter's row. Stage titles sit in the same table under GetXiaoGuanKey, so
// the key must come from GetDaGuanKey to hit the chapter row.
Text ChapterColumn(int32_t id, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(ZevHengSaoTbl::HengSao_tbl), ZevHengSaoTbl::GetDaGuanKey(id),
                                            Text(column));
}
} // namespace

void hengsaoZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    // The numbers are positions in the containers on the window's root object, so they must change
    // together with its layout. Sprites come in pairs, icon then background, for changbanpo (0, 1)
    // and qixingguan (2, 3).
    changbanpoIcon = At(root, &UISpriteContainer::sprites, 0);
    changbanpoBack = At(root, &UISpriteContainer::sprites, 1);
    qixingguanIcon = At(root, &UISpriteContainer::sprites, 2);
    qixingguanBack = At(root, &UISpriteContainer::sprites, 3);
    rulePanel = At(root, &ObjectListContainer::pars, 0);
    itemList = Ensure<ZevDropItemList>(At(root, &ObjectListContainer::pars, 1));
    changban = At(root, &ObjectListContainer::pars, 2);
    qixing = At(root, &ObjectListContainer::pars, 3);
    activityObj = At(root, &ObjectListContainer::pars, 4);
    recommendWuJiangView = Ensure<ZevRecommendWuJiangView>(At(root, &ObjectListContainer::pars, 5));
    desp = At(root, &UILabelContainer::labels, 0);
    fx = At(root, &UI3DFxContainer::ui3dFx, 0);
}

void hengsaoZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // Without a facade the records stay as they are, and OpenChapters still runs, so onFinished is
    // passed on in either case.
    if (ZevHttpWrapper* facade = Facade())
        ZevLoadHengSaoDaGuanInfo(
            *facade,
            [this](const Ref<ZevHengSaoDaGuanAll>& first, const Ref<ZevHengSaoDaGuanAll>& second)
            {
                changbanpo = first;
                qixingguan = second;
            },
            nullptr);
    OpenChapters(
        [this]
        {
            const ZevHttpWrapper* facade = Facade();
            SetActive(activityObj, facade && facade->ZevShowHengSaoActivity());
            // A missing record is passed down as null info, which makes ZevLoadDaGuan leave that
            // chapter's sprites untouched.
            ZevLoadDaGuan(changbanpo ? changbanpo->info : nullptr, changbanpoIcon, changbanpoBack);
            ZevLoadDaGuan(qixingguan ? qixingguan->info : nullptr, qixingguanIcon, qixingguanBack);
        },
        "hengsao", ZevERuleDialogType::HengSao, ZevEHuoDongType::HengSao, std::move(onFinished));
}

void hengsaoZevUIManager::ZevLoadDaGuan(const Ref<ZevHengSaoDaGuanInfo>& info, const Handle<ui::Sprite>& icon,
                                        const Handle<ui::Sprite>& background)
{
    if (!info)
        return;
    ui::Sprite* i = icon.Get();
    // The icon may be null and is tested at each use, so a missing icon does not stop an open
    // chapter from getting its background colour.
    if (info->islocked)
    {
        // A locked chapter changes its icon only. The return comes before the background is
        // touched, so that sprite keeps the colour it already had.
        if (i)
            i->spriteName = ChapterColumn(info->id, ZevHengSaoTbl::HengSao_disableicon).str();
        return;
    }
    if (ui::Sprite* b = background.Get())
        b->color = ui::Color::White();
    if (i)
        i->spriteName = ChapterColumn(info->id, ZevHengSaoTbl::HengSao_icon).str();
}

void hengsaoZevUIManager::OnDaGuanZevClick(const Ref<ZevHengSaoDaGuanAll>& chapter)
{
    // A click with no record or no info behind it is ignored, so neither window nor panel opens.
    if (!chapter || !chapter->info)
        return;
    if (!chapter->info->islocked)
    {
        // The whole chapter record goes along as parameter 0, shared and not rebuilt, so the stage
        // window works on the same object this window holds.
        ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_hengsaoxiaoguan"), Pars{Variant::Shared(chapter)},
                      true, nullptr);
        return;
    }
    // The drops are gathered from all the chapter's xiaoguans, since a locked chapter has no stage
    // window in which to look at them.
    ShowLockedChapter(ChapterColumn(chapter->info->id, ZevHengSaoTbl::HengSao_desp),
                      HengSaoDistinctDrops(chapter->xiaoguans));
}

GameObject* hengsaoZevUIManager::CheckGuanQiaObj() const
{
    // A missing record or info counts as locked. With no changbanpo record the target is therefore
    // qixing; once a record with islocked false is there, it is changban. The state of qixingguan
    // plays no part.
    const bool locked = !changbanpo || !changbanpo->info || changbanpo->info->islocked;
    return (locked ? qixing : changban).Get();
}

void hengsaoZevUIManager::ZevDoEnable()
{
    // The mark's own active flag, set during ZevDoInitShow, decides here, so the effect is not
    // started under a hidden mark.
    if (GameObject* mark = activityObj.Get(); mark && mark->activeSelf())
        PlayChildFx(activityObj);
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void hengsaoZevUIManager::ZevdoHide()
{
    UIManager::ZevdoHide();
    RecycleModels();
}

void hengsaoZevUIManager::OnChangBanZevClick(const Variant&)
{
    OnDaGuanZevClick(changbanpo);
}

void hengsaoZevUIManager::OnQiXingZevClick(const Variant&)
{
    OnDaGuanZevClick(qixingguan);
}

void hengsaoZevUIManager::OnShouChengZevClick(const Variant&)
{
    ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_shoucheng"), Pars(), true, nullptr);
}

ZevERuleType hengsaoZevUIManager::RuleType() const
{
    return ZevERuleType::HengSao;
}

// The registered base is UIManager, not the direct base StageChapterWindow, and the rule, ruler
// and close handlers that this class does not declare itself are listed by name as well.
ZEV_REGISTER_TYPE(hengsaoZevUIManager)
    .Base<UIManager>()
    .Handler("OnChangBanZevClick", &hengsaoZevUIManager::OnChangBanZevClick)
    .Handler("OnQiXingZevClick", &hengsaoZevUIManager::OnQiXingZevClick)
    .Handler("OnShouChengZevClick", &hengsaoZevUIManager::OnShouChengZevClick)
    .Handler("OnRulerStretchZevClick", &hengsaoZevUIManager::OnRulerStretchZevClick)
    .Handler("OnRulerCloseBtnZevClick", &hengsaoZevUIManager::OnRulerCloseBtnZevClick)
    .Handler("OnRuleZevClick", &hengsaoZevUIManager::OnRuleZevClick)
    .Handler("OnRuleCloseZevClick", &hengsaoZevUIManager::OnRuleCloseZevClick)
    .Handler("OnCloseBtnZevClick", &hengsaoZevUIManager::OnCloseBtnZevClick)
    .Handler("CheckGuanQiaObj", std::function<Variant(hengsaoZevUIManager&, std::span<const Variant>)>(
                                    [](hengsaoZevUIManager& w, std::span<const Variant>)
                                    {
                                        // CheckGuanQiaObj returns a raw pointer; callers by name
                                        // get a handle to the object, or an empty Variant when
                                        // there is none.
                                        GameObject* o = w.CheckGuanQiaObj();
                                        return o ? Variant(Handle<GameObject>(*o)) : Variant();
                                    }))
    .Handler("ShowHint", std::function<Variant(hengsaoZevUIManager&, std::span<const Variant>)>(
                             [](hengsaoZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev
