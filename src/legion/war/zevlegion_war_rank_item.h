#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class GameObject;
struct LegionWarRankItem;
/// A ranked legion: objects 0 the top-three badge block, 1 the number block, 2 the own-legion mark; sprites 0
/// badge, 1 flag; labels 0 rank, 1 name, 2 wins.
class ZevlegionWarRankItem final : public ZevListItemBase<Ref<LegionWarRankItem>>
{
public:
    Handle<GameObject> firstRankObj, rankObj, selectObj;
    Handle<ui::Sprite> rankPic, legionPic;
    Handle<ui::Label> rankLbl, legionName, legionWinCount;
    Text myLegionID = Text("");

    void Awake() override;
    void ZevDoBindValue(const Ref<LegionWarRankItem>& item) override;
};
} // namespace zev
