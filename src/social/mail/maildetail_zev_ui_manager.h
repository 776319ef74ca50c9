#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
struct ZevPlayerMailDetail;
struct ZevRewardItem;
/// The mail detail "ui_win_maildetail": one mail's title, sender, body and attachments, with one button that
/// collects them or, once rewarded, deletes the mail. Parameters: [0] the cached mail, [1] optionally the
/// opener's change action (`ChangePar`), called with the mail after each reply.
class maildetailZevUIManager final : public UIManager
{
public:
    using ChangeAction = std::function<void(const Ref<ZevPlayerMailDetail>&)>;
    static constexpr const char* GROUP = "MAIN_MAIL_DETAIL";

    Ref<ZevPlayerMailDetail> tempDetail;
    ChangeAction onUpdate;
    Handle<GameObject> viewObj;

    Handle<ui::Label> title, content, sender, attachCaption, buttonCaption;
    Handle<ui::Grid> grid;
    Handle<ui::Button> button;
    Handle<GameObject> scrollObj;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;
    void OnDestroy() override;

    void ZevLoadDetail(const Ref<ZevPlayerMailDetail>& mail);
    void ZevUpdateValue(const Ref<ZevPlayerMailDetail>& mail);

    void onAttachZevClick(const Variant& sender);
    void OnCloseZevClick(const Variant& sender);

    /// The window parameter that carries a change action.
    [[nodiscard]] static Variant ChangePar(ChangeAction action);
    /// One reward item per attachment, in order.
    [[nodiscard]] static List<Ref<ZevRewardItem>> getRewardItems(const ZevPlayerMailDetail& mail);

private:
    void ResetScroll();
    void Collect();
    void Delete();
};
} // namespace zev
