#!/usr/bin/env python3
"""The layer check on realistic compile arguments and dependency lists, and on
a small project of its own, cloned where the path holds "qt6" and "qt_".

    check_layers_test.py CXX
"""
import contextlib
import io
import json
import os
import shlex
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

CXX = "c++"


class Arguments(unittest.TestCase):
    def test_include_folders_and_definitions_in_every_form(self):
        args = shlex.split(
            "/usr/bin/c++ -DQT_CORE_LIB -D QT_NO_DEBUG -DPLUMETTA_REPLAY=\"/a b/replay\" -I/src/qt6-games/p "
            "-I /x -isystem /usr/include/qt6/QtCore -isystem/y -iquote /q -idirafter/d -include /f.h "
            "-isysroot /r -O2 -o CMakeFiles/p.dir/rally/a.cpp.o -c /src/qt6-games/p/rally/a.cpp")
        self.assertEqual([w for _, _, w in check_layers.flag_values(args, check_layers.INCLUDE_FOLDER_FLAGS)],
                         ["-I/src/qt6-games/p", "-I /x", "-isystem /usr/include/qt6/QtCore", "-isystem/y",
                          "-iquote /q", "-idirafter/d"])
        self.assertEqual([v for _, v, _ in check_layers.flag_values(args, ("-D",))],
                         ["QT_CORE_LIB", "QT_NO_DEBUG", "PLUMETTA_REPLAY=/a b/replay"])
        # Only the headers are listed: no object, no depfile of the build's own.
        self.assertEqual(check_layers.listing_command(args + ["-MD", "-MT", "t.o", "-MFt.d"]),
                         args[:-4] + ["/src/qt6-games/p/rally/a.cpp", "-M"])

    def test_dependency_list_as_make_quotes_it(self):
        text = ("a.o: /src/my\\ games/rally/a.cpp /src/my\\ games/window/m.h \\\n"
                "  /usr/include/c++/12/cstdint /src/odd\\#name.h /src/price$$.h \\\n"
                " /src/back\\\\\\ slash.h\n")
        self.assertEqual(check_layers.dependencies(text),
                         ["/src/my games/rally/a.cpp", "/src/my games/window/m.h", "/usr/include/c++/12/cstdint",
                          "/src/odd#name.h", "/src/price$.h", "/src/back\\ slash.h"])


# The project: a window header every file includes, a rally file, a court
# file and a rally header that nothing compiles.
PROJECT = {
    "toolkit/toolkit.h": "#pragma once\n",
    "toolkit/qt/qt_toolkit.h": "#pragma once\n",
    "window/match_state.h": "#pragma once\n#include <cstdint>\n",
    "window/form1.cpp": '#include "window/match_state.h"\n#include "court/racket.h"\n',
    "rally/rally.h": '#pragma once\n#include "window/match_state.h"\n',
    "rally/rally.cpp": '#include "rally/rally.h"\n',
    "rally/unused.h": "#pragma once\n",
    "court/racket.h": '#pragma once\n#include "window/match_state.h"\n',
    "court/racket.cpp": '#include "court/racket.h"\n#include "rally/rally.h"\n',
}
# A Qt install as Qt lays it out.
QT = {"sdk/include/qt6/QtCore/QtCore": "", "sdk/include/qt6/QtCore/qstring.h": "#pragma once\n"}


class Project(unittest.TestCase):
    def check(self, planted=None, flags="", env=None):
        """The check's status and failures on the project, one line planted."""
        with tempfile.TemporaryDirectory(prefix="qt6-games_qt_") as top:
            source, build = os.path.join(top, "plumetta2"), os.path.join(top, "plumetta2", "build-qt6")
            qt = os.path.join(top, "sdk/include/qt6")
            # Each file names itself: GCC's #pragma once takes two files of the
            # same bytes and time for one.
            files = {**{os.path.join(source, r): f"// {r}\n{t}" for r, t in PROJECT.items()},
                     **{os.path.join(top, r): t for r, t in QT.items()}}
            if planted:
                files[os.path.join(source, planted[0])] += planted[1]
            for path, text in files.items():
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as f:
                    f.write(text)
            commands = []
            for rel in sorted(r for r in PROJECT if r.endswith(".cpp")):
                args = [CXX, f"-I{source}", "-I", build, *shlex.split(flags.replace("@QT@", qt)), "-std=c++20",
                        "-o", f"CMakeFiles/game.dir/{rel}.o", "-c", os.path.join(source, rel)]
                # CMake writes a command line; other generators a list.
                form = {"arguments": args} if rel.startswith("court") else {"command": shlex.join(args)}
                commands.append({"directory": build, "file": os.path.join(source, rel), **form})
            os.makedirs(build)
            with open(os.path.join(build, "compile_commands.json"), "w") as f:
                json.dump(commands, f)
            out = io.StringIO()
            with mock.patch.dict(os.environ, {k: v.replace("@QT@", qt) for k, v in (env or {}).items()}), \
                    contextlib.redirect_stdout(out):
                status = check_layers.main(source, build)
            return status, [l for l in out.getvalue().splitlines() if l.startswith("FAIL")]

    def test_a_clean_project_under_qt6_passes(self):
        self.assertEqual(self.check(), (0, []))

    def test_each_fault_is_named(self):
        cases = [
            # The rally reaches the court through a window header.
            dict(planted=("window/match_state.h", '#include "court/racket.h"\n'),
                 want=["rally/rally.cpp reaches court/racket.h: the rally must not depend on the drawing"]),
            dict(planted=("window/match_state.h", '#include "toolkit/qt/qt_toolkit.h"\n'),
                 want=[f"{f} reaches toolkit/qt/qt_toolkit.h" for f in ("court/racket.cpp", "rally/rally.cpp",
                                                                       "window/form1.cpp")]),
            # A Qt header found without any Qt flag, as a default include folder would.
            dict(planted=("rally/rally.h", "#include <QtCore/qstring.h>\n"), env={"CPLUS_INCLUDE_PATH": "@QT@"},
                 want=[f"{f} reaches /.*/qt6/QtCore/qstring.h, a Qt header$"
                       for f in ("court/racket.cpp", "rally/rally.cpp")]),
            dict(flags="-isystem @QT@/QtCore -D QT_CORE_LIB",
                 want=[f"{f} is compiled with {w}" for f in ("court/racket.cpp", "rally/rally.cpp", "window/form1.cpp")
                       for w in ("-isystem ", "-D QT_CORE_LIB")]),
            # What no file compiles is read for its #include lines.
            dict(planted=("rally/unused.h", '#include "court/figures.h"\n'),
                 want=["rally/unused.h includes court/figures.h"]),
        ]
        for case in cases:
            with self.subTest(**{k: v for k, v in case.items() if k != "want"}):
                status, failures = self.check(case.get("planted"), case.get("flags", ""), case.get("env"))
                self.assertEqual(status, 1)
                self.assertEqual(len(failures), len(case["want"]), failures)
                for want, got in zip(case["want"], failures):
                    self.assertRegex(got, want)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        CXX = sys.argv.pop(1)
    unittest.main()
