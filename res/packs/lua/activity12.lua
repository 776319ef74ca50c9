-- The sample exploration event: its panel tells of the journey and opens the exploration window above the carnival,
-- whose close comes back here.
activity12 = {}
activity12.__index = activity12


function activity12.new()
    return setmetatable({}, activity12)
end

function activity12:InitOther()
    self.sceneObject:GetComponent("UILabelContainer").labels[1].text = Localization.Get("activity12_intro")
    local go = self.transform:Find("Window/Go")
    go:Find("label"):GetComponent("ui.Label").text = Localization.Get("activity12_go")
    go:GetComponent("UIEventForLua").onClick = function(sender)
        FuncAdapter.new():ShowWindow(sender, "ui_win_explore", true, nil, {})
    end
end
