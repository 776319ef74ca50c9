#pragma once

// The king mode's shared widgets: the three-formation board with its rows, and the opponent card. The windows
// add them to objects of their templates and drive them; they send no request themselves. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "generals/formation/zev_formation_ex.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UI3DFX;
class WuJiangItem;
struct WuJiangBase;
struct ZevFormation;
struct ZevWangZheOpp;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

namespace wangzhe
{
/// The atlas of the king windows' own sprites.
inline constexpr const char* Atlas = "atlas_king";
} // namespace wangzhe

/// How many of a king player's last formations stay hidden: rank 1 three, 2 to 50 two, 51 to 300 one, any
/// other rank none.
[[nodiscard]] int32_t ZevWangZheHiddenCount(int32_t rank);
/// A row's power: the generals' sum as a float, times the strategist coefficient, truncated.
[[nodiscard]] int64_t ZevWangZheFormationPower(const ZevFormationEx& formation, bool basicFight);

class ZevWangZheOneFormation;

/// One formation row: power label, five general cells when the template has them, the swap highlight, and a
/// swap area and an edit area when the template has click wrappers (the read-only boards have none).
class ZevWangZheOneFormation final : public Behaviour
{
public:
    bool partsTaken = false;
    using ClickEvent = std::function<void(const Ref<ZevFormation>&, ZevWangZheOneFormation*)>;

    Handle<ui::Label> fight;
    std::vector<Handle<WuJiangItem>> wuJiangs;
    Handle<GameObject> shadow;
    Handle<OnClickWrapper> onClick1, onClick2;
    bool isChecked = false;
    ZevFormationEx formation;
    ClickEvent onClickEvent1, onClickEvent2;
    bool shown = true; ///< false for a row hidden by the opponent's rank

    void Awake() override;
    /// Takes the parts from the template once; binding calls it too, since a window binds before it is active.
    void TakeParts();
    void ZevBindValue(const ZevFormationEx& formation, ClickEvent onClickEvent1, ClickEvent onClickEvent2, bool show,
                      bool basicFight);
    void DoOnClick1();
    /// Ignored while the row is picked for a swap.
    void DoOnClick2();
    [[nodiscard]] bool ZevIsChecked() const { return isChecked; }
    void ZevIsChecked(bool checked);
    [[nodiscard]] Ref<ZevFormation> ZevGetFormation() const { return formation.formation; }
};

/// The three-formation board. Binding sorts the caller's formation list in place by name; the windows read
/// formation 0 after it. A swap or an edit saves at once only while the king main window is on top.
class ZevWangZheBaseWindow final : public Behaviour
{
public:
    bool partsTaken = false;
    using RefreshAction = std::function<void()>;

    Handle<ui::Sprite> formationBtnSprite;
    std::vector<Handle<ZevWangZheOneFormation>> formations;
    List<Ref<ZevFormation>> oneFormations;
    List<Ref<WuJiangBase>> list;
    Text changingIndex = Text("");
    RefreshAction onRefresh;
    bool changed = false;
    Handle<ZevWangZheOneFormation> currentCheckFormation;

    void Awake() override;
    void TakeParts();
    void ZevBindValue(List<Ref<ZevFormation>> oneFormations, List<Ref<WuJiangBase>> list, RefreshAction onRefresh,
                      int32_t rank, bool basicFight);
    [[nodiscard]] bool ZevFormationChanged() const { return changed; }
    [[nodiscard]] int64_t formationFight(const Ref<ZevFormation>& formation) const;
    /// The formation editor's confirm: [general names, strategist ids, strategist records].
    void ZevonFormationChecked(const VariantList& obj);
    void OnChangeTeamZevClick(const Ref<ZevFormation>& formation, ZevWangZheOneFormation* row);
    void OnFormationZevClick(const Ref<ZevFormation>& formation, ZevWangZheOneFormation* row);

private:
    /// Saves through the king main window when it is on top.
    static void SaveIfMainOnTop();
};

/// One opponent card: name, level, rank, the legion line, the selection mark and effect.
class ZevWangZheOneOppScript final : public Behaviour
{
public:
    bool partsTaken = false;
    using ClickEvent = std::function<void(int32_t, const Ref<ZevWangZheOpp>&)>;

    Handle<ui::Label> playerName, level, rank, armyName;
    Handle<GameObject> checkedObj, armyObj;
    Handle<OnClickWrapper> onClickWrapper;
    Handle<UI3DFX> fx;
    ClickEvent onClickEvent;
    Ref<ZevWangZheOpp> opp;
    int32_t index = 0;

    void Awake() override;
    void TakeParts();
    void ZevBindValue(int32_t index, const Ref<ZevWangZheOpp>& opp, ClickEvent onClickEvent);
    void ZevCheckValue(int32_t checkIndex);
};
} // namespace zev
