#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <string>

namespace zev
{
struct ZevHurtRecordItem;
struct ZevRankPlayerInfo;
class GameObject;
namespace ui
{
class Label;
class Slider;
class Sprite;
} // namespace ui

/// A bar's share of the battle's best value; 0 when nothing was above 0.
[[nodiscard]] float HurtShare(int64_t value, int64_t maxHurt);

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

/// One player in a damage ranking: a medal for the first three, else the rank number.
class ZevHurtRankItem final : public ZevListItemBase<Ref<ZevRankPlayerInfo>>
{
public:
    Handle<ui::Sprite> icon, rankBack;
    Handle<ui::Label> rank, playerName, point;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRankPlayerInfo>& value) override;
};

class ZevHurtInfoList final : public ZevListBase<Ref<ZevHurtRecordItem>>
{
public:
    bool IsEnemy = false;
    int64_t MaxHurt = 0;
    bool isHurt = true;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hurtinfo"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevHurtRecordItem>& val, GameObject& row) override;
    /// Every row's count-up from the start.
    void StartMove();
};

class ZevHurtDetaiInfoList final : public ZevListBase<Ref<ZevHurtRecordItem>>
{
public:
    int64_t MaxHurt = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hurtinfoDetail"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevHurtRecordItem>& val, GameObject& row) override;
};

class ZevHurtRankList final : public ZevListBase<Ref<ZevRankPlayerInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hurtrank"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
