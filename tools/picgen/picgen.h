// Generator of the move pictures.
//
// For every move token m, folder "Images/<m>/" holds one SVG layer per block
// position and sticker colour, named by three characters (block set code =
// face index 0/1/3/4/5, sticker index 0..8, colour letter R B G Y O W), plus the
// border "<m>.svg". All layers share the canvas kViewBox with a transparent
// background, so stacking a slot's images gives the whole picture:
//  - a block layer is a plain quadrilateral of its colour (reaching a little
//    under the body) with a small colour-blind mark: RED circle, BLUE square,
//    GREEN triangle, YELLOW diamond, ORANGE cross, WHITE none;
//  - the border, drawn above the blocks, carries the cube body with a rounded
//    hole per sticker (which gives the stickers their outline) and the arrow.
// The cube is drawn from the front and above; the turning layer of D, D', U,
// U', L, L', R and R' is shown part-way through its turn, the others at rest.
// "Images/Panels/" holds algorithm strips; "Images/manifest.json" lists every
// folder's files and the panels' move sequences.
//
// The parts, each a header of its own, in the order a picture is made:
//   move_looks.h    how each move is drawn, the face frames and the camera
//   pose.h          the cube posed for a move, faces cut to what is in view
//   canvas_fit.h    the one frame from camera units to the canvas (layout.h)
//   look.h          sizes, colours, marks and light
//   sticker_svg.h   stickers as SVG; arrow_svg.h the arrow
//   move_drawing.h  one move's picture set
//   panels.h        the algorithm strips
//   asset_files.h   every generated file, the manifest, writing them
// geometry.h and svg.h are the vector and SVG toolkits under all of them.
// The cube's state and its turns are the cube model's (cube/grid.h,
// cube/turns.h); the sequences of the panels are the solver's
// (solver/algorithms.h).
#pragma once

#include "asset_files.h"
#include "move_drawing.h"
#include "panels.h"
