#!/usr/bin/env python3
"""doc_samples.py against a made-up page and a stand-in zev: a sample that differs only in ids and ports passes,
one that differs otherwise fails naming its file and line, filters keep part of the output, --write brings the
pasted text up to date and leaves the rest of the page alone."""

import os
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "doc_samples.py")

STAND_IN = """#!/usr/bin/env python3
import sys
if sys.argv[1:] == ["--help"]:
    print("usage: zev [--server URL]")
    print("  --server URL  the game server")
    sys.exit(0)
print("zev: development server listening on http://127.0.0.1:40123/ (in-process, loopback only)")
print("zev: registering player-0a1b2c3d")
print("zev: holding session 0123abcd... (32 characters); 11 requests sent")
print('zev: role "GuanYu" created; main city: Lv.1 GuanYu V0')
print("zev: warning of its own", file=sys.stderr)
"""

PAGE = """# A page

Some text.

<!-- sample: zev --help -->
```
usage: zev [--server URL]
  --server URL  the game server
```

<!-- sample: zev | grep registering|requests|role -->
```
zev: registering player-99999999
zev: holding session ffff0000... (32 characters); 11 requests sent
zev: role "ZhangFei" created; main city: Lv.1 ZhangFei V0
```

<!-- sample(both): zev | last 1 -->
```
zev: warning of its own
```
The end.
"""

failures = 0


def check(name, condition, detail=""):
    global failures
    if not condition:
        print(f"doc_samples_test: {name}\n{detail}", file=sys.stderr)
        failures += 1


with tempfile.TemporaryDirectory() as work:
    zev = os.path.join(work, "zev")
    with open(zev, "w") as f:
        f.write(STAND_IN)
    os.chmod(zev, 0o755)
    page = os.path.join(work, "page.md")

    def run(text, *extra):
        with open(page, "w") as f:
            f.write(text)
        return subprocess.run([sys.executable, SCRIPT, "--zev", zev, *extra, page], capture_output=True, text=True)

    same = run(PAGE)
    check("a page whose samples differ only in ids and ports passes", same.returncode == 0, same.stderr)

    stale = run(PAGE.replace("11 requests sent", "12 requests sent"))
    check("a sample that differs otherwise fails", stale.returncode == 1, stale.stdout + stale.stderr)
    check("the failure names the file and the marker's line", f"{page}:11:" in stale.stderr, stale.stderr)
    check("the failure shows the difference", "+zev: holding session ID... (N characters); 11 requests sent"
          in stale.stderr, stale.stderr)

    renamed = run(PAGE.replace('"ZhangFei" created; main city: Lv.1 ZhangFei', '"ZhangFei" created; main city: Lv.1 GuanYu'))
    check("a role named otherwise than the one the page created fails", renamed.returncode == 1, renamed.stderr)

    longer = run(PAGE.replace("  --server URL  the game server\n", ""))
    check("a sample missing a line of the output fails", longer.returncode == 1, longer.stderr)

    written = run(PAGE.replace("11 requests sent", "12 requests sent").replace("  --server URL  the game server\n", ""),
                  "--write")
    check("--write succeeds", written.returncode == 0, written.stderr)
    with open(page) as f:
        text = f.read()
    check("--write pastes the program's output", "0123abcd" in text and "  --server URL  the game server" in text
          and "12 requests" not in text, text)
    check("--write keeps a pasted line that reads as the program's", "player-99999999" in text, text)
    check("--write leaves the rest of the page alone", text.startswith("# A page\n\nSome text.\n")
          and text.endswith("```\nThe end.\n"), text)
    again = subprocess.run([sys.executable, SCRIPT, "--zev", zev, page], capture_output=True, text=True)
    check("a written page passes", again.returncode == 0, again.stderr)

    # Runs that build on each other, against a standalone server: the second is given the server's address and the
    # account the first registered, and its output is the sample.
    devserver = os.path.join(work, "zev_devserver")
    with open(devserver, "w") as f:
        f.write("#!/usr/bin/env python3\nimport sys, time\n"
                "print('zev_devserver: listening on http://127.0.0.1:40999/ (' + ' '.join(sys.argv[1:]) + ')',"
                " flush=True)\ntime.sleep(60)\n")
    os.chmod(devserver, 0o755)
    chained_zev = os.path.join(work, "chained_zev")
    with open(chained_zev, "w") as f:
        f.write("#!/usr/bin/env python3\nimport sys\nprint('zev: registering player-0a1b2c3d')\n"
                "print('zev: run with ' + ' '.join(sys.argv[1:]))\n")
    os.chmod(chained_zev, 0o755)
    chained = ("<!-- sample(standalone --stages-passed 5): zev --server {server} ; zev --server {server} --account "
               "{account} | grep run with -->\n```\nzev: run with --server http://127.0.0.1:40999/ --account "
               "player-0a1b2c3d\n```\n")
    with open(page, "w") as f:
        f.write(chained)
    both = subprocess.run([sys.executable, SCRIPT, "--zev", chained_zev, "--devserver", devserver, page],
                          capture_output=True, text=True, timeout=60)
    check("chained runs against a standalone server read as the last one's output", both.returncode == 0,
          both.stdout + both.stderr)
    alone = subprocess.run([sys.executable, SCRIPT, "--zev", chained_zev, page], capture_output=True, text=True)
    check("a standalone sample without --devserver is refused", alone.returncode != 0 and "--devserver" in alone.stderr,
          alone.stderr)

    unclosed = run("<!-- sample: zev --help -->\n```\nusage\n")
    check("a block without its end is refused", unclosed.returncode != 0 and "no closing" in unclosed.stderr,
          unclosed.stderr)

sys.exit(1 if failures else 0)
