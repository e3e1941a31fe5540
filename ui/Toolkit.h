#pragma once

// A thin layer on Qt Widgets that gives the windows the few controls and
// drawing operations they are written against, one room each:
//   Appearance.h  colours, the shipped font, the program's pictures
//   Scale.h       the zoom now and designed pixels at it (a leaf)
//   Commands.h    the program's commands: one QAction each, keys and tool tip
//   Canvas.h      canvas, images that keep their drawing, the draw grid
//   StringGrid.h  the rotor tables' string grid
//   Glyphs.h      the speed buttons' glyphs drawn for the zoom now
//   Controls.h    speed buttons, edit fields, labels, close buttons
//   TextField.h   the rotor page's read-only message fields
//   TextAccessible.h  what screen readers are told of the text fields
//   Memo.h        a read-only memo with lines a fixed distance apart
//   Form.h        the top-level window (FormPlacement.cpp: where it stands)
//   Dialogs.h     modal dialogs and the hand-over of addresses (test seams)
//   Zoom.h        the zoom of every window, its commands and its steps
//   Announcer.h   results told to screen readers without moving the focus
// Geometry is given in pixels at 96 dots per inch; Qt's device-independent
// pixels scale it on dense screens.

#include "Announcer.h"
#include "Appearance.h"
#include "Canvas.h"
#include "Commands.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Form.h"
#include "Glyphs.h"
#include "Memo.h"
#include "Scale.h"
#include "StringGrid.h"
#include "TextField.h"
#include "Zoom.h"
