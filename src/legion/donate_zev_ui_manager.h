#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
struct ZevLegionInfo;
struct ZevLegionMember;
struct ZevSelfInfo;
/// The day's donation to the legion, "ui_win_donate": two kinds paid in silver and one in gold, each with its
/// contribution and legion experience. Parameters: [0] the legion window's ZevLegionInfo and [1] its ZevSelfInfo
/// (changed in place by a reply), [2] its update action (legion, self, member).
class donateZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "donate";
    using UpdateAction =
        std::function<void(const Ref<ZevLegionInfo>&, const Ref<ZevSelfInfo>&, const Ref<ZevLegionMember>&)>;

    /// What a kind costs and gives, from the legion record.
    struct Kind final
    {
        int32_t cost = 0;
        int32_t contribution = 0;
        int32_t exp = 0;
        bool gold = false;
    };
    [[nodiscard]] static Kind KindOf(const ZevLegionInfo& legion, int32_t type);

    Ref<ZevLegionInfo> legionInfo;
    Ref<ZevSelfInfo> selfInfo;
    UpdateAction doUpdate;

    std::array<Handle<ui::Label>, 9> labels; ///< per kind: contribution, experience, cost
    std::array<Handle<GameObject>, 3> buttons;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void ZevBindValue();
    void ZevDonate(int32_t type);

    void OnItem0BtnZevClick(const Variant&) { ZevDonate(0); }
    void OnItem1BtnZevClick(const Variant&) { ZevDonate(1); }
    void OnItem2BtnZevClick(const Variant&) { ZevDonate(2); }
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
