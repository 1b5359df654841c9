#pragma once

#include <QPixmap>

// The pictures of the page set-up, drawn here rather than taken from a
// system theme: a printer for the printer list, and an upright and a turned
// sheet for the orientation.
namespace PrinterPictures {

QPixmap Printer(); // 16 x 16
QPixmap Sheet(bool portrait); // 32 x 32 ("_PORTRAIT" / "_LANDSCAPE")

} // namespace PrinterPictures
