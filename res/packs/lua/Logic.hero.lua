-- A script-made view: "hero" shows a general's name on the label of its template.
runs = (runs or 0) + 1

hero = {}
hero.__index = hero

function hero.new()
    return setmetatable({calls = {}}, hero)
end

function hero:awake()
    table.insert(self.calls, "awake")
    self.label = self.sceneObject:GetComponent("UILabelContainer").labels[1]
end

function hero:onenable() table.insert(self.calls, "onenable") end
function hero:start() table.insert(self.calls, "start") end
function hero:ondisable() table.insert(self.calls, "ondisable") end
function hero:ondestroy() table.insert(self.calls, "ondestroy") end

function hero:Show(name)
    self.label.text = name
end
