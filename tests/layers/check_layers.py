#!/usr/bin/env python3
"""The rules of the game stand apart from the platform and the drawing.

For every file of window/, rally/ and court/ in the build's
compile_commands.json:

- its compile command names no Qt include folder (-I, -isystem, -iquote,
  -idirafter) and defines no QT_ macro;
- of the headers it reaches through any chain of includes, as the compiler
  lists them (-M), none is Qt's or one of toolkit/qt/, and a rally file
  reaches nothing of court/.

The toolkit interface, and the files of the rules no compile command
reaches, are read for their own #include lines, which name no Qt header,
nothing of toolkit/qt/ and, in rally/, nothing of court/.

    check_layers.py SOURCE_DIR BUILD_DIR
"""
import concurrent.futures
import functools
import json
import os
import re
import shlex
import subprocess
import sys

RULES = ("window", "rally", "court")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
INCLUDE_FOLDER_FLAGS = ("-isystem", "-iquote", "-idirafter", "-I")
QT_MODULE = re.compile(r"Qt[A-Z0-9]\w*$")
# A Qt install's include folder holds these; every Qt program needs one.
QT_CORE_MODULES = ("QtCore", "QtGui", "QtWidgets")


def arguments(entry):
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def flag_values(args, flags):
    """(flag, value, as written) for each flag, joined (-I/x) or apart (-I /x)."""
    out = []
    i = 0
    while i < len(args):
        for flag in flags:
            if args[i] == flag and i + 1 < len(args):
                out.append((flag, args[i + 1], f"{flag} {args[i + 1]}"))
                i += 1
                break
            if args[i].startswith(flag) and len(args[i]) > len(flag):
                out.append((flag, args[i][len(flag):], args[i]))
                break
        i += 1
    return out


def holds_qt_modules(folder):
    return any(os.path.isfile(os.path.join(folder, m, m)) or os.path.isdir(os.path.join(folder, m + ".framework"))
               for m in QT_CORE_MODULES)


@functools.lru_cache(maxsize=None)
def inside_qt_module(folder):
    """The folder of one Qt module's headers, or a folder inside one."""
    parent, name = os.path.split(folder)
    if not name:
        return False
    if re.fullmatch(r"Qt\w+\.framework", name):
        return True
    if QT_MODULE.match(name):
        if os.path.isdir(folder):
            # Qt puts a header named after the module in its folder (QtCore/QtCore);
            # a module without one still sits beside QtCore.
            if os.path.isfile(os.path.join(folder, name)) or holds_qt_modules(parent):
                return True
        elif os.path.basename(parent).lower() in ("qt", "qt5", "qt6"):
            # Not on this machine: only the name can tell, as in .../qt6/QtCore.
            return True
    return inside_qt_module(parent)


def qt_folder(folder):
    """A folder of Qt's own headers: a module's, or a mkspec's (qplatformdefs.h)."""
    return inside_qt_module(folder) or os.path.isfile(os.path.join(folder, "qplatformdefs.h"))


def qt_include_folder(folder):
    """Qt's include folder: one that holds Qt's modules, or a folder of Qt's
    headers. Merely a "qt6" in the path, as in ~/src/qt6-games/plumetta2,
    does not count."""
    return holds_qt_modules(folder) or qt_folder(folder)


def dependencies(text):
    """The prerequisites of the make rule that the compiler writes for -M."""
    text = re.sub(r"\\\r?\n", " ", text)
    target = re.search(r":(?=\s|$)", text)
    body = text[target.end():] if target else text
    deps, name, i = [], "", 0
    while i < len(body):
        c = body[i]
        if c == "\\":
            j = i
            while j < len(body) and body[j] == "\\":
                j += 1
            n, after = j - i, body[j:j + 1]
            # Make's quoting: 2N+1 backslashes and a blank are N backslashes
            # and a blank within the name; 2N and a blank end it after N.
            if after in (" ", "\t"):
                name += "\\" * (n // 2) + (after if n % 2 else "")
                i = j + 1 if n % 2 else j
            elif after == "#":
                name += "\\" * (n - 1) + "#"
                i = j + 1
            else:
                name += "\\" * n
                i = j
        elif c == "$" and body[i + 1:i + 2] == "$":
            name += "$"
            i += 2
        elif c.isspace():
            if name:
                deps.append(name)
            name = ""
            i += 1
        else:
            name += c
            i += 1
    if name:
        deps.append(name)
    return deps


def listing_command(args):
    """The compile command turned into one that only lists the headers."""
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif a in ("-c", "-M", "-MM", "-MD", "-MMD", "-MP", "-MG") or a.startswith(("-MF", "-MT", "-MQ")):
            pass
        else:
            out.append(a)
    # -M, not -MM: a Qt folder given with -isystem holds "system" headers.
    return out + ["-M"]


def reached_headers(entry):
    """The headers the file's compile command reaches, or an error."""
    run = subprocess.run(listing_command(arguments(entry)), cwd=entry["directory"], capture_output=True, text=True)
    if run.returncode != 0:
        return None, run.stderr.strip()
    deps = dependencies(run.stdout)[1:]  # the first one is the file itself
    return [os.path.normpath(os.path.join(entry["directory"], d)) for d in deps], None


def check_compiled(rel, entry, source):
    failures = []
    args = arguments(entry)
    for flag, value, written in flag_values(args, INCLUDE_FOLDER_FLAGS):
        if qt_include_folder(os.path.normpath(os.path.join(entry["directory"], value))):
            failures.append(f"{rel} is compiled with {written}, a Qt include folder")
    for _, value, written in flag_values(args, ("-D",)):
        if value.startswith("QT_"):
            failures.append(f"{rel} is compiled with {written}, a Qt definition")

    headers, error = reached_headers(entry)
    if error is not None:
        return failures + [f"{rel}: cannot list its headers: {error}"], []
    qt = [h for h in headers if qt_folder(os.path.dirname(h)) or qt_folder(os.path.dirname(os.path.realpath(h)))]
    if qt:
        more = f" ({len(qt) - 1} more after it)" if len(qt) > 1 else ""
        failures.append(f"{rel} reaches {qt[0]}, a Qt header{more}")
    inside = []
    for h in headers:
        within = os.path.relpath(os.path.realpath(h), source)
        if within.startswith(".."):
            continue
        inside.append(within)
        if within.startswith("toolkit/qt/"):
            failures.append(f"{rel} reaches {within}: the rules know nothing of the Qt toolkit")
        if rel.startswith("rally/") and within.startswith("court/"):
            failures.append(f"{rel} reaches {within}: the rally must not depend on the drawing")
    return failures, inside


def check_named(rel, source):
    """The #include lines of a file, for those no compile command reaches."""
    failures = []
    with open(os.path.join(source, rel)) as f:
        for name in INCLUDE.findall(f.read()):
            if name.startswith("Q") or name.startswith("toolkit/qt/"):
                failures.append(f"{rel} includes {name}")
            if rel.startswith("rally/") and name.startswith("court/"):
                failures.append(f"{rel} includes {name}: the rally must not depend on the drawing")
    return failures


def main(source, build):
    source = os.path.realpath(source)
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = json.load(f)
    rules = {}
    for entry in commands:
        rel = os.path.relpath(os.path.realpath(os.path.join(entry["directory"], entry["file"])), source)
        if rel.split(os.sep)[0] in RULES:
            rules[rel] = entry

    failures, reached = [], set(rules)
    if not rules:
        failures.append("no file of the rules in compile_commands.json")
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        for found, inside in pool.map(lambda item: check_compiled(item[0], item[1], source), sorted(rules.items())):
            failures += found
            reached.update(inside)

    named = [os.path.join("toolkit", "toolkit.h")]
    for top in RULES:
        for root, _, names in os.walk(os.path.join(source, top)):
            for n in sorted(names):
                rel = os.path.relpath(os.path.join(root, n), source)
                if n.endswith((".h", ".cpp")) and rel not in reached:
                    named.append(rel)
    for rel in named:
        failures += check_named(rel, source)

    for f in failures:
        print("FAIL " + f)
    print(f"checked {len(rules)} compile commands and the headers they reach, "
          f"and the #include lines of {len(named)} files: {', '.join(named)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
