#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <string>
#include <vector>

namespace zev
{
struct ZevHuBaoResp;
struct ZevRobRecord;
struct ZevRobRecordResp;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One robbery of the player's convoys: the robber, when, which convoy, whether it held and what was lost.
/// Labels: 0 nickname, 1 level, 2 description, 3 goods lost, 4 gold lost, 5 outcome; objects 0 held, 1 lost;
/// sprite 0 the goods' icon; click 0 the revenge button.
class ZevHuBaoRobRecordItem final : public ZevListItemBase<Ref<ZevRobRecord>>
{
public:
    Handle<ui::Label> nickName, level, desp, battleResult;
    Handle<GameObject> winObj, loseObj;
    Handle<ui::Label> val;
    Handle<ui::Sprite> valIcon;
    Handle<ui::Label> gold;
    Handle<GameObject> revengeObj;
    /// The held and the lost outcome's texts.
    std::vector<std::string> resultBattle;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRobRecord>& record) override;
    /// The outcome texts split at "_"; a text without one serves for both (the window warns of it).
    [[nodiscard]] static std::vector<std::string> SplitResults(const std::string& text);
};

/// The rows "ui_item_hubaorobrecord".
class ZevHuBaoRobRecordList final : public ZevListBase<Ref<ZevRobRecord>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hubaorobrecord"); }
    Component& EnsureItem(GameObject& row) override;
};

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
