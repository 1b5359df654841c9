#pragma once

#include <QByteArray>

// A Qt Designer form with the same number and mix of widgets as a generated
// template with texts: a tab widget of the given pages, each widget placed by
// geometry as the elements are and holding the element's text. What
// QUiLoader builds from it is the open's peer.
namespace UiLoaderPeer {

QByteArray Form(int pages, int widgets);

} // namespace UiLoaderPeer
