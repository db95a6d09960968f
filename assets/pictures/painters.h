#pragma once

#include <QImage>

// Each paints one finished picture at a whole-number scale of its logical size.
QImage paintBackground(int scale);
// A cell's gold frame lit up, to lay over the background on a cell whose piece is picked up.
QImage paintLitFrame(int scale);
// color 1..7; with its colour symbol cut into every gem, or as plain gems.
QImage paintPiece(int color, bool symbol, int scale);
QImage paintTarget(int color, bool symbol, int scale);
QImage paintRotor(int scale);
QImage paintLogo(int scale);
QImage paintWeiter(int scale);
QImage paintIcon(int pixels); // the window icon, drawn for that many pixels square
QImage paintHighscore(int scale);
QImage paintAbout(int scale);
QImage paintRotateCursor(int scale);
QImage paintMovePieceCursor(int scale);
