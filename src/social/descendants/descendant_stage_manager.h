#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class OnClickWrapper;
struct Descendant;
/// The base of the descendants window's stage views: a component on an instance of the view's template,
/// made once and shown again for every descendant of its stage. `Show` of each view runs `InitUI` and
/// `SetPanelDepth` on its first call only.
class DescendantStageManager : public Behaviour
{
public:
    using ChangeStage = std::function<void(bool isShow)>;
    using CloseAction = std::function<void(Handle<GameObject>)>;
    using UpdateDescendant = std::function<void(const Ref<Descendant>&)>;

    Handle<ui::Panel> panel;
    Handle<ui::Panel> successPanel;
    Ref<Descendant> descendant;
    ChangeStage changeStage;
    Handle<ui::TextureWidget> head, body;
    std::vector<Handle<GameObject>> objs;
    std::vector<Handle<ui::Label>> uilabels;
    std::vector<Handle<ui::Panel>> panels;
    std::vector<Handle<ui::TextureWidget>> textures;
    std::vector<Handle<OnClickWrapper>> onClickWrappers;
    CloseAction OnCloseViewAction;
    bool windowNeedShow = false;
    int32_t baseDepth = 0;

    virtual void InitUI();
    virtual void SetPanelDepth();
    virtual void Show(const Ref<Descendant>& descendant, ChangeStage changeStage, CloseAction closeAction,
                      bool windowNeedShow, UpdateDescendant updateDescendant);
    /// Draws the child's figure into `head` and `body`.
    virtual void ShowChildTexture();

    /// Loads a figure of the stage table's key into two texture widgets, placed as the table says; a key
    /// without a row empties both and logs it.
    static void DrawFigure(const Text& key, const Text& headTexture, const Text& bodyTexture,
                           const Handle<ui::TextureWidget>& headWidget, const Handle<ui::TextureWidget>& bodyWidget);

protected:
    /// What every view's `Show` keeps: the descendant, the stage change, the close action and whether the
    /// window is to show.
    void KeepShown(const Ref<Descendant>& shown, ChangeStage change, CloseAction close, bool needShow);
};
} // namespace zev
