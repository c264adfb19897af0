// One tab of the lobby's bar. Its node is named after its `TabGroup::TabNames` value.
#pragma once

#include "lobby/tabs/TabGroup.h"

class TabButton : public MonoBehave {
public:
    TabButton(TabGroup& group, Node& panel);

    void Select();
    void Deselect() { show(false); }
    void SyncTranslations();

    const TabGroup::TabNames Tab;
    Node& panelToOpen;

private:
    void show(bool selected);

    Image& tabImage = find<Image>("tabImage");
    Text& tabNameText = find<Text>("tabNameText");
    Node& selectionMark = find("selectionMark");
};
