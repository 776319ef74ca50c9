#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
class ZevLegionFlagList;
struct LegionSetResp;
struct ZevLegionFlag;
struct ZevLegionInfo;
/// The settings page of the legion window (a component on the page, added on its first show): the flag,
/// the join condition, the level asked of applicants and the declaration, sent together as "legionSet".
class legionsetZevUIManager final : public Behaviour
{
public:
    using UpdateAction = std::function<void(const Ref<ZevLegionInfo>&)>;

    Ref<ZevLegionInfo> legionInfo; ///< the panel's own copy, made on every bind
    Text flagName;
    bool changed = false; ///< set by the first change and never cleared while the panel lives
    UpdateAction doUpdate;
    Handle<ZevLegionFlagList> legionList;

    Handle<ui::Input> decInput;
    Handle<ui::Label> condLabel, levelCondLabel, decLabel;
    Handle<GameObject> condLeft, condRight, levelLeft, levelRight, changeBtn;

    void Awake() override;

    void ZevBindValue(const Ref<ZevLegionInfo>& info, UpdateAction updateAction);
    void BindValue();
    void BindCond();
    void BindLevelCond();
    void OnSelectFlagZevClick(const Ref<ZevLegionFlag>& flag);
    void OnInputChange();
    void SetChanged();

    void OnSureBtnZevClick();
    void OnCondLeftZevClick();
    void OnCondRightZevClick();
    void OnLevelCondLeftZevClick();
    void OnLevelCondRightZevClick();

private:
    void OnLegionSetReply(const Ref<LegionSetResp>& reply);
    void OnInputChangeEvent(ui::Input* input);
    bool awake = false;
};
} // namespace zev
