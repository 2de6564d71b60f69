#include "Form2Driver.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cfenv>
#include <functional>
#include <utility>

namespace {

struct ReportedError {
    QWidget* window = nullptr;
    QString text;
};

// Calls `onPaint` with the label's caption each time the label is about to be painted.
class PaintWatcher : public QObject {
public:
    PaintWatcher(forms::Label* label, std::function<void(const QString&)> onPaint)
        : watched(label)
        , paint(std::move(onPaint))
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == watched && event->type() == QEvent::Paint)
            paint(watched->Caption());
        return false;
    }

private:
    forms::Label* watched;
    std::function<void(const QString&)> paint;
};

// The text of the error box for a division by zero at the point 0.
const QString divisionByZeroAtZero = QStringLiteral(
    "Errore di run-time 11: divisione per zero nel punto z = 0");

}  // namespace

class Form2ComputationTest : public QObject {
    Q_OBJECT

private slots:
    void eachIntegrandThroughTheWindow_data();
    void eachIntegrandThroughTheWindow();
    void boundReadUpToTheFirstStrayCharacter();
    void sumWithoutPointsShowsZeroAndKeepsTheLastPoint();
    void runTimeErrorIsReportedAndTheWindowCarriesOn();
    void errorBoxIsModalAndCritical();
    void resultWiderThanItsBoxAtFullSizeIsShownWhole_data();
    void resultWiderThanItsBoxAtFullSizeIsShownWhole();
    void clearedResultIsPaintedBeforeTheSum();
    void flagsRaisedByTheWindowAreNoFaultOfTheSum();
};

// The results in this file are the texts of independent sums, in mpmath at 40 digits, of
// f(z) · 0.000001 at the same points (accumulated in IEEE doubles), rounded half away from zero to
// five decimals; a replay of the program's double operations in Python gives the same texts. One
// point of integrand 1 by hand: 0.000001 / sin(0.0001) = 0.0100000000166…, shown as "0.01".
void Form2ComputationTest::eachIntegrandThroughTheWindow_data()
{
    // clang-format off
    QTest::addColumn<int>("integrand");
    QTest::addColumn<QString>("z1");
    QTest::addColumn<QString>("z2");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("result");
    QTest::newRow("1: csc z") << 1 << "0" << "1" << "" << "9.30391";
    QTest::newRow("1: one point") << 1 << "0" << "0.0001" << "" << "0.01";
    QTest::newRow("2: z^n sin z") << 2 << "0" << "1" << "1" << "0.30117";
    QTest::newRow("3: sin z / z^n") << 3 << "1" << "2" << "2" << "0.47232";
    QTest::newRow("4: z / cos^2 z") << 4 << "0" << "1" << "" << "0.94178";
    QTest::newRow("5: tan^n z") << 5 << "0" << "0.7" << "2" << "0.14229";
    QTest::newRow("6: cos z / z^n") << 6 << "1" << "2" << "3" << "0.08592";
    QTest::newRow("7: sin^2(n z)") << 7 << "0" << "3.1416" << "1" << "1.5708";
    // clang-format on
}

void Form2ComputationTest::eachIntegrandThroughTheWindow()
{
    QFETCH(int, integrand);
    QFETCH(QString, z1);
    QFETCH(QString, z2);
    QFETCH(QString, n);
    QFETCH(QString, result);
    int reports = 0;
    Form2Driver driver([&reports](QWidget*, const QString&) { ++reports; });
    QCOMPARE(driver.compute(integrand, z1, z2, n), result);
    QCOMPARE(reports, 0);
    QCOMPARE(driver.window().sumFields().passo, 0.000001);
    // The boxes are read, not changed.
    QCOMPARE(driver.box(1)->Text(), z1);
    QCOMPARE(driver.box(2)->Text(), z2);
    QCOMPARE(driver.box(3)->Text(), n);
}

void Form2ComputationTest::boundReadUpToTheFirstStrayCharacter()
{
    Form2Driver driver;
    const QString typed = driver.compute(1, "1-2.3.4", "1.5");
    const QString plain = driver.compute(1, "1", "1.5");
    QVERIFY(!plain.isEmpty());
    QCOMPARE(typed, plain);
    // n is not read by integrand 1: whatever Text3 holds, the result is the same.
    driver.typeInto(3, "-.");
    driver.clickCalcolo();
    QCOMPARE(driver.result(), plain);
}

void Form2ComputationTest::sumWithoutPointsShowsZeroAndKeepsTheLastPoint()
{
    Form2Driver driver;
    driver.compute(1, "0", "0.0001");
    const integration::SumFields before = driver.window().sumFields();
    QVERIFY(before.valore > 10000);

    QCOMPARE(driver.compute(1, "", ""), QString("0"));
    const integration::SumFields& after = driver.window().sumFields();
    QCOMPARE(after.integrale, 0.0);
    QCOMPARE(after.passo, 0.000001);
    QCOMPARE(after.valore, before.valore);
    QCOMPARE(after.termine, before.termine);
}

void Form2ComputationTest::runTimeErrorIsReportedAndTheWindowCarriesOn()
{
    QList<ReportedError> reports;
    Form2Driver driver([&reports](QWidget* window, const QString& text) {
        reports << ReportedError{window, text};
    });
    driver.compute(1, "-0.0001", "1");  // the first point is exactly 0: 1 / sin 0

    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.front().window, &driver.window());
    QCOMPARE(reports.front().text, divisionByZeroAtZero);
    QCOMPARE(driver.result(), QString());
    QCOMPARE(driver.box(1)->Text(), QString("-0.0001"));
    QCOMPARE(driver.box(2)->Text(), QString("1"));
    QVERIFY(driver.window().isVisible());
    QCOMPARE(driver.option(1)->Value(), std::int16_t{-1});

    // The same window computes again.
    driver.typeInto(1, "0");
    driver.clickCalcolo();
    QCOMPARE(driver.result(), QString("9.30391"));
    QCOMPARE(reports.size(), 1);
}

void Form2ComputationTest::errorBoxIsModalAndCritical()
{
    Form2Driver driver;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
    int seen = 0;
    // The box runs its own event loop; answer it from there.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++seen;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        modal = box->isModal();
        box->accept();
    });
    answer.start();
    driver.compute(1, "-0.0001", "1");
    answer.stop();

    QCOMPARE(seen, 1);
    QCOMPARE(title, QString("QOR"));
    QCOMPARE(icon, QMessageBox::Critical);
    QVERIFY(modal);
    QCOMPARE(text, divisionByZeroAtZero);
    QCOMPARE(driver.result(), QString());
}

// Results too wide for the label at its full size: each is shown whole, in the label's box. The
// texts are those of a replay of the same double operations in the same order (Python floats, the
// C library's sine and power), rounded to five decimals; for integrand 1 an independent sum in
// mpmath at 40 digits gives the same text.
void Form2ComputationTest::resultWiderThanItsBoxAtFullSizeIsShownWhole_data()
{
    // clang-format off
    QTest::addColumn<int>("integrand");
    QTest::addColumn<QString>("z1");
    QTest::addColumn<QString>("z2");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("result");
    // About 126335.779: the term of the point nearest 0 dominates.
    QTest::newRow("12 characters") << 1 << "-1" << "1" << "" << "126335.77899";
    QTest::newRow("16 characters") << 2 << "0" << "10" << "10" << "1085784263.27174";
    // clang-format on
}

void Form2ComputationTest::resultWiderThanItsBoxAtFullSizeIsShownWhole()
{
    QFETCH(int, integrand);
    QFETCH(QString, z1);
    QFETCH(QString, z2);
    QFETCH(QString, n);
    QFETCH(QString, result);
    Form2Driver driver;
    QCOMPARE(driver.compute(integrand, z1, z2, n), result);

    forms::Label* label = driver.resultLabel();
    QCOMPARE(label->text(), result);
    QCOMPARE(label->toolTip(), QString());
    QVERIFY(label->captionFont().pointSizeF() < label->font().pointSizeF());
    QCOMPARE(label->geometry().size(), QSize(145, 28));
}

// The sum holds the thread until it ends, so the label must be painted empty before it starts: an
// old result must not stay on screen beside new inputs for the whole sum.
void Form2ComputationTest::clearedResultIsPaintedBeforeTheSum()
{
    Form2Driver driver;
    QVERIFY(driver.showWholeLayout());
    QCOMPARE(driver.compute(2, "0", "1", "1"), QString("0.30117"));
    QCoreApplication::processEvents();

    QStringList paintedDuringTheClick;
    const PaintWatcher watcher(driver.resultLabel(),
                               [&](const QString& caption) { paintedDuringTheClick << caption; });
    driver.clickCalcolo();  // runs the whole computation before it returns
    QVERIFY2(paintedDuringTheClick.contains(QString()), "the cleared label was never painted");
    QCOMPARE(driver.result(), QString("0.30117"));
}

// Whatever the window does for a computation (painting the cleared label, the wait cursor) may
// raise floating-point flags; it is done before the boxes are read, so such a flag is no fault of
// the sum.
void Form2ComputationTest::flagsRaisedByTheWindowAreNoFaultOfTheSum()
{
    QList<ReportedError> reports;
    Form2Driver driver([&reports](QWidget* window, const QString& text) {
        reports << ReportedError{window, text};
    });
    QVERIFY(driver.showWholeLayout());
    const PaintWatcher watcher(driver.resultLabel(), [](const QString&) {
        std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    });
    QCOMPARE(driver.compute(1, "0", "1"), QString("9.30391"));
    QVERIFY(reports.isEmpty());
}

QTEST_MAIN(Form2ComputationTest)
#include "Form2ComputationTest.moc"
