#pragma once
// The DIY view's key labels: which form of the key's name, where, in which
// ink. The paint and the tests measure with the same font. Window thread.

#include <QFont>

#include "app/KeyLegend.h"

class QPainter;

namespace korvex {

// The font the DIY labels are drawn in.
QFont diyLabelFont();
// Where key `key`'s label goes, relative to the keyboard picture.
KeyLegendLayout diyLabelLayout(int key);
// Writes key `key`'s label over its fill, in black or white for contrast.
void drawDiyLabel(QPainter& p, int key, Rgb fill);

}  // namespace korvex
