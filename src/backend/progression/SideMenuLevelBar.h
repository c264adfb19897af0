// The badge of layout group G that shows the game level and the progress within it; the kit has its template.
#pragma once

#include "core/MonoBehave.h"

class SideMenuLevelBar : public MonoBehave {
public:
    Text& levelText = find<Text>("levelText");
    Image& progressImage = find<Image>("progressImage");

    virtual void UpdateData();

private:
    void onEnable() override { UpdateData(); }
};
