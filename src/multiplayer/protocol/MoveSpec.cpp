/*
 * Carries a move over the wire as six numbers in a fixed order, which both methods must share.
 */
#include "multiplayer/protocol/MoveSpec.h"

#include "multiplayer/protocol/WireFields.h"

std::string MoveSpec::toStr() const {
    return WireFields::join({p0.x, p0.y, p1.x, p1.y, word, mask});
}

void MoveSpec::fromStr(std::string_view text) {
    WireFields fields(text);
    // Missing or unreadable fields become 0, word included.
    for (int* field : {&p0.x, &p0.y, &p1.x, &p1.y, &word, &mask}) *field = fields.number();
}
