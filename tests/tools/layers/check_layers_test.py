#!/usr/bin/env python3
"""The layer check passes a small tree that keeps its layers, and names each kind of breach in it."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[3] / "scripts" / "check-layers"

FILES = {
    "src/engine/scene/Node.h": "class Node {};",
    "src/core/MonoBehave.h": '#include "engine/scene/Node.h"\nclass MonoBehave {};',
    "src/core/records/Record.h": "class Record {\npublic:\n    int score() const;\n};",
    "src/core/records/Record.cpp": '#include "core/records/Record.h"\n\nint Record::score() const {\n    return 1;\n}',
    "src/board/Board.h": '#include "engine/scene/Node.h"\nclass Board {};',
    "src/puzzle/RoundView.h": "class RoundView {};",
    "src/puzzle/PuzzlePlay.cpp": '#include "puzzle/RoundView.h"\n\nvoid Puzzle::show(RoundView& view) {\n    view.draw();\n}',
    "src/puzzle/PuzzleScreens.cpp": '#include "board/Board.h"',
    "src/lobby/Screen.cpp": '#include "core/MonoBehave.h"\n#include "core/records/Record.h"\n\nint show(const Record& r) {\n'
    "    return r.score();\n}",
}

BREACHES = [
    ("src/core/records/Record.cpp", '#include "core/records/Record.h"',
     '#include "core/records/Record.h"\n#include "core/MonoBehave.h"', "src/core/records/Record.cpp: rules include"),
    ("src/core/records/Record.cpp", "return 1;", "return MonoBehave::hierarchy().size();",
     "src/core/records/Record.cpp:4: rules reach the screens through MonoBehave::hierarchy"),
    ("src/lobby/Screen.cpp", "int show(", "int Record::doubled() const {\n    return 2;\n}\n\nint show(",
     "src/lobby/Screen.cpp:4: Record::doubled belongs with its class (core/records/Record.h)"),
    ("src/engine/scene/Node.h", "class Node {};", '#include "core/records/Record.h"\nclass Node {};',
     "src/engine/scene/Node.h: the engine includes core/records/Record.h"),
    ("src/puzzle/PuzzlePlay.cpp", '#include "puzzle/RoundView.h"', '#include "puzzle/RoundView.h"\n#include "board/Board.h"',
     "src/puzzle/PuzzlePlay.cpp: the round includes board/Board.h"),
    ("src/puzzle/PuzzlePlay.cpp", "view.draw();", "MonoBehave::hierarchy().sfx->play();",
     "src/puzzle/PuzzlePlay.cpp:4: the round reaches sfx"),
]


class LayerCheck(unittest.TestCase):
    def run_check(self, breach=None):
        with tempfile.TemporaryDirectory() as root:
            for name, text in FILES.items():
                if breach and breach[0] == name:
                    self.assertIn(breach[1], text)
                    text = text.replace(breach[1], breach[2])
                path = Path(root) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            return result.returncode, result.stderr

    def test_passes_a_tree_that_keeps_its_layers(self):
        self.assertEqual(self.run_check(), (0, ""))

    def test_names_each_breach(self):
        for breach in BREACHES:
            with self.subTest(breach=breach[3]):
                code, errors = self.run_check(breach)
                self.assertNotEqual(code, 0)
                self.assertIn(breach[3], errors)


if __name__ == "__main__":
    unittest.main()
