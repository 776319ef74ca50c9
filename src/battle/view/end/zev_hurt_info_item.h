#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct ZevHurtRecordItem;
class GameObject;
/// One general of one side in the damage statistics: head, level, the damage or healing done as a number and a
/// bar against the battle's best, counted up by StartMove. Enemy rows fill their bar from the right.
class ZevHurtInfoItem final : public ZevListItemBase<Ref<ZevHurtRecordItem>>
{
public:
    static constexpr float MoveDelaySec = 0.2f;
    static constexpr float MoveSec = 1;

    Handle<ui::Sprite> icon, headFrame, talent, sliderIcon;
    Handle<ui::Label> hurt, level;
    Handle<GameObject> starRoot;
    Handle<ui::Slider> slider;
    Handle<GameObject> headObj;
    bool IsEnemy = false;
    int64_t MaxHurt = 0;
    bool isHurt = true;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevHurtRecordItem>& value) override;
    /// Restarts the count-up from an empty label.
    void StartMove();
    [[nodiscard]] int64_t ShownValue() const;

private:
    static Routine Move(Handle<ZevHurtInfoItem> self, int64_t finalValue);
    void SetBar(int64_t value);
};
} // namespace zev
