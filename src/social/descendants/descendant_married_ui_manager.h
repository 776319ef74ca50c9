#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "social/descendants/descendant_stage_manager.h"

namespace zev
{
/// The view of a married descendant (stage 4): the child and the spouse side by side. No buttons, no requests.
class DescendantMarriedUIManager final : public DescendantStageManager
{
public:
    Handle<ui::TextureWidget> partnerHead, partnerBody;
    bool isInitUI = false;

    void InitUI() override;
    void SetPanelDepth() override;
    void Show(const Ref<Descendant>& descendant, ChangeStage changeStage, CloseAction closeAction, bool windowNeedShow,
              UpdateDescendant updateDescendant) override;
    /// Draws the spouse's figure.
    void BindValue();
};
} // namespace zev
