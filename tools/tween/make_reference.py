#!/usr/bin/env python3
"""Writes the float32 reference table of the 32 easing curves for my_tween_test.cpp.

Each curve is evaluated from its formula with every operation rounded to float32 (struct), in the
order the formula is written, left to right: begin + c * f(t), with c = target - begin; the bounce
curves scale B by c before adding begin. sin, cos, pow and sqrt come from the C library in double
and are rounded to float32 after the call, as the client computes them. A square root of a negative
number gives NaN. Run: python3 tools/tween/make_reference.py > src/core/anim/my_tween_reference.inc
"""
import math
import struct


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def bits(x):
    return struct.unpack("<I", struct.pack("<f", x))[0]


def add(a, b): return f32(a + b)
def sub(a, b): return f32(a - b)
def mul(a, b): return f32(a * b)
def div(a, b): return f32(a / b)
def neg(a): return -a
def sin(x): return f32(math.sin(x))
def cos(x): return f32(math.cos(x))
def pow2(y): return f32(math.pow(2.0, y))
def powf(x, y): return f32(math.pow(x, y))
def sqrt(x): return float("nan") if x < 0 else f32(math.sqrt(x))


K = {name: f32(v) for name, v in {
    "halfpi": 1.570796, "pi": 3.141593, "twopi": 6.283185, "p": 0.3, "s": 0.075,
    "back": 1.70158, "back1": 2.70158, "back2": 2.5949094, "back21": 3.5949094,
    "b1": 0.3636364, "b2": 0.7272727, "u2": 0.5454546, "u3": 0.8181818, "u4": 0.9545454,
    "k": 7.5625, "spring": 2.5, "spring0": 0.2, "spring1": 1.2, "springpow": 2.2,
}.items()}


def clamp01(t): return min(max(t, 0.0), 1.0)


def p2(x): return mul(x, x)
def p3(x): return mul(mul(x, x), x)
def p4(x): return mul(mul(mul(x, x), x), x)
def p5(x): return mul(mul(mul(mul(x, x), x), x), x)


def ease(b, e, f):
    return add(b, mul(sub(e, b), f))


def bounce(t):
    if t < K["b1"]:
        return mul(mul(K["k"], t), t)
    if t < K["b2"]:
        u = sub(t, K["u2"])
        return add(mul(mul(K["k"], u), u), 0.75)
    if t < 2.5 / 2.75:
        u = sub(t, K["u3"])
        return add(mul(mul(K["k"], u), u), 0.9375)
    u = sub(t, K["u4"])
    return add(mul(mul(K["k"], u), u), 0.984375)


def wave(x):
    return sin(div(mul(sub(x, K["s"]), K["twopi"]), K["p"]))


def in_out(t, lower, upper):
    b = mul(2.0, t)
    return lower(b) if b < 1 else upper(b)


def curve(name, b, e, t):
    c = sub(e, b)
    F = lambda f: ease(b, e, f)
    if name == "EaseInQuad": return F(p2(t))
    if name == "EaseOutQuad": return F(mul(neg(t), sub(t, 2.0)))
    if name == "EaseInOutQuad":
        return F(in_out(t, lambda x: div(p2(x), 2.0),
                        lambda x: div(neg(sub(mul(sub(x, 1.0), sub(x, 3.0)), 1.0)), 2.0)))
    if name == "EaseInCubic": return F(p3(t))
    if name == "EaseOutCubic": return F(add(p3(sub(t, 1.0)), 1.0))
    if name == "EaseInOutCubic":
        return F(in_out(t, lambda x: div(p3(x), 2.0), lambda x: div(add(p3(sub(x, 2.0)), 2.0), 2.0)))
    if name == "EaseInQuart": return F(p4(t))
    if name == "EaseOutQuart": return F(neg(sub(p4(sub(t, 1.0)), 1.0)))
    if name == "EaseInOutQuart":
        return F(in_out(t, lambda x: div(p4(x), 2.0), lambda x: div(neg(sub(p4(sub(x, 2.0)), 2.0)), 2.0)))
    if name == "EaseInQuint": return F(p5(t))
    if name == "EaseOutQuint": return F(add(p5(sub(t, 1.0)), 1.0))
    if name == "EaseInOutQuint":
        return F(in_out(t, lambda x: div(p5(x), 2.0), lambda x: div(add(p5(sub(x, 2.0)), 2.0), 2.0)))
    if name == "EaseInSine": return F(sub(1.0, cos(mul(t, K["halfpi"]))))
    if name == "EaseOutSine": return F(sin(mul(t, K["halfpi"])))
    if name == "EaseInOutSine": return F(div(neg(sub(cos(mul(t, K["pi"])), 1.0)), 2.0))
    if name == "EaseInExpo": return F(pow2(mul(10.0, sub(t, 1.0))))
    if name == "EaseOutExpo": return F(sub(1.0, pow2(mul(-10.0, t))))
    if name == "EaseInOutExpo":
        a = sub(mul(2.0, t), 1.0)
        if mul(2.0, t) < 1: return F(div(pow2(mul(10.0, a)), 2.0))
        return F(div(sub(2.0, pow2(mul(-10.0, a))), 2.0))
    if name == "EaseInCirc": return F(neg(sub(sqrt(sub(1.0, p2(t))), 1.0)))
    if name == "EaseOutCirc": return F(sqrt(sub(1.0, p2(sub(t, 1.0)))))
    if name == "EaseInOutCirc":
        return F(in_out(t, lambda x: div(neg(sub(sqrt(sub(1.0, p2(x))), 1.0)), 2.0),
                        lambda x: div(add(sqrt(sub(1.0, p2(sub(x, 2.0)))), 1.0), 2.0)))
    if name == "Linear": return F(clamp01(t))
    if name == "Spring":
        v = clamp01(t)
        inner = add(mul(mul(mul(K["spring"], v), v), v), K["spring0"])
        w = mul(sin(mul(mul(v, K["pi"]), inner)), powf(sub(1.0, v), K["springpow"]))
        return F(mul(add(w, v), add(1.0, mul(K["spring1"], sub(1.0, v)))))
    if name == "EaseInBounce": return add(sub(c, mul(c, bounce(sub(1.0, t)))), b)
    if name == "EaseOutBounce": return add(mul(c, bounce(t)), b)
    if name == "EaseInOutBounce":
        if t < 0.5: return add(mul(sub(c, mul(c, bounce(sub(1.0, mul(2.0, t))))), 0.5), b)
        return add(add(mul(mul(c, bounce(sub(mul(2.0, t), 1.0))), 0.5), mul(c, 0.5)), b)
    if name == "EaseInBack": return F(mul(p2(t), sub(mul(K["back1"], t), K["back"])))
    if name == "EaseOutBack":
        u = sub(t, 1.0)
        return F(add(mul(p2(u), add(mul(K["back1"], u), K["back"])), 1.0))
    if name == "EaseInOutBack":
        return F(in_out(t, lambda x: div(mul(p2(x), sub(mul(K["back21"], x), K["back2"])), 2.0),
                        lambda x: div(add(mul(p2(sub(x, 2.0)), add(mul(K["back21"], sub(x, 2.0)), K["back2"])), 2.0), 2.0)))
    if name == "EaseInElastic":
        if t == 0: return b
        if t == 1: return e
        u = sub(t, 1.0)
        return F(neg(mul(pow2(mul(10.0, u)), wave(u))))
    if name == "EaseOutElastic":
        if t == 0: return b
        if t == 1: return e
        return F(add(mul(pow2(mul(-10.0, t)), wave(t)), 1.0))
    if name == "EaseInOutElastic":
        if t == 0: return b
        if mul(2.0, t) == 2: return e
        a = sub(mul(2.0, t), 1.0)
        if mul(2.0, t) < 1: return F(div(neg(mul(pow2(mul(10.0, a)), wave(a))), 2.0))
        return F(add(div(mul(pow2(mul(-10.0, a)), wave(a)), 2.0), 1.0))
    raise KeyError(name)


NAMES = ["EaseInQuad", "EaseOutQuad", "EaseInOutQuad", "EaseInCubic", "EaseOutCubic", "EaseInOutCubic",
         "EaseInQuart", "EaseOutQuart", "EaseInOutQuart", "EaseInQuint", "EaseOutQuint", "EaseInOutQuint",
         "EaseInSine", "EaseOutSine", "EaseInOutSine", "EaseInExpo", "EaseOutExpo", "EaseInOutExpo",
         "EaseInCirc", "EaseOutCirc", "EaseInOutCirc", "Linear", "Spring", "EaseInBounce", "EaseOutBounce",
         "EaseInOutBounce", "EaseInBack", "EaseOutBack", "EaseInOutBack", "EaseInElastic", "EaseOutElastic",
         "EaseInOutElastic"]
TIMES = [0.0, 0.25, 0.5, 0.75, 1.0, 1.5]
RANGES = [(0.0, 1.0), (-2.0, 3.0)]

print("// Generated by tools/tween/make_reference.py; do not edit. {name, begin, target, t, float bits of the result}")
print("// clang-format off")
for name in NAMES:
    for b, e in RANGES:
        for t in TIMES:
            r = curve(name, b, e, t)
            print('{"%s", %.1ff, %.1ff, %.2ff, 0x%08xu}, // %r' % (name, b, e, t, bits(r), r))
