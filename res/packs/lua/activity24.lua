-- The sample online-gift event: its panel tells of the gifts for staying online and opens their window above the
-- carnival, whose close comes back here.
activity24 = {}
activity24.__index = activity24


function activity24.new()
    return setmetatable({}, activity24)
end

function activity24:InitOther()
    self.sceneObject:GetComponent("UILabelContainer").labels[1].text = Localization.Get("activity24_intro")
    local go = self.transform:Find("Window/Go")
    go:Find("label"):GetComponent("ui.Label").text = Localization.Get("activity24_go")
    go:GetComponent("UIEventForLua").onClick = function(sender)
        FuncAdapter.new():ShowWindow(sender, "ui_win_onlinegift", true, nil, {})
    end
end
