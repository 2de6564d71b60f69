#include "RuntimeError.h"

#include <gtest/gtest.h>

using runtime::ErrorKind;
using runtime::RuntimeError;

TEST(ErrorText, GivesNumberTextAndPointInItalian)
{
    struct Case {
        RuntimeError error;
        const char* expected;
    };
    const Case cases[] = {
        {RuntimeError(ErrorKind::DivisionByZero, 0.0),
         "Errore di run-time 11: divisione per zero nel punto z = 0"},
        {RuntimeError(ErrorKind::InvalidOperation, -0.9999),
         "Errore di run-time 5: operazione non valida nel punto z = -0.9999"},
        {RuntimeError(ErrorKind::Overflow, 0.0001),
         "Errore di run-time 6: risultato fuori dall'intervallo dei numeri reali (overflow) "
         "nel punto z = 0.0001"},
        {RuntimeError(ErrorKind::Overflow),
         "Errore di run-time 6: risultato fuori dall'intervallo dei numeri reali (overflow)"},
        {RuntimeError(ErrorKind::DivisionByZero, -1.86e-19),
         "Errore di run-time 11: divisione per zero nel punto z = -1.86e-19"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runtime::errorText(c.error), c.expected);
}

TEST(ErrorText, SaysWhyAnEndlessSumIsRefused)
{
    const std::string text = runtime::errorText(RuntimeError(ErrorKind::EndlessSum));
    EXPECT_EQ(text.rfind("Errore di run-time 513: ", 0), 0u);
    EXPECT_NE(text.find("1,7·10^10"), std::string::npos);
}
