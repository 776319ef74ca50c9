/*
 * Reads the numbers out of a fight soul's identifier and turns them into an icon, frame names and
 * colors. ZevGetFighSoulInfo supplies type, star and sub-type, which callers pass to the other
 * methods; BindIconSprite joins them again into the row key of the "fightsoul" table. Numbers
 * outside the known ranges get a default frame or color instead of an error.
 */
#include "ui/items/zev_fight_soul_helper.h"

#include "core/util/utils.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"

#include <string>
#include <string_view>
#include <vector>

namespace zev
{
std::array<int32_t, 3> ZevFightSoulHelper::ZevGetFighSoulInfo(const Text& itemId)
{
    std::array<int32_t, 3> info{0, 0, 0};
    // Null is ruled out before the text is viewed. The prefix has to open the identifier, so
    // "soul_fightsoul_1_3" does not count.
    if (itemId.IsNull() || !itemId.view().starts_with("fightsoul_"))
        return info;
    std::vector<std::string> parts;
    std::string_view rest = itemId.view();
    // Cuts at each underscore: "fightsoul_1_3_2" becomes "fightsoul", "1", "3", "2". The last
    // piece is stored before the loop ends, as find then gives npos and substr takes all that is
    // left.
    for (size_t cut = rest.find('_');; cut = rest.find('_'))
    {
        parts.emplace_back(rest.substr(0, cut));
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
    // A part that is absent or not a number counts as 0, so "fightsoul_x_4_1" gives 0, 4, 1 and
    // "fightsoul_2" gives 2, 0, 0.
    const auto number = [&parts](size_t i)
    { return i < parts.size() ? LocalUtils::Utils::TryParse(Text(parts[i]), 0) : 0; };
    info[0] = number(1);
    info[1] = number(2);
    info[2] = parts.size() >= 4 ? number(3) : 0;
    return info;
}

void ZevFightSoulHelper::BindIconSprite(ui::Sprite* icon, int32_t type, int32_t star, int32_t subType, bool normalSize)
{
    // The sub-type is written even when it is 0: type 6 with star 5 looks up "6_5_0".
    const Text key(std::to_string(type) + "_" + std::to_string(star) + "_" + std::to_string(subType));
    const Text atlas = ResTableFullNameWrapper::GetItem(Text("fightsoul"), key, Text("atlasName"));
    const Text sprite = ResTableFullNameWrapper::GetItem(Text("fightsoul"), key, Text("iconSprite"));
    ZevAtlasHelper::ZevBindSprite(icon, atlas.IsNull() ? Text("") : atlas, sprite.IsNull() ? Text("") : sprite,
                                  normalSize);
}

Text ZevFightSoulHelper::ZevfightSoulFrameSpriteName(int32_t star)
{
    if (star >= 2 && star <= 5)
        return Text("ui_com_yuankuang" + std::to_string(star));
    if (star == 6)
        return Text("ui_com_yuankuang5"); // red shares the orange frame
    return Text("ui_com_yuankuang1");
}

Text ZevFightSoulHelper::ZevfightSoulAttrSpriteName(int32_t type)
{
    // The item frames of the first four qualities; every other type shows the orange one.
    if (type >= 1 && type <= 4)
        return ZevStarHelper::ZevItemFrameName(type);
    return Text("ui_com_wupincheng1");
}

ui::Color ZevFightSoulHelper::ZevTypeColor(int32_t type, bool black)
{
    (void)black;
    // Type 6 is the experience soul.
    if (type <= 0 || type == 6)
        return ui::Color::White();
    return ui::Color{1.0f, 228.0f / 255.0f, 0.0f, 1.0f};
}

ui::Color ZevFightSoulHelper::ZevStarColor(int32_t star, bool black)
{
    (void)star;
    (void)black;
    return ui::Color{229.0f / 255.0f, 212.0f / 255.0f, 199.0f / 255.0f, 1.0f};
}
} // namespace zev
