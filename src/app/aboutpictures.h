#pragma once

#include <QPixmap>

// The product picture (400x168) and the maker's logo (94x40) of the about
// box, drawn by the program.
QPixmap AboutProductPicture();
QPixmap AboutMakerLogo();
