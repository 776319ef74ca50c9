#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

namespace zev
{
namespace ui
{
class Label;
} // namespace ui

/// The stages of one open challenge chapter, modal above the chapter window: its title and attempts, the stage
/// list whose click opens the stage's detail, and the battle start on event 125, which it follows only while
/// enabled (the detail and formation windows above it close before they broadcast). Parameter: [0] the cached
/// chapter. `Stages` names the mode's types (Chapter, Stage, List, StartReq), its Name for the log, its row
/// template Asset, its Detail window and its chapter's Title(id); the members are defined in
/// stage_list_window_impl.h and instantiated once, in the window's own file.
template <class Stages> class StageListWindow : public UIManager
{
public:
    using Chapter = typename Stages::Chapter;
    using Stage = typename Stages::Stage;
    using StageList = typename Stages::List;
    using StartReq = typename Stages::StartReq;

    Ref<Chapter> daGuanInfo;
    Ref<Stage> currentXiaoGuan;
    Handle<ui::Label> title, count;
    Handle<StageList> xiaoguanList;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoEnable() override;
    void ZevDoDisable() override;
    void ZevDoAfterEnable() override;
    void ZevDeActive() override;

    void ZevLoadValue();
    /// What the detail window calls after it changed the chapter: a reload.
    virtual void UpdateValue() { ZevLoadValue(); }
    void OnXiaoGuanZevClick(const Ref<Stage>& stage);
    void ZevStartFightClick(const Variant& payload);
    void ZevDoStartFightClick(const VariantList& payload);
    /// The start request of the clicked stage with the line-up of the payload; null before any click.
    [[nodiscard]] Ref<StartReq> BuildStartRequest(const VariantList& payload) const;

    void OnCloseBtnZevClick(const Variant& sender);

private:
    void Follow(bool on);
    bool following = false;
};
} // namespace zev
