#!/usr/bin/env python3
"""The layer check passes a small tree that keeps its layers, and names each kind of breach in it."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from planted_tree import PlantedTree  # noqa: E402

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


class LayerCheck(PlantedTree, unittest.TestCase):
    CHECK = "check-layers"
    FILES = FILES
    SLIPS = BREACHES


if __name__ == "__main__":
    unittest.main()
