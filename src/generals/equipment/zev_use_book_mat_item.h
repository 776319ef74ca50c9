#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "generals/equipment/zev_use_mat_prop_item.h"
#include "ui/popups/desc_prop.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class OnClickWrapper;
struct ZevUseMaterial;
/// A needed material with its name, on the book page. Template: sprite icon; labels name, count; click 0.
class ZevUseBookMatItem final : public Behaviour
{
public:
    Handle<ui::Label> name;
    Handle<ui::Label> num;
    Handle<ui::Sprite> icon;
    Handle<OnClickWrapper> onClickEvent;
    Ref<ZevUseMaterial> material;
    MaterialAction onAddZevClick;

    void Awake() override;
    void ZevBindValue(const Ref<ZevUseMaterial>& mat, MaterialAction addAction);
    void DoOnClick();
};
} // namespace zev
