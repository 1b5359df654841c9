#pragma once

class QWidget;

// The properties an element gets when the user places it (or a template is
// read), on top of what its constructor sets: per kind, written by property
// name. Pasted elements keep their copied properties and do not get these.
namespace InsertionDefaults {

void Apply(QWidget *element);

} // namespace InsertionDefaults
