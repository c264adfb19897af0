/*
 * Wires the close button to the pop and gives the header the lower gradient colour.
 */
#include "core/frames/SimplePanel.h"

#include "core/Hierarchy.h"
#include "core/look/Colors.h"
#include "core/util/Ext.h"

void SimplePanel::onCreate() {
    Ext::onClickAdd(btnClose, hide);
    imgHeaderBG.setColor(hierarchy().colors->colorGradientLower);
}
