#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevInitLegionWarResp;
struct ZevLegionActivity;
struct ZevLegionBoss;
struct ZevLegionInfo;
struct ZevSelfInfo;
namespace ui
{
class Label;
class TextureWidget;
} // namespace ui

/// An activity tile ("ui_item_legionActivity"): label 0 the name, texture 0 the picture (grey while the
/// activity is closed), click wrapper 0 the detail area.
class ZevLegionActivityItem final : public ZevListItemBase<Ref<ZevLegionActivity>>
{
public:
    static constexpr float ClosedTint = 195.0f / 255.0f;

    Handle<ui::Label> name;
    Handle<ui::TextureWidget> texture;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionActivity>& val) override;
};

class ZevLegionActivityList final : public ZevListBase<Ref<ZevLegionActivity>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionActivity"); }
    Component& EnsureItem(GameObject& row) override;
};

/// The legion's activity hub "ui_win_legionActivity": the tiles of table "legionActivities", each opening the
/// legion boss, the guild war or the legion hunt. Parameters: [0] ZevLegionInfo, [1] ZevSelfInfo.
class LegionActivityZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "LegionActivity";

    Handle<ZevLegionActivityList> activityList;
    List<Ref<ZevLegionActivity>> activities = List<Ref<ZevLegionActivity>>::New();
    Ref<ZevLegionInfo> legionInfo;
    Ref<ZevSelfInfo> selfInfo;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void OnActivityZevClick(const Ref<ZevLegionActivity>& activity);
    void OnLegionPVEZevClick(const Variant& sender);
    void OnLegionPVPZevClick(const Variant& sender);
    void OnLegionHuntingZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void OnLegionBossReply(const Ref<ZevLegionBoss>& reply);
    void OnInitLegionWarReply(const Ref<ZevInitLegionWarResp>& reply);
    [[nodiscard]] Handle<GameObject> Self() { return Handle<GameObject>(gameObject()); }
};
} // namespace zev
