// The columns of the modes whose board grows with the number of rounds played.
#pragma once

int revealSide(int roundsPlayed, bool isTablet);
int zenSide(int roundsPlayed, bool isTablet);
