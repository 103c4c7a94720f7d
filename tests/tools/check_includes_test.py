#!/usr/bin/env python3
"""The include check (tools/check_includes.py) on small trees of files: what
it refuses and what it lets pass. Run: python3 tests/tools/check_includes_test.py
"""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import check_includes  # noqa: E402


def problems_of(files, allowed_circles=()):
    """The problems found in a tree of {path: text}."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return list(check_includes.problems(pathlib.Path(root), [set(c) for c in allowed_circles]))


class Circles(unittest.TestCase):
    def test_circles_among_files_are_refused_naming_one_way_round(self):
        cases = [
            ("two headers", {"core/a.h": '#include "core/b.h"\n', "core/b.h": '#include "core/a.h"\n'},
             "circle among files core/a, core/b (a header and its source count as one): "
             "core/a.h includes core/b.h; core/b.h includes core/a.h"),
            ("a source and the header that includes its own",
             {"core/a.h": "", "core/a.cpp": '#include "core/a.h"\n#include "core/b.h"\n', "core/b.h": '#include "core/a.h"\n'},
             "circle among files core/a, core/b (a header and its source count as one): "
             "core/a.cpp includes core/b.h; core/b.h includes core/a.h"),
            ("three files across rooms",
             {"platform/x.cpp": '#include "platform/dos/y.h"\n', "platform/x.h": "",
              "platform/dos/y.cpp": '#include "platform/devices/z.h"\n', "platform/dos/y.h": "",
              "platform/devices/z.h": '#include "platform/x.h"\n'},
             "circle among files platform/devices/z, platform/dos/y, platform/x"),
        ]
        for what, files, told in cases:
            with self.subTest(what):
                circles = [p for p in problems_of(files) if p.startswith("circle")]
                self.assertEqual(len(circles), 1, circles)
                self.assertTrue(circles[0].startswith(told), circles[0])

    def test_a_source_including_its_own_header_and_includes_downward_pass(self):
        files = {"core/a.h": '#include "core/b.h"\n', "core/a.cpp": '#include "core/a.h"\n',
                 "core/b.h": "", "core/b.cpp": '#include "core/b.h"\n#include "astro/c.h"\n', "astro/c.h": ""}
        self.assertEqual(problems_of(files), [])

    def test_an_allowance_covers_exactly_its_circle(self):
        circle = {"core/a.h": '#include "core/b.h"\n', "core/b.h": '#include "core/a.h"\n'}
        self.assertEqual(problems_of(circle, [{"core/a", "core/b"}]), [])
        wider = dict(circle, **{"core/c.h": '#include "core/a.h"\n'})
        wider["core/b.h"] += '#include "core/c.h"\n'
        self.assertEqual(len(problems_of(wider, [{"core/a", "core/b"}])), 2)  # refused, and the allowance stale
        stale = problems_of({"core/a.h": "", "core/b.h": ""}, [{"core/a", "core/b"}])
        self.assertEqual(stale, ["the allowed circle core/a, core/b is no circle now: remove its allowance"])


class SplitClasses(unittest.TestCase):
    HEADER = "class Graphics {\npublic:\n    void Save(int count) const;\n};\n"

    def test_members_defined_outside_the_headers_folder_are_refused(self):
        files = {"platform/devices/graphics.h": self.HEADER,
                 "platform/dos/image.cpp": '#include "platform/devices/graphics.h"\n\n'
                                           "std::vector<int> Graphics::Save(int count) const {}\n"}
        self.assertEqual(problems_of(files), [
            "platform/dos/image.cpp:3: Graphics::Save defined outside platform/devices/, the folder of Graphics's header"])

    def test_members_in_the_headers_folder_calls_and_local_classes_pass(self):
        files = {
            "platform/devices/graphics.h": self.HEADER,
            "platform/devices/graphics_files.cpp": "void Graphics::Save(int count) const {}\n",
            "platform/dos/image.cpp": "namespace {\nstruct Graphics {\n    void Save();\n};\n"
                                      "void Graphics::Save() {}\n}  // namespace\n"
                                      "void Use() {\n    Graphics::Save(1);\n}\n",
        }
        self.assertEqual(problems_of(files), [])


class Layers(unittest.TestCase):
    def test_includes_against_the_layers_are_refused(self):
        files = {"astro/sun.cpp": '#include "core/state.h"\n#include <png.h>\n#include "sun.h"\n',
                 "core/state.h": "", "astro/sun.h": "",
                 "core/menu.cpp": '#include "platform/displays/window.h"\n', "platform/displays/window.h": ""}
        found = problems_of(files)
        self.assertEqual(len(found), 4, found)
        self.assertIn("astro/sun.cpp:1: core/state.h: astro/ may include only astro", found)


if __name__ == "__main__":
    unittest.main()
