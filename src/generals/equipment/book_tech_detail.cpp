// The book technique page's faces: the chosen technique's detail and the research status.

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/equipment/book_tech_rules.h"
#include "generals/equipment/book_tech_zev_ui_manager.h"
#include "generals/equipment/zev_use_book_mat_item.h"
#include "generals/equipment/zev_use_mat_prop_item.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/player_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{

namespace
{
/// Whether the research material is in the inventory at all.
bool HasStack(const Text& itemId)
{
    // Only the record is looked for, so an entry with a count of zero still counts as present.
    // Without a facade the answer is false.
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && ZevGetPackageItem(*facade, itemId) != nullptr;
}
} // namespace

// Fills the detail face from currentBookTech and the technique table. Call it again after the
// technique or the inventory changes, because the labels and the break-up button hold a snapshot.
// With no technique chosen it leaves the widgets as they were.
void BookTechZevUIManager::ZevBindValueOfBookTechDetail()
{
    const ZevBookTech* tech = currentBookTech.get();
    if (!tech)
        return;
    const Text format = ZevBookTechTbl::GetFormat(tech->techType);
    SetText(bookTechName, ZevBookTechTbl::GetTechName(tech->techType).str());
    // The last argument of BookBonusText picks the rounding: with the format "pt", 0.125 reads
    // "0.1pt" here (false) but "0pt" in the from and to labels (true).
    SetText(bookTechDesc,
             Format(ZevBookTechTbl::GetDesc(tech->techType), {BookBonusText(tech->addVal, format, false)}));
    ZevStarHelper::ZevBindItemFrame(bookFrame.Get(), ZevBookTechTbl::GetFrame(tech->techType), true);
    const Text table(ZevBookTechTbl::tableName);
    ZevAtlasHelper::ZevBindSprite(bookIcon.Get(),
                                  ResTableFullNameWrapper::GetItem(table, tech->techType, Text("atlas")),
                                  ResTableFullNameWrapper::GetItem(table, tech->techType, Text("smallicon")), true);
    SetText(bookLevel, std::to_string(tech->level));
    SetText(bookFromLevel, std::to_string(tech->level));
    SetText(bookFromAddVal, BookBonusText(tech->addVal, format, true));

    // The top needs both conditions: a technique at level 10 of 10 that is inactive still gets the
    // from and to faces.
    const bool atTop = tech->level >= tech->maxLevel && tech->isActive;
    SetActive(bookFromObj, !atTop);
    SetActive(bookToObj, !atTop);
    SetActive(bookMaxLevelTips, atTop);
    SetText(bookExp, atTop ? std::string() : std::to_string(tech->exp) + "/" + std::to_string(tech->needExp));
    // With exp 5 and needExp 10 the bar stands at 0.5. A needExp of zero gives an empty bar
    // instead of a division by zero, and the top always shows a full one.
    if (ui::Sprite* bar = bookExpIcon.Get())
        bar->SetFillAmount(atTop ? 1.f : (tech->needExp > 0 ? float(tech->exp) / float(tech->needExp) : 0.f));
    if (!atTop)
    {
        SetText(bookToAddVal, BookBonusText(tech->nextAddVal, format, true));
        SetText(bookToLevel, std::to_string(tech->nextlevel));
    }

    // Exactly one of the two faces is on, whatever atTop says.
    SetActive(BooklevelupObj, !tech->isBreakUp);
    SetActive(BookBreakupObj, tech->isBreakUp);
    if (!tech->isBreakUp)
    {
        SetText(bookCostSilver, "X" + std::to_string(tech->researchSilver));
        SetText(bookCostGold, "X" + std::to_string(tech->researchGold));
        // Shows how many research materials are owned, not the number of researches chosen.
        SetText(bookResearchTimes, std::to_string(OwnedMaterialCount(tech->researchMat)));
        return;
    }
    // One handler serves all the material cells.
    const MaterialAction add = Weak(*this, &BookTechZevUIManager::ZevaddBookTechMat);
    for (size_t i = 0; i < bookBreakUPmats.size(); ++i)
        if (ZevUseBookMatItem* cell = bookBreakUPmats[i].Get())
        {
            // With two materials and four cells, the first two are bound and the others hidden,
            // which also clears away cells left from a technique that needed more.
            const bool used = i < tech->breakUpMats.Count();
            cell->gameObject().SetActive(used);
            if (used)
                cell->ZevBindValue(tech->breakUpMats[i], add);
        }
    // A break-up that cannot go is not clickable at all.
    ZevButtonHelper::ZevSetButtonEnabledOrange(booktechBreakBtn.Get(), ZevBookCanBreakUP(), false);
}

// Refreshes what depends on the research kind, the player's money and the material. Without a
// technique or a facade only the kind's label and the count are updated.
void BookTechZevUIManager::BindBookStatus()
{
    const ZevBookTech* tech = currentBookTech.get();
    const ZevHttpWrapper* facade = kit::Facade();
    SetText(bookResearchVal, kit::Loc(curBookReseachType == 0 ? "bookTech_silver" : "bookTech_gold"));
    if (tech && facade)
    {
        SetText(bookCostSilver, "X" + std::to_string(tech->researchSilver));
        SetText(bookCostGold, "X" + std::to_string(tech->researchGold));
        const auto player = facade->ZevPlayerInfo();
        // Compares against the price of a single research in the chosen kind, not the price times
        // the count. A missing player record counts as too poor.
        const bool money = player && (curBookReseachType == 0 ? player->silver >= tech->researchSilver
                                                              : player->gold >= tech->researchGold);
        const bool material = OwnedMaterialCount(tech->researchMat) >= 1;
        // An inactive technique or one at its maximum level shuts the button even when money and
        // material suffice. The last flag is true here, while the break-up button passes false to
        // become unclickable.
        ZevButtonHelper::ZevSetButtonEnabledOrange(
            researchBtn.Get(), money && material && tech->isActive && tech->level < tech->maxLevel, true);
        // A count chosen earlier cannot stand once the material's record is gone.
        if (!HasStack(tech->researchMat))
            CurBookReseachCount = 0;
    }
    // Comes last so that it shows the count after a possible reset to zero.
    ShowCount();
}
} // namespace zev
