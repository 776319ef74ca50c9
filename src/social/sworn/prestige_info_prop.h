/*
 * Declares the behaviour that binds prestige figures to labels and opens a detail panel on press.
 */
#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct PrestigeInfo;
class PrestigeInfoProp final : public Behaviour
{
public:
    Handle<ui::Label> _titlePrestigeNum, _critNum, _defCritNum;
    Handle<ui::Panel> detailPanel;
    // -1 means not yet worked out; the first OnPress fills it in.
    int32_t depth = -1;

    void Awake() override;
    void ZevBindValue(const Ref<PrestigeInfo>& info);
    void OnPress(bool isDown);
};
} // namespace zev
