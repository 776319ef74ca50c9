#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "generals/formation/zev_formation_ex.h"

#include <functional>
#include <vector>

namespace zev
{
class GameObject;
class OnClickWrapper;
class WuJiangItem;
struct ZevFormation;
namespace ui
{
class Label;
} // namespace ui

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
} // namespace zev
