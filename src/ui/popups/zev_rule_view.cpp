#include "ui/popups/zev_rule_view.h"

#include "core/format.h"
#include "core/sys_delegate.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"

#include <string>

namespace zev
{
using LocalUtils::Utils;

namespace
{
constexpr const char* RuleGroup = "rule";
constexpr const char* RuleTemplate = "ui_win_rule";
constexpr const char* DialogGroup = "RuleDialog";
constexpr const char* DialogTemplate = "ui_win_ruledialog";

int32_t DepthBase()
{
    UIController* controller = UIController::instance();
    return controller ? controller->CalcDepthOffset() : 3;
}

template <class T> Handle<T> At(const std::vector<Handle<T>>& list, size_t i)
{
    return i < list.size() ? list[i] : Handle<T>();
}

struct RuleTexts
{
    std::string title;
    std::string content;
};

// A kind without a row shows empty texts; the error names table and key.
RuleTexts ReadRule(const char* table, int32_t kind)
{
    const Text key(std::to_string(kind));
    const Text title = ResTableFullNameWrapper::GetItem(Text(table), key, Text("title"));
    const Text content = ResTableFullNameWrapper::GetItem(Text(table), key, Text("content"));
    if (title.IsNull() && content.IsNull())
        LogError(std::string(table) + ": no row " + key.str());
    return {title.IsNull() ? std::string() : title.str(),
            Format("[e2c9b7]{0}[-]", {content.IsNull() ? Text("") : content})};
}

/// Caches the template in the group, then builds an instance under parent (parent's layer, its own
/// transform values kept as local ones) and hands it over; nothing when the parent is gone.
void BuildUnder(GameObject* parent, const char* group, const char* name, std::function<void(GameObject&)> built)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache || !parent)
        return;
    Handle<GameObject> target(*parent);
    auto loaded = [target, name, built = std::move(built)]
    {
        ObjectCache* owner = ObjectCache::instance();
        if (!owner || !target)
            return;
        GameObject* object = owner->CreateObject(name);
        if (!object)
            return;
        const Vector3 pos = object->transform().localPosition();
        const Quaternion rot = object->transform().localRotation();
        const Vector3 scale = object->transform().localScale();
        object->transform().SetParent(&target->transform(), false);
        object->transform().SetLocalPosition(pos);
        object->transform().SetLocalRotation(rot);
        object->transform().SetLocalScale(scale);
        Utils::SetLayer(Handle<GameObject>(*object), target->layer());
        object->SetActive(true);
        built(*object);
    };
    cache->CacheAssets(false, group, nullptr, std::move(loaded), {name});
}

template <class V> void BindClose(V& view, OnClickContainer* clicks)
{
    if (!clicks)
        return;
    const Handle<V> self(view);
    for (size_t i = 0; i < 2; ++i)
        if (auto wrapper = At(clicks->onClickWrappers, i))
            wrapper->onClick = [self](Handle<GameObject> sender)
            {
                if (self)
                    self->OnCloseBtnZevClick(sender);
            };
}
} // namespace

void ZevRuleView::ShowRuleView(GameObject* parent, GameObject* viewObj, ZevERuleType ruleType,
                               std::function<void(GameObject*)> onFinished)
{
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
            const auto w = static_cast<float>(content->width());
            const auto h = static_cast<float>(content->height());
            area->size = {w, h, 0};
            area->center = {w / 2, -h / 2, 0};
        }
    }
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
    if (controller && controller->uiManager && controller->uiManager->TypeName() == "ConquerZevUIManager" &&
        SysDelegate::setEnabelMapMove)
        SysDelegate::setEnabelMapMove(true);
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

std::string ZevRuleDialogView::FlagKey(ZevERuleDialogType type)
{
    return "RuleDialog_" + std::to_string(static_cast<int32_t>(type));
}

void ZevRuleDialogView::ShowRuleDialogView(GameObject* parent, ZevERuleDialogType RuleDialogType,
                                           std::function<void()> onFinished, std::function<void()> onInitFinished)
{
    const std::string key = FlagKey(RuleDialogType);
    if (!LocalPlayerData::GetBool(key, true))
    {
        if (onFinished)
            onFinished();
        if (onInitFinished)
            onInitFinished();
        return;
    }
    BuildUnder(parent, DialogGroup, DialogTemplate,
               [RuleDialogType, key, onFinished = std::move(onFinished),
                onInitFinished = std::move(onInitFinished)](GameObject& object) mutable
               {
                   auto& view = object.AddComponent<ZevRuleDialogView>();
                   view.Show(RuleDialogType, std::move(onFinished));
                   LocalPlayerData::SetBool(key, false);
                   if (onInitFinished)
                       onInitFinished();
               });
}

void ZevRuleDialogView::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        title = At(labels->labels, 0);
        content = At(labels->labels, 1);
    }
    if (auto* panels = object.GetComponent<UIPanelContainer>())
        panel = At(panels->panels, 0);
    BindClose(*this, object.GetComponent<OnClickContainer>());
}

void ZevRuleDialogView::Show(ZevERuleDialogType RuleDialogType, std::function<void()> onFinished)
{
    const RuleTexts texts = ReadRule("RuleDialog", static_cast<int32_t>(RuleDialogType));
    if (title)
        title->SetText(texts.title);
    if (content)
        content->SetText(texts.content);
    if (panel)
        panel->depth = DepthBase() + 3;
    OnFinished = std::move(onFinished);
}

void ZevRuleDialogView::Hide()
{
    gameObject().SetActive(false);
    if (!OnFinished)
        return;
    // Taken first: the action may open another dialog or destroy this one.
    auto finished = std::move(OnFinished);
    OnFinished = {};
    const ObjectHandle self(gameObject());
    finished();
    Utils::Free(self);
}

void ZevRuleDialogView::OnCloseBtnZevClick(Handle<GameObject>)
{
    Hide();
}

void ZevRuleDialogView::OnDestroy()
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(DialogGroup, false);
}

ZEV_REGISTER_TYPE(ZevRuleView);
ZEV_REGISTER_TYPE(ZevRuleDialogView);
} // namespace zev
