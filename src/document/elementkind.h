#pragma once

class QObject;

// Kind code of an element found from its class name, without knowing the
// element classes: the object's class and then its ancestors are compared,
// ignoring case, with the nine element class names; 0 when none matches.
namespace ElementKind {

int KindOf(const QObject *element);
int KindOfClassName(const char *className);

} // namespace ElementKind
