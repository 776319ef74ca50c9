-- The scripts' data manager: the client hands it the main data payload, then resets its listeners.
local pb = require "pb"

local DataManager = {
    received = 0,          -- payloads decoded
    listenersRemoved = 0,  -- RemoveAllListener calls
    summary = nil,         -- one line on the last payload
    player = nil,          -- its player record, as decoded
}

local function count(list)
    return list and #list or 0
end

function DataManager:GetMainMsgData(info)
    local bytes = info:GetByteData() or ""
    local data = pb.decode("main.ZevMainPBRespExt", bytes)
    self.received = self.received + 1
    local player = data.resp and data.resp.playerInfo or {}
    self.player = player
    self.summary = string.format("player \"%s\" level %d, %d generals, %d items, %d mails (%d bytes)",
        player.nickName or "", player.Level or 0, count(data.wuJiangs), count(data.packageItems),
        count(data.mails and data.mails.mails), #bytes)
end

function DataManager:RemoveAllListener()
    self.listenersRemoved = self.listenersRemoved + 1
end

return DataManager
