/*
 * Names and binds the frames and colors that stand for quality and break level, and builds rows of
 * stars under a parent object. The name methods are plain mappings, and the Bind methods add the
 * atlas that holds the sprite. Star rows are copies of a hidden master, one for each star size,
 * kept in the static handles smallStar and star. The first row of a size has to wait for its
 * template to load and is drawn from the callback; later rows are drawn at once.
 */
#include "ui/items/zev_star_helper.h"

#include "core/format.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "gamedata/tables/localization.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"

#include <string>

namespace zev
{
namespace
{
// Loading and ZevClearResource have to use the same group name, or the templates would not be
// released.
constexpr const char* StarGroup = "star";

ui::Color StarRgb(int32_t r, int32_t g, int32_t b)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Break-level bands: 0, 1-3, 4-7, 8-12, 13-17, 18-23; anything else reads as level 0.
int32_t Band(int32_t level)
{
    if (level >= 1 && level <= 3)
        return 1;
    if (level >= 4 && level <= 7)
        return 2;
    if (level >= 8 && level <= 12)
        return 3;
    if (level >= 13 && level <= 17)
        return 4;
    if (level >= 18 && level <= 23)
        return 5;
    return 0;
}
} // namespace

void ZevStarHelper::ResetStatics()
{
    // Only the handles are emptied; the next row of either size then goes through the load again.
    smallStar = nullptr;
    star = nullptr;
}

Text ZevStarHelper::ZevGetHeadFrameName(int32_t breakLevel)
{
    if (breakLevel < 0)
        return Text(EMPTY_HEAD);
    // Widened before adding, so that the largest int32_t does not overflow. Level 0 gives
    // "ui_com_touxiangnew1" and level 8 gives "ui_com_touxiangnew9".
    return Text("ui_com_touxiangnew" + std::to_string(static_cast<int64_t>(breakLevel) + 1));
}

Text ZevStarHelper::ZevItemFrameName(int32_t num)
{
    switch (num)
    {
    case -1:
        return Text("ui_com_wupinbai2");
    case 0:
    case 1:
        return Text("ui_com_wupinbai1");
    case 2:
        return Text("ui_com_wupinlv1");
    case 3:
        return Text("ui_com_wupinlan1");
    case 4:
        return Text("ui_com_wupinzi1");
    case 5:
        return Text("ui_com_wupincheng1");
    case 8:
        return Text("ui_com_wupinlan1_lw");
    case 9:
        return Text("ui_com_wupinzi1_lw");
    case 10:
        return Text("ui_com_wupincheng1_lw");
    case 11:
        return Text("ui_com_wupincheng1_tz");
    // Takes 6, 7 and whatever lies outside the listed numbers, including the INT32_MIN of a
    // missing color cell.
    default:
        return Text("ui_com_wupinhong1");
    }
}

Text ZevStarHelper::ZevWiseSkillFrameName(int32_t advanceLevel)
{
    static constexpr const char* names[] = {"ui_com_duobian1", "ui_com_duobian5", "ui_com_duobian4", "ui_com_duobian6",
                                            "ui_com_duobian2"};
    if (advanceLevel >= 0 && advanceLevel < 5)
        return Text(names[advanceLevel]);
    return Text("ui_com_duobian3");
}

void ZevStarHelper::ZevBindHeadFrame(ui::Sprite* sprite, int32_t breakLevel, bool normalSize)
{
    ZevAtlasHelper::ZevBindSprite(sprite, Text("atlas_head"), ZevGetHeadFrameName(breakLevel), normalSize);
}

void ZevStarHelper::ZevBindItemFrame(ui::Sprite* sprite, int32_t num, bool normalSize)
{
    const Text name = ZevItemFrameName(num);
    // The suffix tells the atlas: 8, 9 and 10 have names ending in "_lw" and lie with the head
    // frames, while 11 ends in "_tz" and stays in the general atlas.
    const char* atlas = name.view().ends_with("_lw") ? "atlas_head" : "atlas_general";
    ZevAtlasHelper::ZevBindSprite(sprite, Text(atlas), name, normalSize);
}

void ZevStarHelper::ZevBindWiseSkillFrame(ui::Sprite* sprite, int32_t advanceLevel, bool normalSize)
{
    ZevAtlasHelper::ZevBindSprite(sprite, Text("atlas_wiseskill"), ZevWiseSkillFrameName(advanceLevel), normalSize);
}

Text ZevStarHelper::ZevBreakColor(int32_t num)
{
    static constexpr const char* colours[] = {"333333", "26ad3c", "0071f6", "930be8", "f27c12", "ff0000"};
    // Band gives 0 to 5 for whatever number comes in, so the index always fits the six colors.
    // Level 10 is band 3, "930be8".
    return Text(colours[Band(num)]);
}

ui::Color ZevStarHelper::ZevWuJiangBreakColor(int32_t num)
{
    switch (Band(num))
    {
    case 1:
        return StarRgb(81, 251, 89);
    case 2:
        return StarRgb(17, 172, 255);
    case 3:
        return StarRgb(212, 114, 255);
    case 4:
        return StarRgb(249, 192, 40);
    case 5:
        return StarRgb(255, 0, 0);
    default:
        return ui::Color::White();
    }
}

Text ZevStarHelper::ZevLabelColor(int32_t)
{
    return Text("ffe5d2");
}

Text ZevStarHelper::ZevLevelFormat(int32_t level)
{
    return Text(Format(Localization::Localize(Text("level")), {level}));
}

void ZevStarHelper::ZevShowStar(GameObject* parent, int32_t count, int32_t depth, Vector3 pos, Vector3 delta,
                                int32_t size, bool center, bool smallstar)
{
    // With a master at hand the row is complete when this call returns; otherwise it appears only
    // after the load.
    if (GameObject* master = smallstar ? smallStar.Get() : star.Get())
    {
        ZevShowStar(parent, master, count, depth, pos, delta, size, center);
        return;
    }
    ObjectCache* cache = ObjectCache::instance();
    if (!cache || !parent)
        return;
    // A handle and not the pointer, because the parent may be destroyed while the load is running;
    // the callback then finds it empty and draws nothing.
    Handle<GameObject> target(*parent);
    auto loaded = [target, count, depth, pos, delta, size, center, smallstar]
    {
        Handle<GameObject>& slot = smallstar ? smallStar : star;
        ObjectCache* owner = ObjectCache::instance();
        // Overlapping first rows each wait for the load; only the first to finish makes the master.
        if (!slot && owner)
        {
            GameObject* made = owner->CreateObject(smallstar ? SMALLSTARTEMPLATE_NAME : STARTEMPLATE_NAME);
            if (!made)
                return;
            // The handle is static and serves rows in later scenes, so the master must not go away
            // with the scene it was made in.
            made->world().KeepAcrossScenes(*made);
            // The master itself is never meant to be seen; its copies are switched on one by one
            // when a row is built.
            made->SetActive(false);
            slot = Handle<GameObject>(*made);
            statics.Arm();
        }
        // Stands outside the block above so that rows which did not make the master are drawn too.
        if (slot && target)
            ZevShowStar(target.Get(), slot.Get(), count, depth, pos, delta, size, center);
    };
    // Both templates are requested whichever size is needed, but the callback makes a master only
    // for the size that was asked for.
    cache->CacheAssets(true, StarGroup, nullptr, std::move(loaded), {SMALLSTARTEMPLATE_NAME, STARTEMPLATE_NAME});
}

void ZevStarHelper::ZevShowStar(GameObject* parent, GameObject* starObject, int32_t count, int32_t depth, Vector3 pos,
                                Vector3 delta, int32_t size, bool center)
{
    if (!parent || !starObject)
        return;
    // A missing count cell reads as INT32_MIN: no stars, never a negative index.
    if (count < 0)
        count = 0;
    // Stars from an earlier call are reused, so a repeated call moves, adds or frees only what
    // differs.
    const std::vector<GameObject*> stars = ZevCheckStars(parent, starObject);
    Vector3 start = pos;
    // Shifts the start by half the row's length so that pos is its middle. With three stars 12
    // apart the offsets are -12, 0 and 12; with four they are -18, -6, 6 and 18.
    if (center)
        start = pos + delta * (static_cast<float>(1 - count) / 2.0f);
    const auto place = [&](GameObject& object, int32_t i)
    { object.transform().SetLocalPosition(start + delta * static_cast<float>(i)); };

    const auto existing = static_cast<int32_t>(stars.size());
    if (existing > count)
    {
        // The list was taken before anything is freed, so its indexes stay valid. The surplus is
        // cut from the end and the remaining stars are placed anew, since a shorter centered row
        // starts elsewhere.
        for (int32_t i = count; i < existing; ++i)
            LocalUtils::Utils::Free(ObjectHandle(*stars[i]));
        for (int32_t i = 0; i < count; ++i)
            place(*stars[i], i);
        return;
    }
    // Existing stars are only moved; they keep the depth and size they were created with.
    for (int32_t i = 0; i < existing; ++i)
        place(*stars[i], i);
    for (int32_t i = existing; i < count; ++i)
    {
        GameObject& copy = parent->world().Instantiate(*starObject, &parent->transform());
        // ZevCheckStars recognizes a star by the master's name. Under another name the copy would
        // be missed by the next call and a second row laid over it.
        copy.name = starObject->name;
        place(copy, i);
        if (auto* widget = copy.GetComponent<ui::Widget>())
        {
            widget->depth = depth;
            // The size is an upper limit: a star larger in either direction becomes a square of
            // that size, a smaller one is left as it is.
            if (widget->width() > size || widget->height() > size)
            {
                widget->SetWidth(size);
                widget->SetHeight(size);
            }
        }
        // Copied from an inactive master, the star starts hidden.
        if (!copy.activeSelf())
            copy.SetActive(true);
    }
}

std::vector<GameObject*> ZevStarHelper::ZevCheckStars(GameObject* parent, GameObject* starTemplate)
{
    std::vector<GameObject*> stars;
    if (!parent || !starTemplate)
        return stars;
    for (Transform* child : parent->transform().children())
    {
        GameObject& object = child->gameObject();
        // Freed this frame: already gone for the row.
        if (!object.IsPendingDestroy() && object.name == starTemplate->name)
            stars.push_back(&object);
    }
    return stars;
}

// Frees all children of the parent, not just those named like a star, so the parent must hold
// nothing but the row.
void ZevStarHelper::ZevClearStar(GameObject* parent)
{
    if (!parent)
        return;
    // A copy of the list, because detaching the children below changes the parent's own.
    std::vector<Transform*> children = parent->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        LocalUtils::Utils::Free(ObjectHandle((*it)->gameObject()));
    // Freed objects can linger until the frame ends; detaching them empties the parent at once, so
    // a row drawn right afterwards starts from nothing.
    for (Transform* child : children)
        child->SetParent(nullptr, false);
}

void ZevStarHelper::ZevClearResource()
{
    // Releases the cached templates only through the group; the handles smallStar and star are not
    // reset here.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(StarGroup, false);
}
} // namespace zev
