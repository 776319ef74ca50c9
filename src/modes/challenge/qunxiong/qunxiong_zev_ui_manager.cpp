/*
 * Binds up to four chapter panels to the chapter list loaded through the facade and routes clicks
 * on them. Opening keeps the loaded record in myInitPB and hands ZevLoadDaguans to OpenChapters;
 * that pass hides or fills the panels, and ZevdoUnhide repeats it when the window comes back.
 * Panels, click handlers and the guide's target turn an index into a chapter through DaGuanAt, so
 * index i means the same chapter to them. The click handlers are registered by name at the end.
 */
#include "modes/challenge/qunxiong/qunxiong_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "city/kit/window_kit.h"
#include "engine/type_registry.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/hengsao/zev_heng_sao_xiao_guan_prop.h"
#include "modes/challenge/hengsao/zev_qun_xiong_da_guan_prop.h"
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
using kit::Facade;
} // namespace

void qunxiongZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    // Slots 0 to 3 hold the panels and the fixed slots 4 to 6 follow directly, so a larger
    // PanelCount would run into the rule panel's slot.
    for (size_t i = 0; i < PanelCount; ++i)
        daGuanProps[i] = Ensure<ZevQunXiongDaGuanProp>(At(root, &ObjectListContainer::pars, i));
    rulePanel = At(root, &ObjectListContainer::pars, 4);
    itemList = Ensure<ZevDropItemList>(At(root, &ObjectListContainer::pars, 5));
    recommendWuJiangView = Ensure<ZevRecommendWuJiangView>(At(root, &ObjectListContainer::pars, 6));
    desp = At(root, &UILabelContainer::labels, 0);
}

void qunxiongZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // The load is asked for before OpenChapters because ZevLoadDaguans reads what it stores.
    // Without a facade myInitPB keeps its old value; if that is null, the pass hides the panels.
    if (ZevHttpWrapper* facade = Facade())
        ZevLoadQunXiongInfo(
            *facade, [this](const Ref<ZevQunXiongInitPB>& pb) { myInitPB = pb; }, nullptr);
    OpenChapters([this] { ZevLoadDaguans(); }, "qunxiong", ZevERuleDialogType::QunXiong, ZevEHuoDongType::QunXiong,
                 std::move(onFinished));
}

// Answers null for a record not loaded, a record without a chapter list and an index past its end,
// so callers need just one null test. With three chapters, index 2 gives the last one and index 3
// gives null.
Ref<ZevQunXiongDaGuanAll> qunxiongZevUIManager::DaGuanAt(size_t i) const
{
    if (!myInitPB || !myInitPB->daGuans || i >= myInitPB->daGuans.Count())
        return nullptr;
    return myInitPB->daGuans[i];
}

// Reads what is held in myInitPB and asks for nothing, so it can run again at any time.
void qunxiongZevUIManager::ZevLoadDaguans()
{
    for (size_t i = 0; i < PanelCount; ++i)
    {
        ZevQunXiongDaGuanProp* prop = daGuanProps[i].Get();
        // A panel missing from the template is skipped and the remaining ones are still bound.
        if (!prop)
            continue;
        const Ref<ZevQunXiongDaGuanAll> chapter = DaGuanAt(i);
        // Set in both directions, so a panel hidden by an earlier pass comes back once its chapter
        // exists.
        prop->gameObject().SetActive(chapter != nullptr);
        if (chapter)
            prop->ZevBindValue(chapter->info);
    }
}

void qunxiongZevUIManager::OnDaGuanZevClick(const Ref<ZevQunXiongDaGuanAll>& chapter)
{
    // Covers the click on a panel without a chapter, and a record without info, which holds both
    // the lock flag and the id used below.
    if (!chapter || !chapter->info)
        return;
    if (!chapter->info->islocked)
    {
        // The chapter record itself is the stage window's single parameter, not just its info.
        ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_qunxiongxiaoguan"), Pars{Variant::Shared(chapter)},
                      true, nullptr);
        return;
    }
    // A locked chapter shows its description, looked up by chapter id, and the drops gathered from
    // its stages.
    ShowLockedChapter(ResTableFullNameWrapper::GetItem(Text(ZevQunXiongTbl::QunXiong_tbl),
                                                       ZevQunXiongTbl::GetDaGuanKey(chapter->info->id),
                                                       Text(ZevQunXiongTbl::QunXiong_desp)),
                      QunXiongDistinctDrops(chapter->xiaoguans));
}

// Goes in panel order and takes the first open chapter whose panel exists: with chapter 0 locked
// and 1 and 2 open it returns panel 1, or panel 2 if panel 1 is missing.
GameObject* qunxiongZevUIManager::ZevCheckGuanQiaObj() const
{
    for (size_t i = 0; i < PanelCount; ++i)
        if (const Ref<ZevQunXiongDaGuanAll> chapter = DaGuanAt(i); chapter && chapter->info && !chapter->info->islocked)
            if (ZevQunXiongDaGuanProp* prop = daGuanProps[i].Get())
                return &prop->gameObject();
    return nullptr;
}

void qunxiongZevUIManager::ZevDoEnable()
{
    // The base runs first; the music is requested here rather than at opening, so each enable asks
    // for it again.
    UIManager::ZevDoEnable();
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void qunxiongZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    ZevLoadDaguans();
}

// A handler receives nothing but its sender, so each panel has its own method with a fixed index,
// and the sender is ignored.
void qunxiongZevUIManager::OnDaGuan0ZevClick(const Variant&)
{
    OnDaGuanZevClick(DaGuanAt(0));
}

void qunxiongZevUIManager::OnDaGuan1ZevClick(const Variant&)
{
    OnDaGuanZevClick(DaGuanAt(1));
}

void qunxiongZevUIManager::OnDaGuan2ZevClick(const Variant&)
{
    OnDaGuanZevClick(DaGuanAt(2));
}

void qunxiongZevUIManager::OnDaGuan3ZevClick(const Variant&)
{
    OnDaGuanZevClick(DaGuanAt(3));
}

ZevERuleType qunxiongZevUIManager::RuleType() const
{
    return ZevERuleType::QunXiong;
}

// Handlers are tied to these strings, so renaming a method leaves the string that callers use as
// it is.
ZEV_REGISTER_TYPE(qunxiongZevUIManager)
    .Base<UIManager>()
    .Handler("OnDaGuan0ZevClick", &qunxiongZevUIManager::OnDaGuan0ZevClick)
    .Handler("OnDaGuan1ZevClick", &qunxiongZevUIManager::OnDaGuan1ZevClick)
    .Handler("OnDaGuan2ZevClick", &qunxiongZevUIManager::OnDaGuan2ZevClick)
    .Handler("OnDaGuan3ZevClick", &qunxiongZevUIManager::OnDaGuan3ZevClick)
    .Handler("OnRuleZevClick", &qunxiongZevUIManager::OnRuleZevClick)
    .Handler("OnRuleCloseZevClick", &qunxiongZevUIManager::OnRuleCloseZevClick)
    .Handler("OnRulerStretchZevClick", &qunxiongZevUIManager::OnRulerStretchZevClick)
    .Handler("OnRulerCloseBtnZevClick", &qunxiongZevUIManager::OnRulerCloseBtnZevClick)
    .Handler("OnCloseBtnZevClick", &qunxiongZevUIManager::OnCloseBtnZevClick)
    .Handler("ZevCheckGuanQiaObj", std::function<Variant(qunxiongZevUIManager&, std::span<const Variant>)>(
                                       [](qunxiongZevUIManager& w, std::span<const Variant>)
                                       {
                                           // A handle is built from a reference, so the null case
                                           // is split off and reaches the caller as an empty
                                           // Variant.
                                           GameObject* o = w.ZevCheckGuanQiaObj();
                                           return o ? Variant(Handle<GameObject>(*o)) : Variant();
                                       }))
    .Handler("ShowHint", std::function<Variant(qunxiongZevUIManager&, std::span<const Variant>)>(
                             [](qunxiongZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev
