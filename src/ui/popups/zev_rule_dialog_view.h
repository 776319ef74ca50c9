#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class GameObject;
namespace ui
{
class Label;
class Panel;
} // namespace ui

/// First-visit dialog kinds; the decimal value is the row key of table "RuleDialog" and part of
/// the per-player flag "RuleDialog_" + value.
enum class ZevERuleDialogType : int32_t
{
    GCBZ = 1,
    MoWang = 2,
    HuBao = 3,
    HengSao = 4,
    QunXiong = 5,
    TongTian = 6,
    WangZhe = 7,
    XianRen = 8,
    PVE_GongCheng = 9,
    PVE_ShouCheng = 10,
    Explore = 11,
    GGZJ = 12,
};

/// A mode's rules shown once per player and zone, from "ui_win_ruledialog" (group "RuleDialog").
/// Labels 0 title, 1 content; click wrappers 0 background, 1 confirm; panel 0. Main thread only.
class ZevRuleDialogView final : public Behaviour
{
public:
    Handle<ui::Label> title;
    Handle<ui::Label> content;
    Handle<ui::Panel> panel;
    /// Run when the dialog closes; the dialog is then destroyed.
    std::function<void()> OnFinished;

    /// Builds the dialog unless this player has seen the kind (the flag is stored when it is
    /// built); otherwise onFinished and onInitFinished run at once, in that order.
    static void ShowRuleDialogView(GameObject* parent, ZevERuleDialogType RuleDialogType,
                                   std::function<void()> onFinished = {}, std::function<void()> onInitFinished = {});
    /// "RuleDialog_" + the kind's decimal value.
    [[nodiscard]] static std::string FlagKey(ZevERuleDialogType type);

    void Awake() override;
    void OnDestroy() override;
    void Show(ZevERuleDialogType RuleDialogType, std::function<void()> onFinished);
    void Hide();
    void OnCloseBtnZevClick(Handle<GameObject> sender);
};
} // namespace zev
