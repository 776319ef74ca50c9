#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <string>
#include <vector>

namespace zev
{
struct ZevRobRecord;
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
} // namespace zev
