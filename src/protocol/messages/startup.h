#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/tower.h"


namespace zev
{

/// The bits of CheckResourceResp::status; they combine (5 is an update together with one from the store).
struct CheckResourceStatus final
{
    static constexpr int32_t update = 1;
    static constexpr int32_t backUpdate = 2;
    static constexpr int32_t updateFromStore = 4;
    static constexpr int32_t updateDownload = 8;
};

/// An installed resource file as the resource check reports it.
struct SavedFileInfo final : MessageBase
{
    Text filePath;
    Text md5;
    int64_t size = 0;

    static const MessageInfo& Info();
};

/// A resource pack to download; the last path segment of `url` is its file name on disk.
struct UrlInfo final : MessageBase
{
    Text url;
    int64_t size = 0;

    static const MessageInfo& Info();
};

/// Request "CheckResource", sent by the hot update without the reply envelope.
struct CheckResourceReq final : MessageBase
{
    Text version;
    Text udid;
    Text zoneTag;
    Text channel;
    Text platform;
    Text idfa;
    Text imei;
    Text androidid;
    bool hasBackUpdated = false;
    Text installVersion;
    List<Ref<SavedFileInfo>> fileInfos;

    static const MessageInfo& Info();
};

/// Reply of "CheckResource"; status holds bits of CheckResourceStatus.
struct CheckResourceResp final : MessageBase
{
    int32_t status = 0;
    List<Ref<UrlInfo>> updateFiles = List<Ref<UrlInfo>>::New();
    List<Ref<UrlInfo>> backUpdateFiles = List<Ref<UrlInfo>>::New();
    Text storeUrl;
    Text version;
    int64_t noHintSize = 0;
    Text bundleUrl;
    List<Ref<SavedFileInfo>> updateSavedFiles = List<Ref<SavedFileInfo>>::New();
    List<Ref<SavedFileInfo>> backUpdateSavedFiles = List<Ref<SavedFileInfo>>::New();

    static const MessageInfo& Info();
};

/// Version check request; no request of the client sends it.
struct CheckDownloadReq final : MessageBase
{
    int32_t majorVersion = 0;
    int32_t subVersion = 0;
    int32_t macroVersion = 0;
    int32_t backMajorVersion = 0;
    int32_t backSubVersion = 0;
    int32_t backMacroVersion = 0;

    static const MessageInfo& Info();
};

/// Version check reply; no request of the client receives it.
struct CheckDownloadResp final : MessageBase
{
    int32_t updateType = 0;
    int32_t size = 0;
    int32_t mainVersion = 0;
    int32_t subVersion = 0;
    int32_t macroVersion = 0;
    Text url;

    static const MessageInfo& Info();
};

/// Background version check request; no request of the client sends it.
struct CheckDownloadBackReq final : MessageBase
{
    int32_t majorVersion = 0;
    int32_t subVersion = 0;
    int32_t macroVersion = 0;

    static const MessageInfo& Info();
};

/// Background version check reply; no request of the client receives it.
struct CheckDownloadBackResp final : MessageBase
{
    bool update = false;
    int32_t size = 0;
    int32_t majorVersion = 0;
    int32_t subVersion = 0;
    int32_t macroVersion = 0;
    Text url;

    static const MessageInfo& Info();
};

/// Reply of "loadTime": the remaining times (counted down by the facade's clock) and the mail box.
struct ZevLoadTimeResp final : MessageBase
{
    int64_t refreshTime = 0;
    int64_t nextFreeTime = 0;
    int64_t nextSilverFreeTime = 0;
    int64_t payGiftStartTime = 0;
    int64_t payGiftEndTime = 0;
    int32_t dayTime = 0;
    List<Ref<ZevFreePowerTime>> freePowerTimes = List<Ref<ZevFreePowerTime>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    bool hasMail = false;
    Ref<ZevPlayerMailInfo> mails;
    int64_t lookForGiftStartTime = 0;
    int64_t lookForGiftEndTime = 0;
    int64_t payDayGiftStartTime = 0;
    int64_t payDayGiftEndTime = 0;
    int64_t dailyPayGiftStartTime = 0;
    int64_t dailyPayGiftEndTime = 0;
    int64_t spendGoldGiftStartTime = 0;
    int64_t spendGoldGiftEndTime = 0;
    int64_t huntSoulGiftStartTime = 0;
    int64_t huntSoulGiftEndTime = 0;
    int64_t secretStoreStartTime = 0;
    int64_t secretStoreEndTime = 0;
    int64_t serverTime = 0;
    int32_t monthCardPersonCount = 0;

    static const MessageInfo& Info();
};

/// A store item identifier and the one that replaces it in the platform's store.
struct SubmitTypeInfo final : MessageBase
{
    Text oldId;
    Text newId;

    static const MessageInfo& Info();
};

/// The scrolling system notices.
struct ZevSysNotice final : MessageBase
{
    List<Text> noticeList;
    Text time;

    static const MessageInfo& Info();
};

/// Reply of "syncSysInfo".
struct ZevSysNoticeEx final : MessageBase
{
    Ref<ZevSysNotice> notice;
    Ref<ZevLoadTimeResp> time;
    Ref<ZevPlayerInfo> playerInfo;
    bool success = false;

    static const MessageInfo& Info();
};

/// One centre notice and how many seconds it shows.
struct ZevCenterNoticeItem final : MessageBase
{
    Text content;
    int32_t seconds = 0;

    static const MessageInfo& Info();
};

/// Reply of "getCenterNotice".
struct ZevCenterNotice final : MessageBase
{
    List<Ref<ZevCenterNoticeItem>> noticeList;

    static const MessageInfo& Info();
};

/// Request "playerFeedback".
struct UpdateBugReq final : MessageBase
{
    Text title;
    Text text;
    Text playerId;
    Text nickName;

    static const MessageInfo& Info();
};

/// Reply of "playerFeedback".
struct UpdateBugRes final : MessageBase
{
    bool result = false;

    static const MessageInfo& Info();
};

/// Reply of "updataCache": the current state of the always-attack and tower modes.
struct UpdataCacheResp final : MessageBase
{
    Ref<ZevAlwaysAttackInfo> alwaysAttackInfo;
    Ref<ZevTongTianInfo> tongTianInfo;

    static const MessageInfo& Info();
};

} // namespace zev
