/*
 * Keeps a window listening to CountryWarHelper between the start of its opening and its final
 * close. The opening adds one delegate for teams and one for cities, closing removes both, and
 * what arrives in between goes to the virtual UpdateFormation and UpdateCity of the subclass.
 */
#include "nationwar/countrywar/country_war_update_base.h"

#include "engine/game_object.h"
#include "nationwar/countrywar/country_war_helper.h"

namespace zev
{
namespace
{
// Built anew for adding and for removing, so both calls have to name the same window and method.
CountryWarHelper::UpdateFormationDelegate FormationSlot(CountryWarUpdateBaseUIManager& window)
{
    return {Handle<CountryWarUpdateBaseUIManager>(window), &CountryWarUpdateBaseUIManager::UpdateFormation};
}

CountryWarHelper::UpdateCityDelegate CitySlot(CountryWarUpdateBaseUIManager& window)
{
    return {Handle<CountryWarUpdateBaseUIManager>(window), &CountryWarUpdateBaseUIManager::UpdateCity};
}
} // namespace

bool CountryWarUpdateBaseUIManager::CheckEnabled() const
{
    return isActiveAndEnabled() && gameObject().activeInHierarchy();
}

// Empty defaults, so a subclass overrides just the slot it needs.
void CountryWarUpdateBaseUIManager::UpdateFormation(const Ref<CountryWarFormation>& /*team*/) {}

void CountryWarUpdateBaseUIManager::UpdateCity(const Ref<CountryWarCity>& /*city*/) {}

void CountryWarUpdateBaseUIManager::ZevDoInitShow(const Pars& /*pars*/, Action /*onFinished*/)
{
    CountryWarHelper::AddUpdateFormation(FormationSlot(*this));
    CountryWarHelper::AddUpdateCity(CitySlot(*this));
}

void CountryWarUpdateBaseUIManager::ZevDeActive()
{
    CountryWarHelper::RemoveUpdateFormation(FormationSlot(*this));
    CountryWarHelper::RemoveUpdateCity(CitySlot(*this));
}
} // namespace zev
