/*
 * Gathers the sample-state keys of eight features into one set, built afresh at each call, and
 * derives from that set a list of names that is built once and then shared by later callers.
 */
#include "devserver/compose/every_sample_state.h"

#include "devserver/city/city_sample_keys.h"
#include "devserver/events/events_sample_keys.h"
#include "devserver/generals/generals_sample_keys.h"
#include "devserver/legion/legion_sample_keys.h"
#include "devserver/modes/modes_sample_keys.h"
#include "devserver/nationwar/nationwar_sample_keys.h"
#include "devserver/shop/shop_sample_keys.h"
#include "devserver/social/social_sample_keys.h"

#include <string>
#include <vector>

namespace zev::devserver
{
SampleStates EverySampleState()
{
    SampleStates states;
    RegisterLegionSampleStates(states);
    RegisterGeneralsSampleStates(states);
    RegisterSocialSampleStates(states);
    RegisterCitySampleStates(states);
    RegisterEventsSampleStates(states);
    RegisterShopSampleStates(states);
    RegisterModesSampleStates(states);
    RegisterNationWarSampleStates(states);
    return states;
}

std::span<const std::string_view> SampleStateKeys()
{
    // The names are copied into static strings because the set they come from ends with the
    // lambda. The views point into those strings, so names must be initialized before views and
    // never change afterwards.
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> out;
        const SampleStates every = EverySampleState();
        for (const SampleStateKey& key : every.Keys())
            out.push_back(key.name);
        return out;
    }();
    static const std::vector<std::string_view> views(names.begin(), names.end());
    return views;
}
} // namespace zev::devserver
