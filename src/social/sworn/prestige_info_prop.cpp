/*
 * Fills three prestige labels and shows their panel only while the item is pressed. Binding always
 * hides the panel again.
 */
#include "social/sworn/prestige_info_prop.h"

#include "engine/type_registry.h"
#include "protocol/messages/social_records.h"
#include "social/sworn/sworn_row_widgets.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/template_containers.h"

namespace zev
{
using namespace sworn_widgets;
using sworn_row_widgets::DepthOffset;
using sworn_row_widgets::ShowPanel;

void PrestigeInfoProp::Awake()
{
    _titlePrestigeNum = At(gameObject(), &UILabelContainer::labels, 0);
    _critNum = At(gameObject(), &UILabelContainer::labels, 1);
    _defCritNum = At(gameObject(), &UILabelContainer::labels, 2);
    detailPanel = At(gameObject(), &UIPanelContainer::panels, 0);
}

void PrestigeInfoProp::ZevBindValue(const Ref<PrestigeInfo>& info)
{
    // Done before the null check, so a missing record also closes the panel.
    ShowPanel(detailPanel, false);
    if (!info)
        return;
    SetText(_titlePrestigeNum, Str(Fmt("prestigeNum", {info->prestige})));
    SetText(_critNum, Str(Fmt("critNum", {info->crit})));
    SetText(_defCritNum, Str(Fmt("defCritNum", {info->defCrit})));
}

void PrestigeInfoProp::OnPress(bool isDown)
{
    // The depth is worked out on the first press and kept. Later presses and releases reuse it.
    if (depth == -1)
        depth = DepthOffset();
    ShowPanel(detailPanel, isDown, depth);
}

ZEV_REGISTER_TYPE(PrestigeInfoProp);
} // namespace zev
