#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct FightSoul;
/// One of a general's five fight-soul positions: the worn soul, the plus of an open empty position, or the
/// lock with its unlock level. Every click reaches the owner, which decides.
class ZevFightSoulScriptItem final : public Behaviour
{
public:
    using ClickAction = std::function<void(const Ref<FightSoul>&, int32_t pos, int32_t unlockLevel)>;

    Handle<ui::Sprite> soulIcon, lockIcon;
    Handle<ui::Label> hint, type, level, value;
    Handle<GameObject> back, valuePanel;
    Handle<OnClickWrapper> click;

    ClickAction onClick;
    Ref<FightSoul> fightSoul;
    int32_t pos = 0;
    int32_t unlockLevel = 0;

    void Awake() override;
    /// `soul` may be null: no record for the position.
    void ZevBindValue(ClickAction action, const Ref<FightSoul>& soul, int32_t position, int32_t unlockAt);
    void ZevDoClick(const Handle<GameObject>& sender);
};
} // namespace zev
