#!/usr/bin/env python3
"""window_spelling_check.py against a made-up source tree: each replaced spelling (and a request a window sends by its
descriptor) in a window library fails naming its file and line; the kit itself, tests, libraries below the city
and the kit's own calls pass, except the windows below the city, which are held to the facade's one spelling and the engine's guards."""

import os
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "window_spelling_check.py")

CLEAN = """#include "city/kit/window_kit.h"
void A() { kit::Toast("tip"); auto* f = kit::Facade(); kit::ToastStatus("addStatus", 3); (void)f; }
"""

# (file, text, the line the check must name or None when it must pass)
CASES = [
    ("modes/a.cpp", "void A()\n{\n    ZevHttpWrapper::instance()->Foo();\n}\n", "modes/a.cpp:3"),
    ("legion/b.cpp", "void B() { CityToast(Text(\"x\")); }\n", "legion/b.cpp:1"),
    ("events/c.h", "\ninline auto C() { return CityLocFormat(\"k\", 1); }\n", "events/c.h:2"),
    ("shop/d.cpp", "namespace {\nText Loc(const char* key)\n{\n    return key;\n}\n}\n", "shop/d.cpp:2"),
    ("social/e.cpp", "void E() { kit::Toast(kit::StatusKey(\"addStatus\", s)); }\n", None),
    ("social/j.cpp", "void J() { Warn(refusal + \"_\" + std::to_string(resp->status)); }\n", "social/j.cpp:1"),
    ("nationwar/f.cpp", "void F() { kit::Toast(\"countStatus_\" + std::to_string(s)); }\n", "nationwar/f.cpp:1"),
    ("city/kit/window_kit.cpp", "ZevHttpWrapper* Facade() { return ZevHttpWrapper::instance(); }\n", None),
    ("generals/g_test.cpp", "TEST(G, H) { ZevHttpWrapper::instance(); }\n", None),
    ("battle/h.cpp", "void H() { ZevHttpWrapper::instance(); }\n", None),
    ("legion/k.h", "template <class Q, class R>\nvoid Request(const RequestDescriptor<Q, R>& d, Ref<Q> q);\n",
     "legion/k.h:2"),
    ("events/l.cpp", "void L(ZevHttpWrapper& f)\n{\n    mode_request::PassThrough(f, Requests::X, q, r, nullptr);\n}\n",
     "events/l.cpp:3"),
    ("generals/m.cpp", "void M(ZevHttpWrapper& f) { f.ZevHttpRequest(Requests::X, q, r, nullptr); }\n", "generals/m.cpp:1"),
    ("city/o.cpp", "int O(ZevHttpWrapper* facade)\n{\n    return facade->state.playerInfo->gold;\n}\n", "city/o.cpp:3"),
    ("shop/p.cpp", "Text P(const ZevHttpWrapper& facade) { return facade.ZevserverName; }\n", "shop/p.cpp:1"),
    ("shop/q.cpp", "Text Q(const ZevHttpWrapper& facade) { return facade.ZevServerName(); }\n", None),
    ("shop/r_testing.h", "inline void R(ZevHttpWrapper* facade) { facade->state.playerInfo->gold = 9; }\n",
     "shop/r_testing.h:1"),
    ("social/n.cpp", "void N(ZevHttpWrapper& f) { ZevSingleApply(f, id, reply, nullptr); }\n", None),
    ("guide/i.cpp", "// ZevHttpWrapper::instance() was the old spelling\n" + CLEAN, None),
    ("modes/s.cpp", "void S::A()\n{\n    const Handle<S> self(*this);\n    Later([self] { if (self) self->B(); });\n}\n",
     "modes/s.cpp:3"),
    ("modes/t.cpp", "void T::A()\n{\n    Later(WhileAlive(*this, [this] { B(); }));\n}\n", None),
    ("battle/u.cpp", "void U::A()\n{\n    Handle<U> self(*this);\n}\n", None),
]

GUARDED = "void V::A()\n{\n    Handle<V> self(*this);\n}\n"
# (the window files, the pending list, the line the check must name or None when it must pass)
PENDING_CASES = [
    ({"city/v.cpp": GUARDED}, "# why\ncity/v.cpp\n", None),
    ({"city/v.cpp": GUARDED, "city/w.cpp": GUARDED}, "city/v.cpp\n", "city/w.cpp:3"),
    ({"city/v.cpp": "void V::A() {}\n"}, "city/v.cpp\n", "city/v.cpp:1"),
    ({}, "city/gone.cpp\n", "city/gone.cpp:1"),
]

# The doors to the facade's and the transport's private fields: (files, the line the check must name or None when
# it must pass). A file under "tests/" sits in a tree given by --also.
OWN_HEADER = '#pragma once\n#include "api/facade_fields.h"\n'
REACH_CASES = [
    ({"scripting/a.cpp": '#include "api/facade_fields.h"\n'}, "scripting/a.cpp:1"),
    ({"tests/a_test.cpp": '#include "api/facade_fields.h"\n'}, "tests/a_test.cpp:1"),
    ({"api/b.cpp": '#include "api/facade_fields.h"\nvoid B(W& f) { FacadeState(f).isInited = true; }\n'}, None),
    ({"city/c_test.cpp": "void C(ZevHttpWrapper& f) { FacadeSession(f).isEnteredGame = true; }\n"}, "city/c_test.cpp:1"),
    ({"api/d.cpp": "void D(HttpBehaviour& h) { TransportSessionAccess::Open(h, s, k, i, c); }\n"}, "api/d.cpp:1"),
    ({"protocol/e.h": "struct TransportSessionAccess final {};\n"}, None),
    ({"tests/f_test.cpp": "void F(ZevHttpWrapper& w) { FacadeFields(w).HostingWinCount = 1; }\n"}, "tests/f_test.cpp:1"),
    ({"scripting/h.h": "auto H(W& f) { return Apply(FacadeState(f)); }\n"}, "scripting/h.h:1"),
    ({"events/g.cpp": "Ref<ZevFreePowerResp> FacadeState()\n{\n    return {};\n}\n"}, None),
    # A header of the facade that opens the fields is the facade's own, however it reaches them.
    ({"api/fold.h": OWN_HEADER, "api/steps.h": '#include "api/fold.h"\n', "guide/i_test.cpp": '#include "api/steps.h"\n'},
     "guide/i_test.cpp:1"),
    ({"api/fold.h": OWN_HEADER, "api/j.cpp": '#include "api/fold.h"\n'}, None),
    # The seam is for tests and their fixtures only.
    ({"api/state_testing.h": OWN_HEADER, "city/k_test.cpp": '#include "api/state_testing.h"\n',
      "city/k_testing.h": '#include "api/state_testing.h"\n', "tests/k_test.cpp": '#include "api/state_testing.h"\n'},
     None),
    ({"api/state_testing.h": OWN_HEADER, "city/l.cpp": '#include "api/state_testing.h"\n'}, "city/l.cpp:1"),
    ({"api/fold.h": OWN_HEADER, "scripting/p_test.cpp": '#include "api/fold.h"\n'}, "scripting/p_test.cpp:1"),
    # A reply the per-player fields hold is stored whole, never written into through the reader.
    ({"city/q_test.cpp": "void Q(W& w) { w.PlayerFields().freePowerInit->id = 3; }\n"}, "city/q_test.cpp:1"),
    ({"city/r.cpp": "void R(W& w) { w.PlayerFields().wiseSkillResp->openLevels.Add(1); }\n"}, "city/r.cpp:1"),
    ({"city/s.cpp": "bool S(const W& w) { return w.PlayerFields().freePowerInit->id == 3; }\n"}, None),
    # The script bridge's stores and cache updates are its own.
    ({"scripting/m.cpp": "void M(W& w) { StoreMirroredValue(w, &FacadePlayerFields::ChatType, 1); }\n"}, None),
    ({"city/n.cpp": "void N(W& w) { UpdateCaches(w, &FoldPlayer, player); }\n"}, "city/n.cpp:1"),
    ({"scripting/o.cpp": "auto& O(W& w) { return script_fields::Caches(w); }\n"}, "scripting/o.cpp:1"),
    # The windows below the city take the facade by kit::Facade() too; the rest of their library keeps the singleton.
    ({"battle/view/end/a.cpp": "void A()\n{\n    ZevHttpWrapper::instance()->Foo();\n}\n"}, "battle/view/end/a.cpp:3"),
    ({"boot/start/b.cpp": "void B() { ZevHttpWrapper::instance(); }\n"}, "boot/start/b.cpp:1"),
    ({"boot/c.h": "class C final : public UIManager\n{\n};\n", "boot/c.cpp": "\nvoid C::A() { ZevHttpWrapper::instance(); }\n"},
     "boot/c.cpp:2"),
    ({"boot/d.h": "class D final : public SingletonBehaviour<D>\n{\n};\n",
      "boot/d.cpp": "void D::A() { ZevHttpWrapper::instance(); }\n"}, None),
    ({"battle/view/e.cpp": "void E() { kit::Facade()->Foo(); }\nstd::string Loc(std::string_view key);\n",
      "battle/view/e_test.cpp": "TEST(E, F) { ZevHttpWrapper::instance(); }\n"}, None),
    ({"boot/start/g.cpp": "int G(ZevHttpWrapper* facade) { return facade->state.playerInfo->gold; }\n"},
     "boot/start/g.cpp:1"),
    ({"battle/view/h.cpp": "void H(ZevHttpWrapper& f) { mode_request::PassThrough(f, Requests::X, q, r, nullptr); }\n"},
     "battle/view/h.cpp:1"),
    # Their guards are the engine's WhileAlive/WhileAliveOr too; a routine that takes its window's handle passes.
    ({"battle/view/end/i.cpp": "void I::A()\n{\n    const Handle<I> self(*this);\n    Later([self] { B(self); });\n}\n"},
     "battle/view/end/i.cpp:3"),
    ({"boot/j.h": "class J final : public UIManager\n{\n};\n",
      "boot/j.cpp": "void J::A()\n{\n    Handle<J> self{*this};\n}\n"}, "boot/j.cpp:3"),
    ({"boot/start/k.cpp": "int K::A()\n{\n    return Later(WhileAliveOr(*this, [this] { return B(); }, [] { return 0; }));\n}\n",
      "battle/view/k.cpp": "void K::A() { StartRoutine(\"R\", R(Handle<K>(*this))); }\n",
      "boot/l.cpp": "void L::A()\n{\n    Handle<L> self(*this);\n}\n"}, None),
    # A class the scene makes from its template by type name is a window whatever it derives from.
    ({"boot/scene.cpp": 'void S() { FromFirst("Cover", "Cover"); }\n',
      "boot/cover.h": "class Cover final : public SingletonBehaviour<Cover>\n{\n};\n",
      "boot/cover.cpp": "void Cover::A() { ZevHttpWrapper::instance(); }\n"}, "boot/cover.cpp:1"),
    ({"boot/scene.cpp": 'const View views[] = {{"Cover", "Cover"}};\nvoid S() { FromFirst(v.name, v.type); }\n',
      "battle/cover.h": "class Cover final : public SingletonBehaviour<Cover>\n{\n};\n",
      "battle/cover.cpp": "void Cover::A()\n{\n    Handle<Cover> self(*this);\n}\n"}, "battle/cover.cpp:3"),
    ({"boot/scene.cpp": 'void S() { Remove(*boot, "Cover"); FromFirst(v.name, v.type); }\n',
      "boot/cover.h": "class Cover final : public SingletonBehaviour<Cover>\n{\n};\n",
      "boot/cover.cpp": "void Cover::A() { ZevHttpWrapper::instance(); }\n"}, None),
]


def run(tree):
    return subprocess.run([sys.executable, SCRIPT, tree], capture_output=True, text=True)


def main():
    failures = []
    for rel, text, want in CASES:
        with tempfile.TemporaryDirectory() as tree:
            path = os.path.join(tree, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            result = run(tree)
            if want is None and result.returncode != 0:
                failures.append(f"{rel}: should pass, got {result.returncode}: {result.stdout}")
            if want is not None and (result.returncode != 1 or not result.stdout.startswith(want + ":")):
                failures.append(f"{rel}: should fail at {want}, got {result.returncode}: {result.stdout}")
    for files, pending, want in PENDING_CASES:
        with tempfile.TemporaryDirectory() as tree:
            for rel, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(tree, rel)), exist_ok=True)
                with open(os.path.join(tree, rel), "w", encoding="utf-8") as f:
                    f.write(text)
            listed = os.path.join(tree, "pending.txt")
            with open(listed, "w", encoding="utf-8") as f:
                f.write(pending)
            result = subprocess.run([sys.executable, SCRIPT, tree, listed], capture_output=True, text=True)
            if want is None and result.returncode != 0:
                failures.append(f"{pending!r}: should pass, got {result.returncode}: {result.stdout}")
            if want is not None and (result.returncode != 1 or not result.stdout.startswith(want + ":")):
                failures.append(f"{pending!r}: should fail at {want}, got {result.returncode}: {result.stdout}")
    for files, want in REACH_CASES:
        with tempfile.TemporaryDirectory() as root:
            src, tests = os.path.join(root, "src"), os.path.join(root, "tests")
            os.makedirs(src)
            os.makedirs(tests)
            for rel, text in files.items():
                path = os.path.join(root, rel) if rel.startswith("tests/") else os.path.join(src, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            result = subprocess.run([sys.executable, SCRIPT, src, "--also", tests], capture_output=True, text=True)
            name = ", ".join(files)
            if want is None and result.returncode != 0:
                failures.append(f"{name}: should pass, got {result.returncode}: {result.stdout}")
            if want is not None and (result.returncode != 1 or not result.stdout.startswith(want + ":")):
                failures.append(f"{name}: should fail at {want}, got {result.returncode}: {result.stdout}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
