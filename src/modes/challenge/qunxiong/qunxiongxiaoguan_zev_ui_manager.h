#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

namespace zev
{
class UI3DFX;
class ZevQunXiongXiaoGuanList;
struct ZevQunXiongDaGuanAll;
struct ZevQunXiongXiaoGuanInfo;
struct ZevStartQunXiongReq;
namespace ui
{
class Label;
} // namespace ui

/// The stages of one open qunxiong chapter "ui_win_qunxiongxiaoguan", modal above the chapter window, with the
/// chapter's attempts. It starts the battle on event 125, which it follows only while enabled: the detail and
/// formation windows above it close before they broadcast. Parameter: [0] the cached chapter.
class qunxiongxiaoguanZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "QunXiongXiaoGuan";

    Ref<ZevQunXiongDaGuanAll> daGuanInfo;
    Ref<ZevQunXiongXiaoGuanInfo> currentXiaoGuan;
    Handle<ui::Label> title, count;
    Handle<ZevQunXiongXiaoGuanList> xiaoguanList;
    Handle<UI3DFX> leftFx, rightFx;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoEnable() override;
    void ZevDoDisable() override;
    void ZevDoAfterEnable() override;
    void ZevDeActive() override;

    void ZevLoadValue();
    void OnXiaoGuanZevClick(const Ref<ZevQunXiongXiaoGuanInfo>& stage);
    void ZevStartFightClick(const Variant& payload);
    void ZevDoStartFightClick(const VariantList& payload);
    /// The start request of the clicked stage with the line-up of the payload; null before any click.
    [[nodiscard]] Ref<ZevStartQunXiongReq> BuildStartRequest(const VariantList& payload) const;

    void OnCloseBtnZevClick(const Variant& sender);

private:
    void Follow(bool on);
    bool following = false;
};
} // namespace zev
