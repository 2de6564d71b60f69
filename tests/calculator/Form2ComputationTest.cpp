#include "Form2Driver.h"

#include "Course.h"
#include "RuntimeError.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

struct ReportedError {
    QWidget* window = nullptr;
    QString text;
};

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
    void resultWiderThanItsBoxIsCutVisibly();
};

void Form2ComputationTest::eachIntegrandThroughTheWindow_data()
{
    QTest::addColumn<int>("integrand");
    QTest::addColumn<QString>("z1");
    QTest::addColumn<QString>("z2");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("result");
    QTest::newRow("1: csc z") << 1 << "0"
                              << "1"
                              << ""
                              << "9.30391";
    QTest::newRow("1: one point") << 1 << "0"
                                  << "0.0001"
                                  << ""
                                  << "0.01";
    QTest::newRow("2: z^n sin z") << 2 << "0"
                                  << "1"
                                  << "1"
                                  << "0.30117";
    QTest::newRow("3: sin z / z^n") << 3 << "1"
                                    << "2"
                                    << "2"
                                    << "0.47232";
    QTest::newRow("4: z / cos^2 z") << 4 << "0"
                                    << "1"
                                    << ""
                                    << "0.94178";
    QTest::newRow("5: tan^n z") << 5 << "0"
                                << "0.7"
                                << "2"
                                << "0.14229";
    QTest::newRow("6: cos z / z^n") << 6 << "1"
                                    << "2"
                                    << "3"
                                    << "0.08592";
    QTest::newRow("7: sin^2(n z)") << 7 << "0"
                                   << "3.1416"
                                   << "1"
                                   << "1.5708";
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

    QCOMPARE(driver.compute(1, "", ""), QString::fromStdString(integration::resultText(0)));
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
    const runtime::RuntimeError expected(runtime::ErrorKind::DivisionByZero, 0.0);
    QCOMPARE(reports.front().text, QString::fromStdString(runtime::errorText(expected)));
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
    const runtime::RuntimeError expected(runtime::ErrorKind::DivisionByZero, 0.0);
    QCOMPARE(text, QString::fromStdString(runtime::errorText(expected)));
    QCOMPARE(driver.result(), QString());
}

void Form2ComputationTest::resultWiderThanItsBoxIsCutVisibly()
{
    Form2Driver driver;
    driver.compute(1, "-1", "1");  // about 126335.779, the term nearest 0 dominating
    const QString whole = QString::fromStdString(
        integration::resultText(driver.window().sumFields().integrale));
    QVERIFY(whole.startsWith("126335"));
    QCOMPARE(driver.result(), whole);

    forms::Label* label = driver.resultLabel();
    const QFontMetrics metrics(label->font());
    QVERIFY2(metrics.horizontalAdvance(whole) > label->contentsRect().width(),
             "the case needs a result wider than the box");
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    QVERIFY(whole.startsWith(label->text().chopped(1)));
    QCOMPARE(label->toolTip(), whole);
    QCOMPARE(label->geometry().size(), QSize(145, 28));
}

QTEST_MAIN(Form2ComputationTest)
#include "Form2ComputationTest.moc"
