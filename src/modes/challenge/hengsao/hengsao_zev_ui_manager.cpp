#include "modes/challenge/hengsao/hengsao_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "battle/stage/battle_camera.h"
#include "core/sys_delegate.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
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
#include "resources/object_cache.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <vector>

namespace zev
{
using namespace challenge;
using Window = hengsaoZevUIManager;

namespace
{
Text ChapterColumn(int32_t id, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(ZevHengSaoTbl::HengSao_tbl), ZevHengSaoTbl::GetDaGuanKey(id),
                                            Text(column));
}

void RecycleModels()
{
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}
} // namespace

void Window::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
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

void Window::ZevDoInitShow(const Pars&, Action onFinished)
{
    if (ZevHttpWrapper* facade = Facade())
        ZevLoadHengSaoDaGuanInfo(
            *facade,
            [this](const Ref<ZevHengSaoDaGuanAll>& first, const Ref<ZevHengSaoDaGuanAll>& second)
            {
                changbanpo = first;
                qixingguan = second;
            },
            nullptr);
    auto cached = WhileAlive(*this,
                             [this, onFinished = std::move(onFinished)]() mutable
                             {
                                 SetActive(rulePanel, false);
                                 const ZevHttpWrapper* facade = Facade();
                                 SetActive(activityObj, facade && facade->ZevShowHengSaoActivity());
                                 ZevLoadDaGuan(changbanpo ? changbanpo->info : nullptr, changbanpoIcon, changbanpoBack);
                                 ZevLoadDaGuan(qixingguan ? qixingguan->info : nullptr, qixingguanIcon, qixingguanBack);
                                 if (ZevRecommendWuJiangView* view = recommendWuJiangView.Get())
                                     view->ZevBindValue(Text("hengsao"));
                                 ZevRuleDialogView::ShowRuleDialogView(&gameObject(), ZevERuleDialogType::HengSao);
                                 GameObject* panel = transform().childCount() > 0
                                                         ? &transform().GetChild(0)->gameObject()
                                                         : &gameObject();
                                 ZevHuoDongBottomView::ZevShow(panel, ZevEHuoDongType::HengSao, std::move(onFinished));
                             });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), std::vector<std::string>{"ui_item_drop"});
    else
        cached();
}

void Window::ZevLoadDaGuan(const Ref<ZevHengSaoDaGuanInfo>& info, const Handle<ui::Sprite>& icon,
                           const Handle<ui::Sprite>& background)
{
    if (!info)
        return;
    ui::Sprite* i = icon.Get();
    if (info->islocked)
    {
        if (i)
            i->spriteName = ChapterColumn(info->id, ZevHengSaoTbl::HengSao_disableicon).str();
        return;
    }
    if (ui::Sprite* b = background.Get())
        b->color = ui::Color::White();
    if (i)
        i->spriteName = ChapterColumn(info->id, ZevHengSaoTbl::HengSao_icon).str();
}

void Window::OnDaGuanZevClick(const Ref<ZevHengSaoDaGuanAll>& chapter)
{
    if (!chapter || !chapter->info)
        return;
    if (!chapter->info->islocked)
    {
        ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_hengsaoxiaoguan"), Pars{Variant::Shared(chapter)},
                      true, nullptr);
        return;
    }
    SetActive(rulePanel, true);
    SetText(desp, ChapterColumn(chapter->info->id, ZevHengSaoTbl::HengSao_desp).str());
    if (ZevDropItemList* list = itemList.Get())
    {
        list->UpdateList(HengSaoDistinctDrops(chapter->xiaoguans), 0, false);
        list->Reposition();
    }
}

GameObject* Window::CheckGuanQiaObj() const
{
    const bool locked = !changbanpo || !changbanpo->info || changbanpo->info->islocked;
    return (locked ? qixing : changban).Get();
}

bool Window::ShowHint(const Variant&)
{
    for (Transform* child : transform().children())
        if (child->gameObject().name == "ui_win_ruledialog" && child->gameObject().activeInHierarchy())
            return false;
    return true;
}

void Window::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
}

void Window::ZevDoEnable()
{
    if (GameObject* mark = activityObj.Get(); mark && mark->activeSelf())
        PlayChildFx(activityObj);
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void Window::ZevDoShow3D()
{
    if (SysDelegate::showMainScene)
        SysDelegate::showMainScene(true);
}

void Window::ZevdoHide()
{
    UIManager::ZevdoHide();
    RecycleModels();
}

void Window::ZevDeActive()
{
    RecycleModels();
}

void Window::OnChangBanZevClick(const Variant&)
{
    OnDaGuanZevClick(changbanpo);
}

void Window::OnQiXingZevClick(const Variant&)
{
    OnDaGuanZevClick(qixingguan);
}

void Window::OnRulerStretchZevClick(const Variant&)
{
    SetActive(rulePanel, false);
}

void Window::OnRulerCloseBtnZevClick(const Variant&)
{
    SetActive(rulePanel, false);
}

void Window::OnRuleZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::HengSao,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void Window::OnRuleCloseZevClick(const Variant&)
{
    SetActive(ruleObj, false);
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(hengsaoZevUIManager)
    .Base<UIManager>()
    .Handler("OnChangBanZevClick", &hengsaoZevUIManager::OnChangBanZevClick)
    .Handler("OnQiXingZevClick", &hengsaoZevUIManager::OnQiXingZevClick)
    .Handler("OnRulerStretchZevClick", &hengsaoZevUIManager::OnRulerStretchZevClick)
    .Handler("OnRulerCloseBtnZevClick", &hengsaoZevUIManager::OnRulerCloseBtnZevClick)
    .Handler("OnRuleZevClick", &hengsaoZevUIManager::OnRuleZevClick)
    .Handler("OnRuleCloseZevClick", &hengsaoZevUIManager::OnRuleCloseZevClick)
    .Handler("OnCloseBtnZevClick", &hengsaoZevUIManager::OnCloseBtnZevClick)
    .Handler("CheckGuanQiaObj", std::function<Variant(hengsaoZevUIManager&, std::span<const Variant>)>(
                                    [](hengsaoZevUIManager& w, std::span<const Variant>)
                                    {
                                        GameObject* o = w.CheckGuanQiaObj();
                                        return o ? Variant(Handle<GameObject>(*o)) : Variant();
                                    }))
    .Handler("ShowHint", std::function<Variant(hengsaoZevUIManager&, std::span<const Variant>)>(
                             [](hengsaoZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev
