#pragma once

class TDocTemplate;
class TfrmTemplate;

// Fills the document with what the window shows: description, formula, page
// format and every named element of every page. Asks nothing and changes
// nothing of the open template, so both saving and the recovery copy use it.
void FillTemplateSnapshot(TfrmTemplate &window, TDocTemplate &tpl);
