#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
struct ZevLegionInfo;
struct ZevPlayerBaseInfo;
struct ZevSelfInfo;
/// The mail page of the legion window (a component on the page, added on its first show).
class LegionMailDetailUIManager final : public Behaviour
{
public:
    using FinishAction = std::function<void(const Ref<ZevLegionInfo>&)>;

    Ref<ZevLegionInfo> legionInfo; ///< its own copy, made on every bind
    Ref<ZevSelfInfo> selfInfo;
    Ref<ZevPlayerBaseInfo> myInfo;
    FinishAction OnFinish;

    Handle<ui::Input> input;
    Handle<GameObject> sendMail, clearMail;
    Handle<ui::Label> count;

    void Awake() override;
    void ZevBindValue(const Ref<ZevLegionInfo>& info, const Ref<ZevSelfInfo>& self,
                      const Ref<ZevPlayerBaseInfo>& baseInfo, FinishAction onFinished);
    void ZevCheckBtn();
    void OnInputValuChange();
    void OnClearMailZevClick();
    void OnSendMailZevClick();

private:
    void OnInputEvent(ui::Input* input);
    bool awake = false;
};
} // namespace zev
