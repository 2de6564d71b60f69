/*
 * Checks that runtime::errorText turns each RuntimeError into the Italian message the user reads:
 * the kind's number, then the point z when the error has one, or the name of the box when it comes
 * from inBox. It also checks that an error keeps its kind, number, box and point, which is all the
 * text is built from.
 */
#include "RuntimeError.h"

#include <gtest/gtest.h>

using runtime::ErrorKind;
using runtime::RuntimeError;

TEST(ErrorText, GivesNumberTextAndWhereInItalian)
{
    // The texts and numbers the user reads, as the program documents them.
    struct Case {
        RuntimeError error;
        const char* expected;
    };
    // The point is written as these literals show it: 0.0001 in full, -1.86e-19 with an exponent,
    // 17179869183.999998 with every digit. So a change in how points are formatted fails here.
    const Case cases[] = {
        {RuntimeError(ErrorKind::DivisionByZero, 0.0),
         "Errore di run-time 11: divisione per zero nel punto z = 0"},
        {RuntimeError(ErrorKind::InvalidOperation, -0.9999),
         "Errore di run-time 5: operazione non valida nel punto z = -0.9999"},
        {RuntimeError(ErrorKind::Overflow, 0.0001),
         "Errore di run-time 6: risultato fuori dall'intervallo dei numeri reali (overflow) "
         "nel punto z = 0.0001"},
        {RuntimeError(ErrorKind::DivisionByZero, -1.86e-19),
         "Errore di run-time 11: divisione per zero nel punto z = -1.86e-19"},
        {RuntimeError(ErrorKind::Overflow, 17179869183.999998),
         "Errore di run-time 6: risultato fuori dall'intervallo dei numeri reali (overflow) "
         "nel punto z = 17179869183.999998"},
        // A typed number is no result: its text names the box it was typed into.
        {RuntimeError::inBox(ErrorKind::Overflow, "z1"),
         "Errore di run-time 6: il numero scritto in z1 è fuori dall'intervallo dei numeri reali "
         "(overflow)"},
        {RuntimeError::inBox(ErrorKind::Overflow, "n"),
         "Errore di run-time 6: il numero scritto in n è fuori dall'intervallo dei numeri reali "
         "(overflow)"},
        {RuntimeError(ErrorKind::Overflow),
         "Errore di run-time 6: risultato fuori dall'intervallo dei numeri reali (overflow)"},
        {RuntimeError(ErrorKind::EndlessSum),
         "Errore di run-time 513: la somma non finirebbe mai: i suoi punti dovrebbero "
         "raggiungere 2^34 (17179869184) o partirebbero sotto -2^34 (-17179869184), e oltre "
         "questi limiti aggiungere il passo 0.000001 non sposta più un punto"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runtime::errorText(c.error), c.expected);
}

TEST(ErrorText, KeepsTheKindNumberAndBoxOfAnError)
{
    // An error from inBox has no point: point() is an empty optional. An error at a point has the
    // empty box instead, as checked further down.
    const RuntimeError typed = RuntimeError::inBox(ErrorKind::Overflow, "z2");
    EXPECT_EQ(typed.kind(), ErrorKind::Overflow);
    EXPECT_EQ(typed.number(), 6);
    EXPECT_EQ(typed.box(), "z2");
    EXPECT_FALSE(typed.point());

    const RuntimeError atPoint(ErrorKind::DivisionByZero, 0.5);
    EXPECT_EQ(atPoint.number(), 11);
    EXPECT_EQ(atPoint.box(), "");
    EXPECT_EQ(atPoint.point(), 0.5);
}
