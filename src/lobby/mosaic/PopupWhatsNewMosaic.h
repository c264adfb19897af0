// The one-time announcement of the mosaic mode.
#pragma once

#include "core/frames/FrameBase.h"

class PopupWhatsNewMosaic : public FrameBase {
public:
    PopupWhatsNewMosaic();

    void onAsFrameWillPush(bool byPop) override;

private:
    void OpenMosaicSpinner();
    void Close();

    Button& btnPlay = find<Button>("btnPlay");
    Button& btnSkip = find<Button>("btnSkip");
    // Stands in for the other two buttons while the mode is locked; like btnSkip, it only closes
    // the frame.
    Button& btnNext = find<Button>("btnNext");
};
