#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>

namespace zev
{
struct ZevDestiny;
/// Whether the general cache holds the general as owned.
[[nodiscard]] bool DestinyOwns(const Text& wuJiangName);

/// Every general of the destiny is owned with at least `stars` stars.
[[nodiscard]] bool DestinyMeets(const ZevDestiny& destiny, int32_t stars);

/// One general's head in a destiny row; holding it shows the general's biography.
class ZevDestinyWuJiangItem final : public ZevItemBase
{
public:
    Handle<ui::Sprite> logo, frame;
    Handle<GameObject> hei;

    void Awake() override;
    /// An empty name hides the cell (and marks it empty); an unowned general is covered.
    void ZevBindValue(const Text& name, bool normalSize);
    void BindDesc(bool isDown) override;
};
} // namespace zev
