#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "generals/formation/zev_formation_ex.h"
#include "modes/pvp/king/zev_wang_zhe_one_formation.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
struct WuJiangBase;
struct ZevFormation;
namespace ui
{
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
} // namespace zev
