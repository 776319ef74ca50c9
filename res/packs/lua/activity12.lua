-- The sample exploration event: its panel tells of the journey and opens the exploration window above the carnival,
-- whose close comes back here.
activity12 = {}
activity12.__index = activity12

activity12.intro = "派遣武将出城探索，沿途收获经验、银币与道具。"
activity12.button = "前往探索"

function activity12.new()
    return setmetatable({}, activity12)
end

function activity12:InitOther()
    self.sceneObject:GetComponent("UILabelContainer").labels[1].text = activity12.intro
    local go = self.transform:Find("Window/Go")
    go:Find("label"):GetComponent("ui.Label").text = activity12.button
    go:GetComponent("UIEventForLua").onClick = function(sender)
        FuncAdapter.new():ShowWindow(sender, "ui_win_explore", true, nil, {})
    end
end
