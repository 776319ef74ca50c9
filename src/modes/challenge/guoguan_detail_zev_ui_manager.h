#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class ZevGuoGuanRewardItem;
struct ZevGuoGuanEnemy;
struct ZevGuoGuanGuanQiaInfo;
struct ZevGuoGuanInfo;
namespace ui
{
class Label;
class Slider;
class Sprite;
} // namespace ui

/// An enemy of a stage with what it kept from earlier attempts: label 0 (name), sprites 0-2 (frame, portrait,
/// talent), sliders 0 (blood) and 1 (rage), objects 0-2 (stars, the bars' root, the dead mark).
class ZevGuoGuanEnemyInfo final : public Behaviour
{
public:
    Handle<ui::Label> wuJName;
    Handle<ui::Sprite> headFrame, logo, talent;
    Handle<ui::Slider> blood, nuqi;
    Handle<GameObject> starRoot, bloodRoot, deadObj;
    Ref<ZevGuoGuanEnemy> enemy;

    void Awake() override;
    /// A null enemy hides the cell.
    void ZevBindValue(const Ref<ZevGuoGuanEnemy>& en);
    /// The part of the blood left, 0 when dead or without a total.
    [[nodiscard]] static float BloodOf(const ZevGuoGuanEnemy& en);
    [[nodiscard]] static float AngerOf(const ZevGuoGuanEnemy& en);
};

/// One gate-pass stage "ui_win_GuoGuanDetail": title, drops, enemies with their carried losses; the challenge
/// and reset of the current stage. It passes the ladder's fight entry on to the formation window.
class GuoGuanDetailZevUIManager final : public UIManager
{
public:
    using FightEntry = std::function<void(const VariantList&)>;
    static constexpr int32_t BackLevel = 2;

    Ref<ZevGuoGuanInfo> info;
    Ref<ZevGuoGuanGuanQiaInfo> guanQiaInfo;
    std::shared_ptr<FightEntry> onFight;
    int32_t current = 0;
    Handle<ui::Label> title;
    std::array<Handle<ZevGuoGuanRewardItem>, 4> rewards;
    std::array<Handle<ZevGuoGuanEnemyInfo>, 5> enemies;
    Handle<GameObject> tiaozhanBtn, resetBtn;

    void ZevInitOther() override;
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevBindValue();
    /// The stage shown is the one to fight; otherwise warns which side of it the stage lies.
    bool CheckStatus();
    [[nodiscard]] Ref<ZevGuoGuanGuanQiaInfo> ZevcheckCurrentGuanQia() const;

    void OnTiaoZhanZevClick(const Variant& sender);
    void OnResetZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
