#!/usr/bin/env python3
"""pin_battles.py against a made-up tree and a stand-in zev whose battles a table decides: what it pins,
and that each kind of difference fails naming the level, the inputs and the change."""

import json
import os
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pin_battles.py")

# The stand-in prints the battle of battles.json under its level and inputs ("" for none), and its "stderr" to
# stderr; a missing one fails.
STAND_IN = """#!/usr/bin/env python3
import json, os, sys
args = sys.argv[1:]
assert args[0] == "simulate", args
level = args[1]
inputs = args[args.index("--inputs") + 1] if "--inputs" in args else ""
with open(os.path.join(os.environ["STAND_IN_DIR"], "battles.json")) as f:
    battles = json.load(f)
battle = battles.get(level + "|" + inputs)
if battle is None:
    print("zev: simulate: there is no level file", file=sys.stderr)
    sys.exit(1)
print(battle.pop("stderr", ""), end="", file=sys.stderr)
print(json.dumps(battle))
sys.exit(0 if battle["finished"] else 3)
"""

failures = 0


def battle(digest, dam=100, finished=True):
    return {"finished": finished, "gameOver": "Win" if finished else None, "frames": 10, "seed": 1,
            "digest": digest, "result": {"playerInfo": [{"name": "a", "totalDam": dam}]} if finished else None}


def make_tree(root, levels, inputs):
    os.makedirs(os.path.join(root, "res/levels/inputs"))
    for name in levels:
        with open(os.path.join(root, "res/levels", name), "w") as f:
            f.write("{}")
    for name in inputs:
        with open(os.path.join(root, "res/levels/inputs", name), "w") as f:
            f.write("[]")


def run(root, mode, battles):
    with open(os.path.join(root, "battles.json"), "w") as f:
        json.dump(battles, f)
    env = dict(os.environ, STAND_IN_DIR=root)
    done = subprocess.run([sys.executable, SCRIPT, mode, "--zev", os.path.join(root, "zev"), "--root", root,
                           "--jobs", "2"], capture_output=True, text=True, env=env, check=False)
    return done.returncode, done.stdout + done.stderr


def expect(name, ok, why):
    global failures
    if not ok:
        failures += 1
        print(f"pin_battles_test: {name}: {why}", file=sys.stderr)


A, AUTO, TAP = "res/levels/a.json", "res/levels/inputs/auto_on.json", "res/levels/inputs/a_1_tap.json"
A1 = "res/levels/a_1.json"
PINNED_BATTLES = {A + "|": battle("0001"), A + "|" + AUTO: battle("0002"), A1 + "|": battle("0003"),
                  A1 + "|" + AUTO: battle("0004", finished=False), A1 + "|" + TAP: battle("0005")}


def printing(key, stderr):
    out = json.loads(json.dumps(PINNED_BATTLES))
    out[key]["stderr"] = stderr
    return out


def changed(key, **fields):
    out = json.loads(json.dumps(PINNED_BATTLES))
    out[key].update(fields)
    return out


def damage(key, dam):
    out = json.loads(json.dumps(PINNED_BATTLES))
    out[key]["result"]["playerInfo"][0]["totalDam"] = dam
    return out


# name, levels, inputs, the stand-in's battles at the check, [texts the failure names] ([] : it passes)
CASES = [
    ("the same battles pass", ["a.json", "a_1.json"], ["auto_on.json", "a_1_tap.json"], PINNED_BATTLES, []),
    ("a changed digest", ["a.json", "a_1.json"], ["auto_on.json", "a_1_tap.json"], changed(A + "|", digest="0009"),
     [f"{A} with no inputs: changed", 'digest: "0001" -> "0009"']),
    ("a changed result", ["a.json", "a_1.json"], ["auto_on.json", "a_1_tap.json"], damage(A1 + "|" + TAP, 250),
     [f"{A1} with {TAP}: changed", "result.playerInfo[0].totalDam: 100 -> 250"]),
    ("a battle that now ends", ["a.json", "a_1.json"], ["auto_on.json", "a_1_tap.json"],
     changed(A1 + "|" + AUTO, finished=True, gameOver="Lose"),
     [f"{A1} with {AUTO}: changed", "finished: false -> true", 'gameOver: null -> "Lose"']),
    ("a level without an entry", ["a.json", "a_1.json", "b.json"], ["auto_on.json", "a_1_tap.json"],
     {**PINNED_BATTLES, "res/levels/b.json|": battle("0006"), "res/levels/b.json|" + AUTO: battle("0007")},
     ["res/levels/b.json with no inputs: not pinned", f"res/levels/b.json with {AUTO}: not pinned"]),
    ("an entry without a level", ["a_1.json"], ["auto_on.json", "a_1_tap.json"], PINNED_BATTLES,
     [f"{A} with no inputs: pinned, but it is not", f"{A} with {AUTO}: pinned, but it is not"]),
    ("an entry without its input file", ["a.json", "a_1.json"], ["auto_on.json"], PINNED_BATTLES,
     [f"{A1} with {TAP}: pinned, but it is not"]),
    ("an input file for no level", ["a.json", "a_1.json"], ["auto_on.json", "a_1_tap.json", "c_tap.json"],
     PINNED_BATTLES, ["res/levels/inputs/c_tap.json"]),
    ("a warning beside the same battle", ["a.json", "a_1.json"], ["auto_on.json", "a_1_tap.json"],
     printing(A1 + "|" + AUTO, "zev: warning: planted\n"),
     [f"{A1} with {AUTO}: zev simulate printed a fault", "zev: warning: planted"]),
    ("an engine error beside the same battle", ["a.json", "a_1.json"], ["auto_on.json", "a_1_tap.json"],
     printing(A + "|", "error: planted\n"), [f"{A} with no inputs: zev simulate printed a fault", "error: planted"]),
    ("other lines beside the same battle", ["a.json", "a_1.json"], ["auto_on.json", "a_1_tap.json"],
     printing(A + "|", "zev: simulate: 1 ms\nthe warning: is not at the start\n"), []),
    ("a battle zev cannot play", ["a.json", "a_1.json"], ["auto_on.json", "a_1_tap.json"],
     {k: v for k, v in PINNED_BATTLES.items() if k != A + "|"},
     [f"{A} with no inputs: zev simulate exited 1", "there is no level file"]),
]

with tempfile.TemporaryDirectory() as work:
    for index, (name, levels, inputs, battles, named) in enumerate(CASES):
        root = os.path.join(work, str(index))
        make_tree(root, levels, inputs)
        with open(os.path.join(root, "zev"), "w") as f:
            f.write(STAND_IN)
        os.chmod(os.path.join(root, "zev"), 0o755)
        # The pinned file is written from the first tree's battles, then the tree and the battles change.
        make_tree(os.path.join(root, "first"), ["a.json", "a_1.json"], ["auto_on.json", "a_1_tap.json"])
        with open(os.path.join(root, "first", "zev"), "w") as f:
            f.write(STAND_IN)
        os.chmod(os.path.join(root, "first", "zev"), 0o755)
        status, text = run(os.path.join(root, "first"), "--write", PINNED_BATTLES)
        expect(name, status == 0, f"the first write failed: {text}")
        os.makedirs(os.path.join(root, "res/levels/pinned"))
        os.replace(os.path.join(root, "first/res/levels/pinned/battles.json"),
                   os.path.join(root, "res/levels/pinned/battles.json"))
        status, text = run(root, "--check", battles)
        if not named:
            expect(name, status == 0, f"failed: {text}")
        else:
            expect(name, status != 0, "passed")
            for part in named:
                expect(name, part in text, f"does not name {part!r}:\n{text}")

    # A rewrite pins the new battles, one a line, and a second rewrite leaves the file as it was.
    root = os.path.join(work, "rewrite")
    make_tree(root, ["a.json", "a_1.json"], ["auto_on.json", "a_1_tap.json"])
    with open(os.path.join(root, "zev"), "w") as f:
        f.write(STAND_IN)
    os.chmod(os.path.join(root, "zev"), 0o755)
    pinned = os.path.join(root, "res/levels/pinned/battles.json")
    run(root, "--write", PINNED_BATTLES)
    status, text = run(root, "--write", changed(A + "|", digest="0009"))
    expect("a rewrite", status == 0, text)
    with open(pinned) as f:
        lines = f.read().splitlines()
    expect("a rewrite", len(lines) == len(PINNED_BATTLES) + 2 and '"digest":"0009"' in lines[1], "\n".join(lines))
    status, text = run(root, "--check", changed(A + "|", digest="0009"))
    expect("a rewrite", status == 0, f"its check failed: {text}")
    status, text = run(root, "--write", changed(A + "|", digest="0009"))
    expect("a rewrite", status == 0 and "already pins" in text, text)

sys.exit(1 if failures else 0)
