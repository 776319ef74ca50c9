#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class OnClickWrapper;
struct ZevWujiangTeamInfo;
/// A titled general of the centre: name, portrait, the frame of his title, and the level-up mark or his tokens.
class ZevCityWujiangItem final : public ZevCheckedItemBase<Ref<ZevWujiangTeamInfo>>
{
public:
    Handle<ui::Label> wujiangName;
    Handle<ui::Label> titlelevel;
    Handle<ui::Label> cityName;
    Handle<ui::Label> currentExp;
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> spItemFrame;
    Handle<OnClickWrapper> onClickWrapper;
    Handle<GameObject> levelUp;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevWujiangTeamInfo>& wujiangInfo) override;
};
} // namespace zev
