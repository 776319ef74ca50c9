#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

namespace zev
{
class ZevHengSaoXiaoGuanList;
struct ZevHengSaoDaGuanAll;
struct ZevHengSaoXiaoGuanInfo;
struct ZevStartHengSaoReq;
namespace ui
{
class Label;
} // namespace ui

/// The stages of one open hengsao chapter "ui_win_hengsaoxiaoguan", modal above the chapter window. It starts
/// the battle on event 125, which it follows only while enabled: the detail and formation windows above it
/// close before they broadcast. Parameter: [0] the cached chapter.
class hengsaoxiaoguanZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "HengSaoXiaoGuan";

    Ref<ZevHengSaoDaGuanAll> daGuanInfo;
    Ref<ZevHengSaoXiaoGuanInfo> currentXiaoGuan;
    Handle<ui::Label> title, count;
    Handle<ZevHengSaoXiaoGuanList> xiaoguanList;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoEnable() override;
    void ZevDoDisable() override;
    void ZevDoAfterEnable() override;
    void ZevDeActive() override;

    void ZevLoadValue();
    void UpdateValue();
    void OnXiaoGuanZevClick(const Ref<ZevHengSaoXiaoGuanInfo>& stage);
    void ZevStartFightClick(const Variant& payload);
    void ZevDoStartFightClick(const VariantList& payload);
    /// The start request of the clicked stage with the line-up of the payload; null before any click.
    [[nodiscard]] Ref<ZevStartHengSaoReq> BuildStartRequest(const VariantList& payload) const;

    void OnCloseBtnZevClick(const Variant& sender);

private:
    void Follow(bool on);
    bool following = false;
};
} // namespace zev
