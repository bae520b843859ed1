#!/usr/bin/env python3
"""The rules of the game stand apart from the platform and the drawing:

- no file of window/, rally/ or court/ is compiled with a Qt include
  folder or a Qt definition (read from the build's compile_commands.json);
- none of them, nor the toolkit interface, names a Qt header;
- the rally includes nothing of the court.

    check_layers.py SOURCE_DIR BUILD_DIR
"""
import json
import os
import re
import sys

RULES = ("window", "rally", "court")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)


def main(source, build):
    failures = []
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = json.load(f)
    compiled = 0
    for entry in commands:
        rel = os.path.relpath(os.path.realpath(entry["file"]), os.path.realpath(source))
        if rel.split(os.sep)[0] not in RULES:
            continue
        compiled += 1
        args = entry.get("command") or " ".join(entry.get("arguments", []))
        qt = [a for a in args.split() if re.search(r"qt6|QT_", a, re.I)]
        if qt:
            failures.append(f"{rel} is compiled with {' '.join(qt)}")
    if compiled == 0:
        failures.append("no file of the rules in compile_commands.json")

    sources = [os.path.join("toolkit", "toolkit.h")]
    for top in RULES:
        for root, _, names in os.walk(os.path.join(source, top)):
            sources += [os.path.relpath(os.path.join(root, n), source) for n in names if n.endswith((".h", ".cpp"))]
    for rel in sources:
        with open(os.path.join(source, rel)) as f:
            included = INCLUDE.findall(f.read())
        for name in included:
            if name.startswith("Q") or name.startswith("toolkit/qt/"):
                failures.append(f"{rel} includes {name}")
            if rel.startswith("rally" + os.sep) and name.startswith("court/"):
                failures.append(f"{rel} includes {name}: the rally must not depend on the drawing")

    for f in failures:
        print("FAIL " + f)
    print(f"checked {compiled} compile commands and {len(sources)} files")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
