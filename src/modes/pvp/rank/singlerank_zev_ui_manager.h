#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevRankPlayerInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One row of a single ranking: the medal of places 1 to 3 or the number, the name, the value (the level when
/// the value is 0 or less) and the separator of even ranks. Click wrapper 0 is its detail area.
class ZevSingleRankItem final : public ZevListItemBase<Ref<ZevRankPlayerInfo>>
{
public:
    Handle<ui::Sprite> background;
    Handle<ui::Label> rank, playerName, valLabel;
    Handle<GameObject> fenge;
    Text ZevValStrFormat = Text("");

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRankPlayerInfo>& val) override;
};

/// The rows of "ui_win_singlerank" ("ui_item_singlerank"); the opener's value format goes to every row.
class ZevSingleRankList final : public ZevListBase<Ref<ZevRankPlayerInfo>>
{
public:
    Text ValStrFormat = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_singlerank"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevRankPlayerInfo>& val, GameObject& row) override;
};

/// The shared window of one ranking, "ui_win_singlerank": the opener has the rows already. Parameters: [the
/// ranking kind (any value whose text is a whole number), the rows (shared list of ZevRankPlayerInfo), the value
/// format, optionally a row handler (shared DetailAction)]. Without a handler a row opens the player detail,
/// asking for the generals first when the row lacks them; the kinds without a detail ignore clicks.
class singlerankZevUIManager final : public UIManager
{
public:
    using DetailAction = std::function<void(Ref<ZevRankPlayerInfo>)>;
    static constexpr const char* Group = "RankGroup";

    Handle<ZevSingleRankList> rankList;
    Handle<ui::Label> title;
    int32_t type = 0;
    List<Ref<ZevRankPlayerInfo>> players = List<Ref<ZevRankPlayerInfo>>::New();
    Text valFormat = Text("");
    DetailAction onDetailEvent;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void OnDetailZevClick(const Ref<ZevRankPlayerInfo>& player);
    void OnCloseBtnZevClick(const Variant& sender);

    /// Kinds whose rows open nothing: limit boss, big millionaire, the two guoguan rankings, legion hunt.
    [[nodiscard]] static bool IsClickless(int32_t type);
    /// A parameter's text as a whole number; 0 and a log for text that is no number.
    [[nodiscard]] static int32_t KindOf(const Variant& value);

private:
    void OpenDetail(const Ref<ZevRankPlayerInfo>& player);
};
} // namespace zev
