#!/usr/bin/env python3
"""The screen check passes a small screen that is right, and names file and line of each kind of slip in it."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from planted_tree import PlantedTree  # noqa: E402

FILES = {
    "content/screens/kit/Panels.xml": """
<define name="Dialog" badge-name="imgBadge">
  <column name="trMain">
    <image name="$badge-name"/>
    <slot/>
  </column>
</define>""",
    "content/screens/core/PopupHello.xml": """
<node name="PopupHello">
  <Dialog badge-name="imgWave">
    <text name="txtHello" key="MAIN#Hello"/>
  </Dialog>
</node>
<define name="Row"><row name="row"><text name="txtRow"/></row></define>""",
    "content/languages/en/interface/main.txt": "MAIN#Hello = Hello\nMAIN#Bye Upper = Bye",
    "src/core/PopupHello.h": """
class PopupHello : public PopupBase {
    Text& txtHello = find<Text>("txtHello");
    Image& imgWave = find<Image>("imgWave");
    void addRow();
};""",
    "src/core/PopupHello.cpp": """
void PopupHello::addRow() {
    auto& row = node().make<RowItem>("core/PopupHello#Row");
    row.find<Text>("txtRow").setText(Ext::tr("MAIN#Hello"));
    confirm("MAIN#Bye");  // completed with " Upper"
}
PopupHello& popup() { return layer.make<PopupHello>("core/PopupHello"); }""",
}

SLIPS = [
    ("src/core/PopupHello.h", '"txtHello"', '"txtHelo"', 'src/core/PopupHello.h:3: PopupHello asks for the node "txtHelo"'),
    ("src/core/PopupHello.h", '"imgWave"', '"imgBadge"', 'src/core/PopupHello.h:4: PopupHello asks for the node "imgBadge"'),
    ("src/core/PopupHello.cpp", '"txtRow"', '"txtRwo"', 'src/core/PopupHello.cpp:4: PopupHello asks for the node "txtRwo"'),
    ("src/core/PopupHello.cpp", 'PopupHello#Row"', 'PopupHello#Rwo"', 'src/core/PopupHello.cpp:3: there is no template'),
    ("src/core/PopupHello.cpp", 'tr("MAIN#Hello")', 'tr("MAIN#Helo")', 'src/core/PopupHello.cpp:4: the English texts have no key "MAIN#Helo"'),
    ("content/screens/core/PopupHello.xml", 'key="MAIN#Hello"', 'key="MAIN#Hi"', 'PopupHello.xml: the English texts have no key "MAIN#Hi"'),
]


class ScreenCheck(PlantedTree, unittest.TestCase):
    CHECK = "check-screens"
    FILES = FILES
    SLIPS = SLIPS


if __name__ == "__main__":
    unittest.main()
