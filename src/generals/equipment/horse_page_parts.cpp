/*
 * Gives the horse page its table lookups, dialogs, input blocker and overview request. The dialog
 * functions turn localization keys into text and pass it to the alert hooks together with the
 * caller's handlers. Nothing here keeps state between calls; the blocker guard only ties a pair of
 * hook calls to a scope.
 */
#include "generals/equipment/horse_page_parts.h"

#include "api/generals/horse_page_api.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/equipment/horse_talent_rules.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/horses.h"

#include <array>

namespace zev::horseparts
{
HorseRow HorseRowOf(const Text& horseName)
{
    HorseRow row{Text(""), Text(""), Text(""), Text(""), Text(""), Text("")};
    const std::array<Text, 6> columns{Text("horseChName"), Text("atlasName"), Text("icon"),
                                      Text("posType"),     Text("posdesp"),   Text("desc1")};
    // The pointers follow the order of columns above, since cells are matched by index alone; a
    // new column has to go into both lists at the same place. Null or absent cells keep the empty
    // text set at the start.
    Text* cells[] = {&row.horseChName, &row.atlasName, &row.icon, &row.posType, &row.posdesp, &row.desc1};
    if (const auto table = ResTableContainer::GetTable(Text("horse")))
        if (const List<Text> found = table->GetRow(horseName, columns))
            for (std::size_t i = 0; i < std::size(cells) && i < found.Count(); ++i)
                if (!found[i].IsNull())
                    *cells[i] = found[i];
    return row;
}

// The name goes along because the grade looks up the horse's posType by it. Talent bonuses are not
// added, so the grade rests on the plain aptitudes.
void CopyAptitudes(const ZevHorseDetailPB& from, ZevHorseBase& to)
{
    to.horseName = from.horseName;
    to.lifeAptitude = from.lifeAptitude;
    to.phyHurtAptitude = from.phyHurtAptitude;
    to.magHurtAptitude = from.magHurtAptitude;
    to.critAptitude = from.critAptitude;
}

void Warn(const std::string& key)
{
    AlertHooks::showWarning(Localization::Localize(Text("warning")), Localization::Localize(Text(key)),
                            Localization::Localize(Text("sure")), nullptr, false);
}

void Alert(const Text& title, const Text& content, const Text& cancelTitle, std::function<void()> onCancel,
           std::function<void()> onSure)
{
    // A null or empty title stays empty and is not looked up as a key.
    const Text cancel = cancelTitle.IsNullOrEmpty() ? Text("") : Localization::Localize(cancelTitle);
    AlertHooks::showAlertView(Localization::Localize(title), Localization::Localize(content), cancel,
                              std::move(onCancel), Localization::Localize(Text("sure")), std::move(onSure), false,
                              false, false, nullptr);
}

void ConfirmTalentReplace(const Ref<ZevWuJiang>& wuJiang, const std::vector<int32_t>& locked,
                          std::function<void()> onSure)
{
    std::string text = kit::Loc("horseTalent_RefreshReplaceTips");
    if (wuJiang && wuJiang->horse && LosesTopTalent(wuJiang->horse->horseTalent, locked))
        text += kit::Loc("horseTalentContainsUltima");
    // Calls the hook directly because the text is already localized and joined, while Alert would
    // localize it again. Cancelling has no handler, so the old talents simply stay.
    AlertHooks::showAlertView(Localization::Localize(Text("tip")), Text(text), Localization::Localize(Text("cancel")),
                              nullptr, Localization::Localize(Text("sure")), std::move(onSure), false, false, true,
                              nullptr);
}

BlockerGuard::BlockerGuard()
{
    LoadingHooks::showLoadCollider();
}

// Runs on every way out of the scope, early returns included, so each raise is paired with one
// release.
BlockerGuard::~BlockerGuard()
{
    LoadingHooks::hideLoadCollider();
}

void RequestInitHorse(std::function<void(const Ref<ZevInitHorseResp>&)> onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<ServerAccept>();
    if (const Ref<ZevPlayerInfo>& player = facade->ZevPlayerInfo())
        req->accStr = player->playerId;
    // The handler is passed on as it is: a caller that needs the page-alive and status checks
    // wraps it with AcceptedReply first.
    ZevInitHorse(*facade, req, std::move(onFinished));
}
} // namespace zev::horseparts
