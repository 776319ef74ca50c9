/*
 * Gives the stage views their common set-up and figure drawing. InitUI copies the widget lists out
 * of the containers on the view's object, and SetPanelDepth then works on the two panels found
 * there. KeepShown stores the arguments of a show, and ShowChildTexture reads the stored
 * descendant, so it has to run after it. DrawFigure looks the key up in the stage table and sends
 * both pictures through one loading helper.
 */
#include "social/descendants/descendant_stage_manager.h"

#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/descendant_tables.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/social_records.h"
#include "ui/items/texture_loader.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>
#include <utility>

namespace zev
{
namespace
{
void Load(const Handle<ui::TextureWidget>& widget, const Text& texture, Vector3 position)
{
    ui::TextureWidget* w = widget.Get();
    if (!w)
        return;
    GameObject& object = w->gameObject();
    auto* loader = object.GetComponent<TextureLoader>();
    // The figure takes its texture's own size once the picture has come.
    (loader ? *loader : object.AddComponent<TextureLoader>())
        .reload(texture.IsNull() ? Text("") : texture,
                [](ui::TextureWidget* shown)
                {
                    if (shown)
                        shown->MakePixelPerfect();
                });
    object.transform().SetLocalPosition(position);
}
} // namespace

void DescendantStageManager::InitUI()
{
    const GameObject& root = gameObject();
    if (const auto* c = root.GetComponent<UIPanelContainer>())
        panels = c->panels;
    if (const auto* c = root.GetComponent<OnClickContainer>())
        onClickWrappers = c->onClickWrappers;
    if (const auto* c = root.GetComponent<ObjectListContainer>())
        objs = c->pars;
    if (const auto* c = root.GetComponent<UILabelContainer>())
        uilabels = c->labels;
    if (const auto* c = root.GetComponent<UITextureContainer>())
        textures = c->textures;
    if (!textures.empty())
    {
        head = textures[0];
        // With a single texture, body becomes an empty handle, which Load skips.
        body = textures.size() > 1 ? textures[1] : Handle<ui::TextureWidget>();
    }
    // Both fields are filled or neither is: a list with one panel sets nothing here.
    if (panels.size() > 1)
    {
        panel = panels[0];
        successPanel = panels[1];
    }
}

void DescendantStageManager::SetPanelDepth()
{
    // With baseDepth 10 the content panel gets 12 and the success panel 30, which leaves 17 depths
    // between them for panels of the derived views.
    if (ui::Panel* p = panel.Get())
        p->depth = baseDepth + 2;
    if (ui::Panel* p = successPanel.Get())
        p->depth = baseDepth + 20;
}

void DescendantStageManager::Show(const Ref<Descendant>&, ChangeStage, CloseAction, bool, UpdateDescendant) {}

void DescendantStageManager::KeepShown(const Ref<Descendant>& shown, ChangeStage change, CloseAction close,
                                       bool needShow)
{
    descendant = shown;
    changeStage = std::move(change);
    windowNeedShow = needShow;
    OnCloseViewAction = std::move(close);
}

void DescendantStageManager::DrawFigure(const Text& key, const Text& headTexture, const Text& bodyTexture,
                                        const Handle<ui::TextureWidget>& headWidget,
                                        const Handle<ui::TextureWidget>& bodyWidget)
{
    const std::optional<DescendantFigurePlace> place = DescendantFigureAt(key);
    if (!place)
    {
        // The widgets are reused from one descendant to the next, so without this the figure shown
        // before would stay on screen.
        Load(headWidget, Text(""), {});
        Load(bodyWidget, Text(""), {});
        LogError("descendant_stage 表不存在key：" + (key.IsNull() ? std::string() : key.str()));
        return;
    }
    Load(headWidget, headTexture, place->head);
    Load(bodyWidget, bodyTexture, place->body);
}

void DescendantStageManager::ShowChildTexture()
{
    if (!descendant)
        return;
    const Text key = descendant->GetImageKey();
    // The row is looked up before the texture names, so the two name lookups run only for a key
    // that has one. DrawFigure clears the widgets and logs the missing key.
    if (!DescendantFigureAt(key))
    {
        DrawFigure(key, Text(""), Text(""), head, body);
        return;
    }
    DrawFigure(key, GetHeadTexture(*descendant, false), GetBodyTexture(*descendant, false), head, body);
}

ZEV_REGISTER_TYPE(DescendantStageManager);
} // namespace zev
