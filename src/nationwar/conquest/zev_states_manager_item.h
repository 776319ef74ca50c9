#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class OnClickWrapper;
struct ZevState;
struct ZevStateFull;
/// A state of the centre's states list with its summary entry; `stateFull` is null while the state is not open.
struct ZevStateItem final
{
    Ref<ZevState> state;
    Ref<ZevStateFull> stateFull;
};

/// A state of the centre: its name and emblem, and the mark of a state not conquered yet.
class ZevStatesManagerItem final : public ZevCheckedItemBase<Ref<ZevStateItem>>
{
public:
    Handle<ui::Label> cityName;
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> spItemFrame;
    Handle<OnClickWrapper> onClickWrapper;
    Handle<GameObject> isPass;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevStateItem>& stateInfo) override;
};
} // namespace zev
