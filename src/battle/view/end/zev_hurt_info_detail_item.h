#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>

namespace zev
{
struct ZevHurtRecordItem;
class GameObject;
/// One general's damage split into normal attacks and up to three skills, against the battle's best total.
class ZevHurtInfoDetailItem final : public ZevListItemBase<Ref<ZevHurtRecordItem>>
{
public:
    Handle<ui::Sprite> icon, headFrame, talent;
    Handle<ui::Label> hurt, level, skill0, skill1, skill2, total;
    Handle<GameObject> starRoot;
    Handle<ui::Slider> totalSlider, skill2Slider, skill1Slider, skill0Slider, hurtSlider;
    int64_t MaxHurt = 0;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevHurtRecordItem>& value) override;
    /// Below 100000 the plain number; up to 999999999 "hurtinfo_hurtNumberFormat1" with n / 10^4, above it
    /// "hurtinfo_hurtNumberFormat2" with n / 10^8, each with at most one decimal.
    [[nodiscard]] static Text CalNumFormat(int64_t value);
    /// The "#.#" form: rounded to one decimal, no trailing zero.
    [[nodiscard]] static std::string OneDecimal(float value);
};
} // namespace zev
