#pragma once

#include <QString>

class TDocTemplate;
class TfrmTemplate;

// Fills the document with what the window shows: description, formula, page
// format and every named element of every page. Asks nothing and changes
// nothing of the open template, so both saving and the recovery copy use it.
// False, with the reason in *refused, when a page parameter does not fit the
// file header (the document is then incomplete and must not be written).
bool FillTemplateSnapshot(TfrmTemplate &window, TDocTemplate &tpl, QString *refused = nullptr);
