#include "core/settings/FirebaseAbTest.h"

#include "core/settings/SceneValues.h"

namespace {

const FirebaseAbTest* currentRecord = nullptr;

}  // namespace

FirebaseAbTest::~FirebaseAbTest() {
    if (currentRecord == this) currentRecord = nullptr;
}

const FirebaseAbTest& FirebaseAbTest::current() {
    static const FirebaseAbTest defaults;
    return currentRecord ? *currentRecord : defaults;
}

void FirebaseAbTest::makeCurrent() const {
    currentRecord = this;
}

void FirebaseAbTest::loadSceneValues() {
    const SceneValues values("abtest");
    colorDarkBgAbTest = values.color("colorDarkBgAbTest");
    colorDarkFgAbTest = values.color("colorDarkFgAbTest");
    colorLightBgAbTest = values.color("colorLightBgAbTest");
    colorLightFgAbTest = values.color("colorLightFgAbTest");
    colorFmtTextDark = values.color("colorFmtTextDark").toHex();
    colorFmtTextFoundDark = values.color("colorFmtTextFoundDark").toHex();
    colorFmtBonusDark = values.color("colorFmtBonusDark").toHex();
    colorFmtBonusFoundDark = values.color("colorFmtBonusFoundDark").toHex();
    colorFmtTextLight = values.color("colorFmtTextLight").toHex();
    colorFmtTextFoundLight = values.color("colorFmtTextFoundLight").toHex();
    colorFmtBonusLight = values.color("colorFmtBonusLight").toHex();
    colorFmtBonusFoundLight = values.color("colorFmtBonusFoundLight").toHex();
}
