#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <string>
#include <vector>

namespace zev
{
class ZevHuBaoRobRecordList;
struct ZevHuBaoResp;
struct ZevRobRecord;
struct ZevRobRecordResp;

/// The robberies of the player's convoys "ui_win_hubaorobrecord" (the last ten the server keeps) with revenge:
/// the search cost paid, that robber's convoy is searched and the search window opens for him.
class hubaorobrecordZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "RobRecord";
    static constexpr int32_t RecordCount = 10;
    /// The windows the search window goes back from a revenge: the formation, itself and this one.
    static constexpr int32_t RevengeBackLevels = 3;

    Handle<ZevHuBaoRobRecordList> recordList;
    Ref<ZevRobRecordResp> robRecordResp;
    Ref<ZevHuBaoResp> myResp;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoShowUI() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue(const Ref<ZevRobRecordResp>& reply);
    void OnRevengeZevClick(const Ref<ZevRobRecord>& record);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void Revenge(const Ref<ZevRobRecord>& record);
};
} // namespace zev
