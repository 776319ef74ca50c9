#pragma once

#include "core/list.h"
#include "core/text.h"
#include "protocol/message_fwd.h"

#include <cstdint>
#include <map>
#include <string>

namespace zev
{
struct CountryWarCity;
struct CountryWarCountry;
struct CountryWarSituation;

/// The war map's class-wide values; the map window itself builds on them. They go back to these values
/// when an Engine ends.
struct CountryWarZevUIManager
{
    /// The map follows touches; off while another nation-war window covers it.
    inline static bool m_IsEnabelMapMove = true;
    inline static int32_t m_AttackCosArmyToken = 1;
    inline static int32_t m_ReviveCostGold = 1;
    inline static int32_t m_RefreshWaitTime = 30000;
    inline static int32_t m_TotalWuJiangCount = 5;
    inline static List<Ref<CountryWarCity>> m_AllCityInfos;

    /// Records that a value left its start value, so that the Engine puts it back.
    static void Touch();
};

/// The situation window's class-wide state: the last situation reply, the player's own country (null until
/// a reply names it: readers take that as no own country), the two preference keys and the praise cache.
struct CountryWarSituationZevUIManager
{
    inline static Ref<CountryWarSituation> m_InitResp;
    inline static Ref<CountryWarCountry> m_MyCountryInfo;
    inline static Text m_ShowYesterdayKey = Text("m_ShowYesterdayKey");
    inline static Text m_YesterdayDateKey = Text("m_YesterdayDateKey");
    inline static std::map<std::string, bool> m_PraisePlayerDic;

    /// Adds the praise id with true when absent; one present stays as it is.
    static void UpdatePraiseCache(const Text& key);
    static void Touch();
};
} // namespace zev
