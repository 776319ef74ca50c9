-- The bag window, driven only by this script: it lists the items of "luaBagList"; a row's button
-- buys one more of its item ("luaBagBuy", answered in the envelope); "Refresh" lists them again.
local pb = require "pb"

local function message(className)
    local protos = ProtoManager.instance()
    assert(pb.load(LuaHelper.loadPbFile(protos:checkProtoFile(className))))
    return protos:checkProtoMessage(className)
end

bag = {}
bag.__index = bag

function bag.new()
    return setmetatable({items = {}}, bag)
end

function bag:InitOther()
    self.list = self.transform:Find("list"):GetComponent("ListUIForLua")
    self.list:SetPrefabName("ui_item_reward")
    self.list.btnClick = function(item) self:Buy(item) end
    self.status = self.transform:Find("status"):GetComponent("ui.Label")
end

function bag:Load(accStr, onFinished)
    local request = pb.encode(message("ServerAccept"), {accStr = accStr or ""})
    HttpAdapter.httpSingleRequest("luaBagList", request, function(info)
        if info.Bytes then
            local reply = pb.decode(message("ZevPackagePlayerItems"), info.Bytes)
            self.items = reply.items or {}
            self.list:InitUpdateList(self.items, 0)
            self.status.text = #self.items .. " items"
        else
            self.status.text = info.ServerError
        end
        if onFinished then onFinished() end
    end, true, false)
end

function bag:DoInitShow(pars, onFinished)
    self:Load(pars and pars[1], onFinished)
end

function bag:OnRefreshZevClick(sender)
    self:Load("", nil)
end

function bag:Buy(item)
    local request = pb.encode(message("ServerAccept"), {accStr = item.itemId})
    HttpAdapter.httpRequest("luaBagBuy", request, function(info)
        if not info.Bytes then
            self.status.text = info.ServerError
            return
        end
        item.count = pb.decode(message("ZevPackageItemInfo"), info.Bytes).count
        self.list:UpdateValue(item)
        self.status.text = "bought " .. item.itemId
    end, true, false, true, false)
end
