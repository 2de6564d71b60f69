// Linked into every test program that opens windows or draws text: it puts Qt on its offscreen
// platform before main() creates the application, so the tests need no display and give the
// same results when run by hand on a desktop as under ctest.

#include <QByteArray>
#include <QtGlobal>

namespace {

const bool offscreenPlatformChosen = qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));

}  // namespace
