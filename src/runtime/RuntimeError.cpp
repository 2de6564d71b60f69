#include "runtime/RuntimeError.h"

#include <array>
#include <charconv>

namespace runtime {

int errorNumber(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::InvalidOperation: return 5;
    case ErrorKind::Overflow: return 6;
    case ErrorKind::DivisionByZero: return 11;
    case ErrorKind::EndlessSum: return 513;
    }
    return 0;
}

namespace {

std::string description(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::InvalidOperation: return "operazione non valida";
    case ErrorKind::Overflow: return "overflow: risultato fuori dall'intervallo dei numeri reali";
    case ErrorKind::DivisionByZero: return "divisione per zero";
    case ErrorKind::EndlessSum:
        return "gli estremi sono oltre l'intervallo che la somma può coprire "
               "(circa ±1,7·10^10): la somma non finirebbe mai";
    }
    return {};
}

// The shortest text that reads back as the same double, with "." as in the boxes.
std::string shortest(double value)
{
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)error;  // 32 characters hold every double
    return std::string(buffer.data(), end);
}

} // namespace

RuntimeError::RuntimeError(ErrorKind kind, std::optional<double> point)
    : std::runtime_error(kindName(kind)), kind_(kind), point_(point)
{
}

std::string errorText(const RuntimeError& error)
{
    std::string text = "Errore di run-time " + std::to_string(error.number()) + ": "
                       + description(error.kind());
    if (error.point())
        text += " nel punto z = " + shortest(*error.point());
    return text;
}

std::string kindName(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::InvalidOperation: return "invalid-operation";
    case ErrorKind::Overflow: return "overflow";
    case ErrorKind::DivisionByZero: return "division-by-zero";
    case ErrorKind::EndlessSum: return "endless-sum";
    }
    return "unknown";
}

} // namespace runtime
