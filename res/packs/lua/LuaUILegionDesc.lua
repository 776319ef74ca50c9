-- The legion's description: what a legion is and what its members do together. Both the join window and the legion
-- window open it without parameters, so its text is its own; its close goes back to the window below.
LuaUILegionDesc = {}
LuaUILegionDesc.__index = LuaUILegionDesc

function LuaUILegionDesc.new()
    return setmetatable({}, LuaUILegionDesc)
end

function LuaUILegionDesc:InitOther()
    self.titleLabel = self.transform:Find("title"):GetComponent("ui.Label")
    self.contentLabel = self.transform:Find("content"):GetComponent("ui.Label")
end

function LuaUILegionDesc:DoInitShow(pars, onFinished)
    self.titleLabel.text = Localization.Get("legiondesc_title")
    self.contentLabel.text = table.concat({Localization.Get("legiondesc_1"), Localization.Get("legiondesc_2"),
        Localization.Get("legiondesc_3"), Localization.Get("legiondesc_4")}, "\n")
    onFinished()
end

function LuaUILegionDesc:OnCloseZevClick(sender)
    self.uimanager:ZevReturnBack()
end
