/*
 * Tests a grid stage by stage, from the bottom cross up to the solved cube. Each later stage
 * checks its own stickers first and calls the stage before it only if they match, so a call on the
 * last stage can run down the whole chain. Nothing is stored between calls.
 */
#include "cube/predicates.h"

bool IsStep1Layer1Complete(const Grid& c) {
  // Both stickers of each edge are tested, so a white sticker on Bottom is not enough: with BOTTOM
  // 1 white but FRONT 7 orange, the edge is in the wrong slot and the test fails.
  return c[FRONT][7] == GREEN && c[BOTTOM][1] == WHITE && c[RIGHT][7] == ORANGE &&
         c[BOTTOM][5] == WHITE && c[BACK][7] == BLUE && c[BOTTOM][7] == WHITE &&
         c[LEFT][7] == RED && c[BOTTOM][3] == WHITE;
}

bool IsStep2Layer1Complete(const Grid& c) {
  const bool own = c[BOTTOM][2] == WHITE && c[FRONT][8] == GREEN && c[RIGHT][6] == ORANGE &&
                   c[BOTTOM][8] == WHITE && c[RIGHT][8] == ORANGE && c[BACK][6] == BLUE &&
                   c[BOTTOM][6] == WHITE && c[BACK][8] == BLUE && c[LEFT][6] == RED &&
                   c[BOTTOM][0] == WHITE && c[LEFT][8] == RED && c[FRONT][6] == GREEN;
  return own && IsStep1Layer1Complete(c);
}

bool IsLayer2Complete(const Grid& c) {
  const bool own = c[FRONT][5] == GREEN && c[RIGHT][3] == ORANGE && c[RIGHT][5] == ORANGE &&
                   c[BACK][3] == BLUE && c[BACK][5] == BLUE && c[LEFT][3] == RED &&
                   c[LEFT][5] == RED && c[FRONT][3] == GREEN;
  return own && IsStep2Layer1Complete(c);
}

bool IsStep1Layer3Complete(const Grid& c) {
  const bool own =
      c[TOP][1] == YELLOW && c[TOP][5] == YELLOW && c[TOP][7] == YELLOW && c[TOP][3] == YELLOW;
  return own && IsLayer2Complete(c);
}

bool IsStep2Layer3Complete(const Grid& c) {
  const bool own =
      c[TOP][0] == YELLOW && c[TOP][2] == YELLOW && c[TOP][6] == YELLOW && c[TOP][8] == YELLOW;
  return own && IsStep1Layer3Complete(c);
}

bool IsStep3Layer3Complete(const Grid& c) {
  const bool own = c[FRONT][0] == c[FRONT][2] && c[FRONT][0] == GREEN &&
                   c[RIGHT][0] == c[RIGHT][2] && c[RIGHT][0] == ORANGE &&
                   c[BACK][0] == c[BACK][2] && c[BACK][0] == BLUE && c[LEFT][0] == c[LEFT][2] &&
                   c[LEFT][0] == RED;
  return own && IsStep2Layer3Complete(c);
}

bool IsStep4Layer3Complete(const Grid& c) {
  // Compares each Top edge with the corner sticker beside it and names no colour. The stage before
  // fixes those corners: FRONT 0 is GREEN there, so an equal FRONT 1 is GREEN too.
  const bool own = c[FRONT][0] == c[FRONT][1] && c[RIGHT][0] == c[RIGHT][1] &&
                   c[BACK][0] == c[BACK][1] && c[LEFT][0] == c[LEFT][1];
  return own && IsStep3Layer3Complete(c);
}

bool IsStep5Layer3Complete(const Grid& c) {
  // The stage before already implies these tests, so both give the same answer on any grid.
  const bool own = c[FRONT][0] == c[FRONT][1] && c[RIGHT][0] == c[RIGHT][1] &&
                   c[BACK][0] == c[BACK][1] && c[LEFT][0] == c[LEFT][1] && c[FRONT][0] == GREEN;
  return own && IsStep4Layer3Complete(c);
}

bool IsSolved(const Grid& c) {
  return IsStep5Layer3Complete(c);
}
