/*
 * Qt tests for `forms::Window`, each built fresh from the same `sampleWindow()` description.
 * Geometry is checked through the test names' rule of fifteen twips per pixel, colours as
 * 0x00BBGGRR, and the window and control fonts. They also cover stacking, tab order, the `Show()`
 * states, reopening after close, and lookup errors from `control<T>()`. Tests that need real
 * painting or focus call `Show()` and wait for the window to be exposed or active before checking.
 */
#include "Window.h"
#include "CommandButton.h"
#include "ImageBox.h"
#include "Label.h"
#include "Line.h"
#include "OptionButton.h"
#include "TextBox.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>

using forms::ControlKind;

namespace {

// A small window whose description order differs from its stacking and tab orders, so that a
// builder that simply follows the description shows.
forms::WindowDescription sampleWindow()
{
    return {
        .name = "FormSample",
        .caption = "prova.",
        .backColour = 0x00C0C0C0,
        .font = {"MS Sans Serif", 9.75},
        .clientWidth = 4680,
        .clientHeight = 3195,
        .controls = {
            // Described frontmost, but a label stands behind every text box.
            {.name = "Label1", .kind = ControlKind::Label, .box = {150, 300, 1500, 450},
             .text = "etichetta", .backColour = 0x000000FF, .tabIndex = 0},
            {.name = "Text1", .kind = ControlKind::TextBox, .box = {300, 300, 1500, 450},
             .text = "abc", .tabIndex = 3},
            {.name = "Command1", .kind = ControlKind::CommandButton, .box = {3000, 150, 1200, 450},
             .text = "Vai", .font = forms::FontDescription{"MS Sans Serif", 13.5}, .tabIndex = 2},
            {.name = "Option1", .kind = ControlKind::OptionButton, .box = {150, 1500, 750, 360},
             .text = "1", .foreColour = 0x00FF0000, .backColour = 0x0000FF00, .tabIndex = 4},
            {.name = "Option2", .kind = ControlKind::OptionButton, .box = {150, 1875, 750, 312},
             .text = "2", .tabIndex = 1},
            {.name = "Line1", .kind = ControlKind::Line, .ends = {300, 2700, 1500, 2250},
             .lineWidth = 3},
            {.name = "Image1", .kind = ControlKind::ImageBox, .box = {150, 2100, 3000, 900},
             .picture = ":/no/such/picture.bmp"},
        },
    };
}

// Qt keeps a widget's children in stacking order, so a later index is drawn over an earlier one.
int stackingPlace(const QWidget* control)
{
    return static_cast<int>(control->parentWidget()->children().indexOf(control));
}

bool standsInFrontOf(const QWidget* front, const QWidget* back)
{
    return stackingPlace(front) > stackingPlace(back);
}

}  // namespace

// Each slot builds its own `Window`, so no state carries from one test to the next.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlBoxesAreTwipsAtFifteenAPixel_data();
    void controlBoxesAreTwipsAtFifteenAPixel();
    void lineRunsBetweenItsEnds();
    void controlsCarryTheirNames();
    void coloursAreReadAsBlueGreenRed_data();
    void coloursAreReadAsBlueGreenRed();
    void controlsWithoutFontShowTheWindowFont();
    void stackingPutsButtonsAndBoxesBeforeLabelsAndPictures();
    void tabMovesByTabIndexAndSkipsLabels();
    void showOpensMaximizedWithRestoredClientArea();
    void showBringsBackAMinimizedWindowOnly_data();
    void showBringsBackAMinimizedWindowOnly();
    void closedWindowOpensAgainWithItsContents();
    void unknownControlIsAFaultOfTheDescription();
};

void WindowTest::controlBoxesAreTwipsAtFifteenAPixel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    // Each row is the description's twips divided by 15, e.g. Label1's 150, 300, 1500, 450 gives
    // 10, 20, 100, 30.
    QTest::newRow("label") << "Label1" << QRect(10, 20, 100, 30);
    QTest::newRow("text box") << "Text1" << QRect(20, 20, 100, 30);
    QTest::newRow("command button") << "Command1" << QRect(200, 10, 80, 30);
    QTest::newRow("option button") << "Option1" << QRect(10, 100, 50, 24);
    // 1875 to 2187 twips is 125 to 145.8 pixels: the edges are rounded, not the height.
    QTest::newRow("fractional height") << "Option2" << QRect(10, 125, 50, 21);
    // The picture path leads nowhere, yet the box keeps its described size of 3000 × 900 twips,
    // that is 200 × 60.
    QTest::newRow("image box without picture") << "Image1" << QRect(10, 140, 200, 60);
}

void WindowTest::controlBoxesAreTwipsAtFifteenAPixel()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    forms::Window window(sampleWindow());
    QCOMPARE(window.control<QWidget>(name)->geometry(), box);
}

void WindowTest::lineRunsBetweenItsEnds()
{
    forms::Window window(sampleWindow());
    auto* line = window.control<forms::Line>("Line1");
    // The ends 300, 2700 and 1500, 2250 twips divide to 20, 180 and 100, 150 pixels; the widget's
    // geometry has to hold both ends.
    QCOMPARE(line->ends(), QLine(20, 180, 100, 150));
    QCOMPARE(line->lineWidth(), 3);
    QVERIFY(line->geometry().contains(QPoint(20, 180)));
    QVERIFY(line->geometry().contains(QPoint(100, 150)));
    // The line neither takes mouse events nor focus, so it cannot steal clicks or tab stops from
    // the controls it crosses.
    QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(line->focusPolicy(), Qt::NoFocus);
}

void WindowTest::controlsCarryTheirNames()
{
    forms::Window window(sampleWindow());
    QCOMPARE(window.objectName(), QString("FormSample"));
    QCOMPARE(window.windowTitle(), QString("prova."));
    const QStringList names{"Label1", "Text1", "Command1", "Option1", "Option2", "Line1", "Image1"};
    for (const QString& name : names) {
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->accessibleName(), name);
    }
    // Seven direct children, one per described control, so the builder adds no extra widget
    // directly under the window.
    QCOMPARE(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), names.size());
}

void WindowTest::coloursAreReadAsBlueGreenRed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    // An empty name selects the window itself rather than a control.
    QTest::newRow("window background") << "" << int(QPalette::Window) << QColor(0xC0, 0xC0, 0xC0);
    // Read as 0x00BBGGRR, the low byte 0xFF is red, so 0x000000FF is pure red and not blue.
    QTest::newRow("label background 0x000000FF")
        << "Label1" << int(QPalette::Window) << QColor(255, 0, 0);
    QTest::newRow("option text 0x00FF0000")
        << "Option1" << int(QPalette::WindowText) << QColor(0, 0, 255);
    QTest::newRow("option background 0x0000FF00")
        << "Option1" << int(QPalette::Window) << QColor(0, 255, 0);
}

void WindowTest::coloursAreReadAsBlueGreenRed()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    forms::Window window(sampleWindow());
    window.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* widget = name.isEmpty() ? &window : window.control<QWidget>(name);
    QCOMPARE(widget->palette().color(static_cast<QPalette::ColorRole>(role)), colour);

    // What shows on the screen: the background fills the box's far corner, and the text is
    // drawn in its colour.
    const QImage shown = widget->grab().toImage();
    if (role == QPalette::Window) {
        // The bottom-right pixel is expected to be background, since no text or border is drawn
        // there.
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), colour);
    } else {
        bool inked = false;
        // The loops stop at the first pixel of exactly the text colour; one such pixel is enough
        // to show the text used it.
        for (int y = 0; y < shown.height() && !inked; ++y) {
            for (int x = 0; x < shown.width() && !inked; ++x)
                inked = shown.pixelColor(x, y) == colour;
        }
        QVERIFY(inked);
    }
}

void WindowTest::controlsWithoutFontShowTheWindowFont()
{
    forms::Window window(sampleWindow());
    QCOMPARE(window.font().pointSizeF(), 9.75);
    // The window font is expected to be bold even though the description gives only a name and a
    // size.
    QVERIFY(window.font().bold());
    QCOMPARE(window.control<QWidget>("Text1")->font(), window.font());
    const QFont own = window.control<QWidget>("Command1")->font();
    QCOMPARE(own.pointSizeF(), 13.5);
    // Command1 takes its own size but still comes out bold like the window font.
    QVERIFY(own.bold());
}

void WindowTest::stackingPutsButtonsAndBoxesBeforeLabelsAndPictures()
{
    forms::Window window(sampleWindow());
    auto* label = window.control<QWidget>("Label1");
    auto* text = window.control<QWidget>("Text1");
    auto* line = window.control<QWidget>("Line1");
    auto* image = window.control<QWidget>("Image1");
    QVERIFY(standsInFrontOf(text, label));
    // Label1 covers x 10 to 110 and Text1 covers x 20 to 120, both at y 20 to 50, so (25, 25) lies
    // in both and the front one must answer.
    QCOMPARE(window.childAt(QPoint(25, 25)), text);  // where the two overlap
    QVERIFY(standsInFrontOf(line, image));
    // Of two controls of the same kind, the one described first stands in front.
    QVERIFY(
        standsInFrontOf(window.control<QWidget>("Option1"), window.control<QWidget>("Option2")));
    QVERIFY(standsInFrontOf(window.control<QWidget>("Option2"), image));
}

void WindowTest::tabMovesByTabIndexAndSkipsLabels()
{
    forms::Window window(sampleWindow());
    window.Show();
    // The window must be active before `QApplication::focusWidget()` reports the first focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Label1 holds the lowest tab index but never takes the focus.
    QCOMPARE(QApplication::focusWidget(), window.control<QWidget>("Option2"));

    QStringList focusChain;
    // The walk follows the focus chain once round from Option2 and skips widgets that cannot take
    // focus, such as the label and the line.
    for (QWidget* w = window.control<QWidget>("Option2")->nextInFocusChain();
         w != window.control<QWidget>("Option2"); w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus)
            focusChain << w->objectName();
    }
    // Tab indices 2, 3 and 4 follow Option2's 1; Label1's 0 is dropped.
    QCOMPARE(focusChain, QStringList({"Command1", "Text1", "Option1"}));

    // The option buttons of the window are one group, and the group is one stop: the Tab key
    // comes back to the button last focused.
    QStringList stops;
    for (int i = 0; i < 4; ++i) {
        // A click goes to whichever widget holds focus at that moment, so each press starts from
        // the previous stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    // The third press lands on Option2 rather than Option1, because the group resumes at its last
    // focused button.
    QCOMPARE(stops, QStringList({"Command1", "Text1", "Option2", "Command1"}));
}

void WindowTest::showOpensMaximizedWithRestoredClientArea()
{
    forms::Window window(sampleWindow());
    // Building the window does not show it; only `Show()` does.
    QVERIFY(!window.isVisible());
    window.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.isMaximized());
    // A maximized frame covers at least the screen's available area.
    QVERIFY(window.frameGeometry().contains(window.screen()->availableGeometry()));
    QVERIFY(window.isWindow());
    QCOMPARE(window.parentWidget(), nullptr);
    QVERIFY(!window.isModal());
    // 4680 × 3195 twips restored.
    window.showNormal();
    // Restoring is handled asynchronously by the window system, so the size is polled until it
    // matches 4680/15 by 3195/15.
    QTRY_COMPARE(window.size(), QSize(312, 213));
    // Nothing moves with the window's size.
    QCOMPARE(window.control<QWidget>("Command1")->geometry(), QRect(200, 10, 80, 30));
}

void WindowTest::showBringsBackAMinimizedWindowOnly_data()
{
    QTest::addColumn<bool>("restoredFirst");
    // `restoredFirst` puts the window in the normal state before it is left in the `left` state,
    // so a minimize can start from either maximized or normal.
    QTest::addColumn<Qt::WindowState>("left");  // how the user left the open window
    QTest::addColumn<Qt::WindowState>("shown");
    QTest::newRow("minimized") << false << Qt::WindowMinimized << Qt::WindowMaximized;
    // Even a window minimized from the normal state comes back maximized.
    QTest::newRow("minimized when restored") << true << Qt::WindowMinimized << Qt::WindowMaximized;
    QTest::newRow("restored") << true << Qt::WindowNoState << Qt::WindowNoState;
    QTest::newRow("maximized") << false << Qt::WindowMaximized << Qt::WindowMaximized;
}

void WindowTest::showBringsBackAMinimizedWindowOnly()
{
    QFETCH(bool, restoredFirst);
    QFETCH(Qt::WindowState, left);
    QFETCH(Qt::WindowState, shown);
    forms::Window window(sampleWindow());
    window.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (restoredFirst)
        window.showNormal();
    if (left == Qt::WindowMinimized)
        window.showMinimized();
    else if (left == Qt::WindowMaximized)
        window.showMaximized();
    else
        window.showNormal();
    // This confirms the user's action took effect before `Show()` is tested.
    QCOMPARE(window.isMinimized(), left == Qt::WindowMinimized);

    window.Show();
    // The active flag is masked off because whether it is set depends on the window system's
    // timing, not on `Show()`.
    QCOMPARE(window.windowState() & ~Qt::WindowActive, Qt::WindowStates(shown));
    QVERIFY(window.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void WindowTest::closedWindowOpensAgainWithItsContents()
{
    // A `QPointer` becomes null if the widget is destroyed, which lets the test see whether
    // closing deleted the window.
    QPointer<forms::Window> window = new forms::Window(sampleWindow());
    window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->control<forms::TextBox>("Text1")->setText("123");
    QVERIFY(window->close());
    // Any deferred deletion queued by the close runs now, so a window deleted on close would
    // already be gone at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->isMaximized());
    // The text typed before closing survives, so closing hides the window without rebuilding its
    // controls.
    QCOMPARE(window->control<forms::TextBox>("Text1")->Text(), QString("123"));
    // The window was made with `new` and has no parent, so the test frees it itself.
    delete window;
}

void WindowTest::unknownControlIsAFaultOfTheDescription()
{
    forms::Window window(sampleWindow());
    // A name that no control has is reported as `std::logic_error` rather than returning null.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, window.control<QWidget>("Text9"));
    // Right name, wrong kind.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, window.control<forms::Label>("Text1"));
}

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
