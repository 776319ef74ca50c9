#pragma once

#include "core/static_reset.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/ui/color.h"

#include <cstdint>
#include <vector>

namespace zev
{
class GameObject;
namespace ui
{
class Sprite;
}

/// Dresses item and general icons: frame sprites by quality colour number, break level or advance
/// level, break-level colours, the level text, and rows of star sprites under a parent. Frames
/// change when their atlas arrives (inside the call once it is in memory). Main thread only.
class ZevStarHelper final
{
public:
    static constexpr const char* KEY_TONGYONGCAILIAO = "item_tongyongcailiao1";
    static constexpr const char* KEY_SUIJIWUJIANG = "item_suijiwujiang1";
    static constexpr const char* EMPTY_HEAD_WENHAO = "ui_com_wupinbai0";
    static constexpr const char* EMPTY_HEAD = "ui_com_wupinbai2";
    static constexpr const char* EMPTY_ITEM = "ui_com_wupinbai2";
    static constexpr const char* STARTEMPLATE_NAME = "ui_item_star";
    static constexpr const char* SMALLSTARTEMPLATE_NAME = "ui_item_smallstar";

    static void ZevBindHeadFrame(ui::Sprite* sprite, int32_t breakLevel, bool normalSize = true);
    static void ZevBindItemFrame(ui::Sprite* sprite, int32_t num, bool normalSize = true);
    static void ZevBindWiseSkillFrame(ui::Sprite* sprite, int32_t advanceLevel, bool normalSize = true);
    /// "ui_com_wupinbai2" below 0, else "ui_com_touxiangnew" + (level + 1).
    [[nodiscard]] static Text ZevGetHeadFrameName(int32_t breakLevel);
    /// The item frame sprite of a quality colour number; its atlas is "atlas_head" for "_lw" names.
    [[nodiscard]] static Text ZevItemFrameName(int32_t num);
    [[nodiscard]] static Text ZevWiseSkillFrameName(int32_t advanceLevel);
    /// Six hexadecimal digits for colour markup.
    [[nodiscard]] static Text ZevBreakColor(int32_t num);
    [[nodiscard]] static ui::Color ZevWuJiangBreakColor(int32_t num);
    [[nodiscard]] static Text ZevLabelColor(int32_t num);
    /// The localized "level" format with the level in it.
    [[nodiscard]] static Text ZevLevelFormat(int32_t level);

    /// `count` stars under parent from the master star of the kind (made once from its template in
    /// the permanent "star" group; the row waits for it), centred on pos when center is set.
    static void ZevShowStar(GameObject* parent, int32_t count, int32_t depth, Vector3 pos, Vector3 delta, int32_t size,
                            bool center = true, bool smallstar = true);
    /// The same from an explicit master: surplus stars are freed, missing ones copied from it with
    /// the depth given and no side above size; kept stars are only moved. A negative count is 0.
    static void ZevShowStar(GameObject* parent, GameObject* starObject, int32_t count, int32_t depth, Vector3 pos,
                            Vector3 delta, int32_t size, bool center = true);
    /// The live direct children of parent named like the template, in child order.
    [[nodiscard]] static std::vector<GameObject*> ZevCheckStars(GameObject* parent, GameObject* starTemplate);
    /// Frees every direct child of parent and detaches them.
    static void ZevClearStar(GameObject* parent);
    /// Releases the "star" group, unforced; the master stars stay.
    static void ZevClearResource();

    /// The master stars, once made; kept across scenes, inactive (their copies are activated).
    [[nodiscard]] static GameObject* smallStarTemplate() { return smallStar.Get(); }
    [[nodiscard]] static GameObject* starTemplate() { return star.Get(); }

private:
    static void ResetStatics();

    inline static Handle<GameObject> smallStar;
    inline static Handle<GameObject> star;
    inline static StaticReset statics{&ZevStarHelper::ResetStatics};
};
} // namespace zev
