#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <functional>
#include <string>

namespace zev
{
struct ZevFightRecord;
class OnClickWrapper;
/// One past PVP fight: the opponent, attack or defence, won or lost, the rank (rank mode) or score (point mode)
/// change, the damage-details button and, for a lost defence not yet avenged, the revenge button.
/// Click wrappers: 0 detail, 1 the damage details, 2 revenge.
class ZevFightRecordItem final : public ZevListItemBase<Ref<ZevFightRecord>>
{
public:
    Handle<ui::Label> playerName, level, desp, result, changeValue, resultlabel;
    Handle<ui::Sprite> changeValueIcon;
    Handle<GameObject> revengeObj, hurtObj;
    Handle<OnClickWrapper> onRevengeBtnZevClick;
    /// The win word and the lose word.
    std::array<std::string, 2> resultBattle;
    std::function<void(Ref<ZevFightRecord>)> OnRevengeBtnAction;
    bool ZevIsRank = false;
    /// The localized name of the unit of change (ranks or points).
    Text ZevChangeStr;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevFightRecord>& value) override;
    void ZevDoRevengeClick(Handle<GameObject> obj);
    /// A text split at its first "_": the win word and the lose word; without "_" the whole text wins and the
    /// lose word is empty.
    [[nodiscard]] static std::array<std::string, 2> SplitResultWords(const std::string& text);
};
} // namespace zev
