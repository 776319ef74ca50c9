#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/popups/desc_prop.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class OnClickWrapper;
struct ZevUseMaterial;
/// Owned against needed, coloured: red owned when short (the slash and need share the red run when none is
/// owned), green when enough.
[[nodiscard]] std::string MaterialCountText(int32_t owned, int32_t needed);

/// The player's count of the item in the facade's inventory; 0 when it is missing.
[[nodiscard]] int32_t OwnedMaterialCount(const Text& itemId);

using MaterialAction = std::function<void(const Ref<ZevUseMaterial>&)>;

/// A needed material with its quality frame; pressing it shows the item detail, a click hands the material
/// to the page (which opens the drop guide). Template: sprites icon, frame; labels with the count at 3;
/// click relay 0.
class ZevUseMatPropItem final : public ZevItemBase
{
public:
    Handle<ui::Label> num;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<OnClickWrapper> onClickEvent;
    Ref<ZevUseMaterial> material;
    MaterialAction onAddZevClick;

    void Awake() override;
    /// An empty name clears the cell: no click, no detail, the white frame.
    void ZevBindValue(const Ref<ZevUseMaterial>& mat, MaterialAction addAction);
    void DoOnClick();
};
} // namespace zev
