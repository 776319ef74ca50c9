/*
 * Shows a rules popup, either by switching on an object the caller kept or by building a new one.
 * A new object gets its view, Show fills the widgets that Awake found, and onFinished hands the
 * object to the caller, who can pass it back as viewObj. Closing only hides it, which makes that
 * reuse possible; its template group is cleared when it is destroyed.
 */
#include "ui/popups/zev_rule_view.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "resources/object_cache.h"
#include "ui/popups/zev_rule_view_parts.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"
#include "ui/window_hooks.h"

namespace zev
{
using namespace rule_views;

namespace
{
constexpr const char* RuleGroup = "rule";
constexpr const char* RuleTemplate = "ui_win_rule";
} // namespace

void ZevRuleView::ShowRuleView(GameObject* parent, GameObject* viewObj, ZevERuleType ruleType,
                               std::function<void(GameObject*)> onFinished)
{
    // Reuse changes nothing but the active switch: the texts stay as first built and onFinished is
    // not called, so a kept object belongs to one rule type.
    if (viewObj)
    {
        viewObj->SetActive(true);
        return;
    }
    BuildUnder(parent, RuleGroup, RuleTemplate,
               [ruleType, onFinished = std::move(onFinished)](GameObject& object)
               {
                   auto& view = object.AddComponent<ZevRuleView>();
                   view.Show(ruleType);
                   if (onFinished)
                       onFinished(&object);
               });
}

void ZevRuleView::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        title = At(labels->labels, 0);
        content = At(labels->labels, 1);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        if (auto area = At(objects->pars, 0))
        {
            scrollView = area->GetComponent<ui::ScrollView>();
            // Added when the area has none, so scrollView is set whenever the area exists.
            if (!scrollView)
                scrollView = Handle<ui::ScrollView>(area->AddComponent<ui::ScrollView>());
        }
    if (auto* panels = object.GetComponent<UIPanelContainer>())
        panel = At(panels->panels, 0);
    BindClose(*this, object.GetComponent<OnClickContainer>());
}

void ZevRuleView::Show(ZevERuleType ruleType)
{
    const RuleTexts texts = ReadRule("Rule", static_cast<int32_t>(ruleType));
    if (title)
        title->SetText(texts.title);
    if (content)
    {
        content->SetText(texts.content);
        // The drag area covers the text of a label anchored at its top-left corner.
        if (auto* area = content->gameObject().GetComponentInChildren<ui::BoxCollider>())
        {
            // Measured after SetText, so the box follows the new text.
            const auto w = static_cast<float>(content->width());
            const auto h = static_cast<float>(content->height());
            area->size = {w, h, 0};
            // The y axis points up, so the text lies below its anchor: a 400 by 600 label puts the
            // centre at (200, -300).
            area->center = {w / 2, -h / 2, 0};
        }
    }
    // Read once for both panels, which keeps the scrolling text exactly one level above the frame.
    const int32_t base = DepthBase();
    if (panel)
        panel->depth = base - 1;
    if (scrollView)
        if (auto* scrollPanel = scrollView->gameObject().GetComponent<ui::Panel>())
            scrollPanel->depth = base;
}

void ZevRuleView::Hide()
{
    gameObject().SetActive(false);
    UIController* controller = UIController::instance();
    // Map movement is switched back on only when the current manager is of this type; under other
    // windows the hook is not called.
    if (controller && controller->uiManager && controller->uiManager->TypeName() == "ConquerZevUIManager")
        WindowHooks::setEnabelMapMove(true);
}

void ZevRuleView::OnCloseBtnZevClick(Handle<GameObject>)
{
    Hide();
}

void ZevRuleView::OnDestroy()
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(RuleGroup, false);
}

ZEV_REGISTER_TYPE(ZevRuleView);
} // namespace zev
