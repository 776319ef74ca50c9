#pragma once

#include "core/list.h"
#include "core/ref.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct SignInitResp;
struct SignResp;
struct TotalSignReward;
struct ZevBoxRewardItem;
struct ZevConquerConfigInfo;
struct ZevDiceResp;
struct ZevHuBaoItem;
struct ZevHuBaoResp;
struct ZevHuSongItem;
struct ZevInitHuBaoResp;
struct ZevLimitWuJiangResp;
struct ZevPlayerMailDetail;
struct ZevPlayerMailInfo;
struct ZevRewardRecord;
struct ZevRouletteResp;
struct ZevTaskContent;
struct ZevZlzyAttribute;

/// The player's mails, each kept at the place where it first arrived; (`isPersonal`, `id`) is a mail's key.
/// Main thread only.
class ZevMailCache final
{
public:
    using MailFilter = std::function<bool(const Ref<ZevPlayerMailDetail>&)>;

    ZevMailCache();

    const Ref<ZevPlayerMailInfo> mailInfo;

    /// The cached mails the filter passes, in cache order; all of them without a filter.
    [[nodiscard]] List<Ref<ZevPlayerMailDetail>> ZevFindMails(const MailFilter& isMailInclude) const;
    [[nodiscard]] Ref<ZevPlayerMailDetail> ZevFindMail(bool isPersonal, int64_t id) const;
    /// The cached mail of the same key takes the values and is answered; a new mail is appended itself.
    Ref<ZevPlayerMailDetail> ZevUpdateMail(const Ref<ZevPlayerMailDetail>& mail);
    void ZevUpdateMails(const List<Ref<ZevPlayerMailDetail>>& mails);
    void Clear();
};

/// The month's sign-in; absent after the reset until the next main data reply. Main thread only.
class ZevSignCache final
{
public:
    ZevSignCache();

    Ref<SignInitResp> signInitResp;

    Ref<SignInitResp> ZevUpdateSignInitResp(const Ref<SignInitResp>& resp);
    /// One day's sign-in result.
    void ZevUpdateSignInitResp(int32_t day, const Ref<SignResp>& signResp);
    /// Every day reward of that day.
    void ZevUpdateSignReward(int32_t day, int32_t signStatus);
    void ZevUpdateTotalSignReward(const Ref<TotalSignReward>& totalSignReward);
    void ZevClear();
};

/// The task progress that replies carry along; kept through the reset. Main thread only.
class ZevTaskCache final
{
public:
    List<Ref<ZevTaskContent>> taskContents = List<Ref<ZevTaskContent>>::New();

    Ref<ZevTaskContent> ZevUpdateTaskContent(const Ref<ZevTaskContent>& content);
    void ZevAddTaskContents(const List<Ref<ZevTaskContent>>& contents);
    void Clear();
};

/// The escort state and its choices. Main thread only.
class ZevHuBaoCache final
{
public:
    ZevHuBaoCache();

    const Ref<ZevHuBaoResp> resp;
    List<Ref<ZevHuSongItem>> huSongItems = List<Ref<ZevHuSongItem>>::New();

    /// Takes the reply's choice list itself.
    void ZevUpdateInitHuBaoResp(const Ref<ZevInitHuBaoResp>& val);
    void ZevUpdateHuBaoResp(const Ref<ZevHuBaoResp>& val);
    void ZevUpdateHuBaoItem(const Ref<ZevHuBaoItem>& val);
    void ZevClear();
};

/// The conquest configuration, stored by the facade once loaded; the reset leaves it alone.
class ZevConquerCache final
{
public:
    Ref<ZevConquerConfigInfo> conquerConfigInfo;
    Ref<ZevZlzyAttribute> zlzyAttribute; ///< read by scripts
};

/// The roulette event; kept through the reset. Main thread only.
class ZevRouletteCache final
{
public:
    ZevRouletteCache();

    const Ref<ZevRouletteResp> resp;
    List<Ref<ZevRewardRecord>> rewards = List<Ref<ZevRewardRecord>>::New();

    void ZevUpdateRouletteResp(const Ref<ZevRouletteResp>& val);
    /// Only a cached box reward of the same `needCount` changes; none is ever added.
    void ZevUpdateRewardItem(const Ref<ZevBoxRewardItem>& val);
};

/// The dice game; kept through the reset. Main thread only.
class ZevBigMillionaireCache final
{
public:
    ZevBigMillionaireCache();

    const Ref<ZevDiceResp> resp;
    List<Ref<ZevRewardRecord>> rewards = List<Ref<ZevRewardRecord>>::New();

    void ZevUpdateBigMillionaireResp(const Ref<ZevDiceResp>& val);
    void ZevUpdateRewardItem(const Ref<ZevBoxRewardItem>& val);
};

/// The limited-general event; kept through the reset. Main thread only.
class ZevLimitWuJiangCache final
{
public:
    ZevLimitWuJiangCache();

    const Ref<ZevLimitWuJiangResp> resp;
    List<Ref<ZevRewardRecord>> rewards = List<Ref<ZevRewardRecord>>::New();

    void ZevUpdateLimitWuJiangResp(const Ref<ZevLimitWuJiangResp>& val);
    /// Only a cached box reward of the same `needCount` changes; none is ever added.
    void ZevUpdateRewardItem(const Ref<ZevBoxRewardItem>& val);
};
} // namespace zev
