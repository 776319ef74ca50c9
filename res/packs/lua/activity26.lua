-- The sample legion-flag showcase: its panel shows the flags a legion may fly in the flag chooser above the carnival.
-- A script hands the chooser no choice to take, so a chosen flag only closes it.
activity26 = {}
activity26.__index = activity26


function activity26.new()
    return setmetatable({}, activity26)
end

function activity26:InitOther()
    self.sceneObject:GetComponent("UILabelContainer").labels[1].text = Localization.Get("activity26_intro")
    local go = self.transform:Find("Window/Go")
    go:Find("label"):GetComponent("ui.Label").text = Localization.Get("activity26_go")
    go:GetComponent("UIEventForLua").onClick = function(sender)
        FuncAdapter.new():ShowWindow(sender, "ui_win_ChooseLegionFlag", true, nil, {})
    end
end
