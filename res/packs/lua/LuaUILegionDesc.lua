-- The legion's description: what a legion is and what its members do together. Both the join window and the legion
-- window open it without parameters, so its text is its own; its close goes back to the window below.
LuaUILegionDesc = {}
LuaUILegionDesc.__index = LuaUILegionDesc

LuaUILegionDesc.title = "军团说明"
LuaUILegionDesc.lines = {
    "1. 达到等级后可申请加入军团，或花费元宝创建军团。",
    "2. 每日捐献可提升军团经验与个人贡献，军团等级越高，可容纳的成员越多。",
    "3. 军团成员可一同挑战军团副本、参加军团战与军团狩猎。",
    "4. 退出军团后，需等待一段时间才能加入新的军团。",
}

function LuaUILegionDesc.new()
    return setmetatable({}, LuaUILegionDesc)
end

function LuaUILegionDesc:InitOther()
    self.titleLabel = self.transform:Find("title"):GetComponent("ui.Label")
    self.contentLabel = self.transform:Find("content"):GetComponent("ui.Label")
end

function LuaUILegionDesc:DoInitShow(pars, onFinished)
    self.titleLabel.text = LuaUILegionDesc.title
    self.contentLabel.text = table.concat(LuaUILegionDesc.lines, "\n")
    onFinished()
end

function LuaUILegionDesc:OnCloseZevClick(sender)
    self.uimanager:ZevReturnBack()
end
