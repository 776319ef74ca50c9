-- The legion hunt: the activity hub opens it with the legion's id, hiding the windows below; it names the legion
-- it was opened for, and its close goes back to the hub.
LuaUILegionHunting = {}
LuaUILegionHunting.__index = LuaUILegionHunting

function LuaUILegionHunting.new()
    return setmetatable({legionId = 0}, LuaUILegionHunting)
end

function LuaUILegionHunting:InitOther()
    self.titleLabel = self.transform:Find("title"):GetComponent("ui.Label")
    self.legionLabel = self.transform:Find("legion"):GetComponent("ui.Label")
end

-- pars: the legion's id.
function LuaUILegionHunting:DoInitShow(pars, onFinished)
    self.legionId = (pars and pars[1]) or 0
    self.titleLabel.text = Localization.Get("legionhunting_title")
    -- A function as the replacement, so that nothing in the id is read as a capture.
    self.legionLabel.text = string.gsub(Localization.Get("legionhunting_legion"), "{0}",
        function() return tostring(self.legionId) end)
    onFinished()
end

function LuaUILegionHunting:OnCloseZevClick(sender)
    self.uimanager:ZevReturnBack()
end
