#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
class UI3DFX;
struct ZevGuoGuanGuanQiaInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A stage node of the ladder: click wrapper 0, labels 0 (title) and 1 (status), sprites 0 (icon) and 1 (passed
/// mark), object 0 (the title's backing), effect 0 (the light of the stage to fight).
class ZevGuoGuanGuanQia final : public Behaviour
{
public:
    using ClickAction = std::function<void(const Ref<ZevGuoGuanGuanQiaInfo>&)>;

    Handle<UI3DFX> fx3d;
    Handle<OnClickWrapper> clickWrapper;
    Handle<ui::Label> guanQiaName, statusLabel;
    Handle<ui::Sprite> icon, statusSprite;
    Handle<GameObject> nameDi;
    Ref<ZevGuoGuanGuanQiaInfo> info;
    int32_t current = 0;
    ClickAction doClickGuanQia;

    void Awake() override;
    /// A null stage empties the node and hides it, so no stale stage stays clickable.
    void ZevBindValue(const Ref<ZevGuoGuanGuanQiaInfo>& guanqiaInfo, int32_t cur, ClickAction doClick);
    void ZevOnClickEvent(const Handle<GameObject>& obj);
};
} // namespace zev
