/*
 * Opens a chapter window in steps and switches its two panels. Opening first asks the object cache
 * for the drop row; a single callback then runs the loader, binds the recommended generals, shows
 * the rule dialog and hands the finish callback on to the activity bar. The locked-chapter panel
 * is filled on demand and hidden again by either of its handlers, while the rule view's object is
 * kept in ruleObj between clicks. Activation closes the battle camera, and deactivation recycles
 * the models.
 */
#include "modes/stages/stage_chapter_window.h"

#include "battle/stage/battle_camera.h"
#include "boot/main_scene_hooks.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "modes/mode_kit.h"
#include "resources/object_cache.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

#include <string>
#include <utility>
#include <vector>

namespace zev
{
void StageChapterWindow::OpenChapters(std::function<void()> load, const char* mode, ZevERuleDialogType dialog,
                                      ZevEHuoDongType activity, Action onFinished)
{
    // Caching may end after the window has gone, so the whole body sits behind WhileAlive. The
    // lambda is mutable because it moves onFinished out at its end, which makes it good for one
    // run only.
    auto cached =
        WhileAlive(*this,
                   [this, load = std::move(load), mode, dialog, activity, onFinished = std::move(onFinished)]() mutable
                   {
                       SetActive(rulePanel, false);
                       if (load)
                           load();
                       if (ZevRecommendWuJiangView* view = recommendWuJiangView.Get())
                           view->ZevBindValue(Text(mode));
                       ZevRuleDialogView::ShowRuleDialogView(&gameObject(), dialog);
                       // The bar goes on the first child when there is one; the count is tested
                       // first because GetChild(0) needs a child.
                       GameObject* panel =
                           transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : &gameObject();
                       ZevHuoDongBottomView::ZevShow(panel, activity, std::move(onFinished));
                   });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(cached),
                           std::vector<std::string>{"ui_item_drop"});
    else
        cached();
}

void StageChapterWindow::ShowLockedChapter(const Text& description, const List<Text>& drops)
{
    SetActive(rulePanel, true);
    SetText(desp, description.str());
    if (ZevDropItemList* list = itemList.Get())
    {
        list->UpdateList(drops, 0, false);
        list->Reposition();
    }
}

void StageChapterWindow::RecycleModels()
{
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

bool StageChapterWindow::ShowHint(const Variant&)
{
    return NoRuleDialogShown(gameObject());
}

void StageChapterWindow::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
}

void StageChapterWindow::ZevDoShow3D()
{
    MainSceneHooks::showMainScene(true);
}

void StageChapterWindow::ZevDeActive()
{
    RecycleModels();
}

void StageChapterWindow::OnRulerStretchZevClick(const Variant&)
{
    SetActive(rulePanel, false);
}

void StageChapterWindow::OnRulerCloseBtnZevClick(const Variant&)
{
    SetActive(rulePanel, false);
}

void StageChapterWindow::OnRuleZevClick(const Variant&)
{
    // The kept object is passed in with each click, and a null result leaves the earlier handle in
    // place. OnRuleCloseZevClick only hides that object, so the handle can serve the next click.
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), RuleType(),
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void StageChapterWindow::OnRuleCloseZevClick(const Variant&)
{
    SetActive(ruleObj, false);
}

void StageChapterWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}
} // namespace zev
