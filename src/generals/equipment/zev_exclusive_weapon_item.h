#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
class UI3DFX;
struct ExclusiveWeapon;
/// A weapon row: icon, frame, coloured title with its forge level and the state marks. It has no check
/// mark, so clicking the chosen row shows its weapon again; the chosen row plays its selection effect on
/// the layer of the forge's selection camera.
class ZevExclusiveWeaponItem final : public ZevCheckedItemBase<Ref<ExclusiveWeapon>>
{
public:
    Handle<ui::Label> _weaponName;
    Handle<GameObject> _hintQuenching;
    Handle<GameObject> _hintForging;
    Handle<GameObject> _hintNotGet;
    Handle<GameObject> _hintNotOpen;
    Handle<ui::Sprite> _weaponFrame;
    Handle<ui::Sprite> _weaponIcon;
    Handle<GameObject> _hintForgeComplete;
    Handle<UI3DFX> _selectedFx;

    void Awake() override;
    void ZevDoBindValue(const Ref<ExclusiveWeapon>& weapon) override;
    void ZevafterCheck(bool checked) override;
};
} // namespace zev
