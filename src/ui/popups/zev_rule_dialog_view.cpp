/*
 * Shows a mode's rules dialog once for each kind, guarded by a stored flag. ShowRuleDialogView
 * either runs both callbacks at once or builds the object, fills it through Show and then stores
 * the flag. Show writes to the widgets that Awake picked up and keeps the closing action, which
 * Hide later runs before it frees the object.
 */
#include "ui/popups/zev_rule_dialog_view.h"

#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "gamedata/prefs/local_player_data.h"
#include "resources/object_cache.h"
#include "ui/popups/zev_rule_view_parts.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using LocalUtils::Utils;
using namespace rule_views;

namespace
{
constexpr const char* DialogGroup = "RuleDialog";
constexpr const char* DialogTemplate = "ui_win_ruledialog";
} // namespace

std::string ZevRuleDialogView::FlagKey(ZevERuleDialogType type)
{
    // GCBZ, with value 1, gives RuleDialog_1. Renumbering the enum would tie stored flags to other
    // dialogs.
    return "RuleDialog_" + std::to_string(static_cast<int32_t>(type));
}

void ZevRuleDialogView::ShowRuleDialogView(GameObject* parent, ZevERuleDialogType RuleDialogType,
                                           std::function<void()> onFinished, std::function<void()> onInitFinished)
{
    const std::string key = FlagKey(RuleDialogType);
    // The flag means still to be shown: a missing value reads as true, so a new player gets the
    // dialog.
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
                   // Stored only after the dialog has been built and filled, so one that never got
                   // built is offered again.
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
    // A moved-from std::function has no guaranteed state. Emptying it makes a nested Hide return
    // early.
    OnFinished = {};
    // Taken before the action runs, so that no member is touched afterwards if the action destroys
    // this dialog.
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

ZEV_REGISTER_TYPE(ZevRuleDialogView);
} // namespace zev
