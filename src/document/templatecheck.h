#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class QObject;
class TDocTemplate;
class TReferenceLookup;

// Lists, per page and element, what in a template would fail or misprint in
// the insurance application: elements off the page or printed over the
// margins, printed input fields on top of each other, empty or repeated
// names, links to elements that do not exist, formula sections and
// parameters that the formula does not declare, faults of the formula
// itself, policy fields and reference books the database does not have, and
// values the file cannot hold.
class TTemplateCheck
{
public:
    struct Problem
    {
        int page = 0; // 0: the template as a whole
        QString element; // name, or "#ID" for an element without one
        QString message;
        QPointer<QObject> component; // the element the record was built from, if any
        int formulaLine = 0; // faults of the formula: 1-based place in it
        int formulaColumn = 0;
    };

    // reference: nullptr when no database is at hand (its names go unchecked).
    static QList<Problem> Run(const TDocTemplate &tpl, const TReferenceLookup *reference);

    // "page 2, Name: message", "formula 3:5: message" or "template: message".
    static QString Describe(const Problem &problem);
};
