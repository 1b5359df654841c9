#pragma once

#include <QString>

#include <memory>

class QObject;
class TDocTemplate;
class TGraph;
class TTemplateDocument;

// Fills the file document with the open template: description, formula, page
// format and every named element of every page, with policy fields and books
// named by their keys. Reads the template and changes nothing of it, no
// element included, so both saving and the recovery copy use it.
// False, with the reason in *refused, when a page parameter does not fit the
// file header (the document is then incomplete and must not be written).
bool FillTemplateSnapshot(const TTemplateDocument &doc, TDocTemplate &tpl, QString *refused = nullptr);

// The record a save writes for the element: built from its properties, with
// policy fields and books named by their keys. The element is only read.
std::unique_ptr<TGraph> SnapshotRecordOf(QObject *element);
