/*
 * Turns a RuntimeError into what the user reads: a fixed number for each kind, an Italian
 * description, and, for a fault in a sum, the point z written as it would be typed. errorText
 * joins these as "Errore di run-time N: description" and adds " nel punto z = ..." only when the
 * error carries a point. An error made by inBox carries a box name instead, and only the Overflow
 * description uses it.
 */
#include "RuntimeError.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace runtime {

int errorNumber(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::InvalidOperation: return 5;
    case ErrorKind::Overflow: return 6;
    case ErrorKind::DivisionByZero: return 11;
    case ErrorKind::EndlessSum: return 513;
    }
    // Reached only for a value outside the four enumerators, which then reports number 0.
    return 0;
}

namespace {

std::string description(const RuntimeError& error)
{
    switch (error.kind()) {
    case ErrorKind::InvalidOperation: return "operazione non valida";
    case ErrorKind::Overflow:
        // Only Overflow names the box; for every other kind a box name, if set, is not shown.
        if (!error.box().empty())
            return "il numero scritto in " + error.box()
                 + " è fuori dall'intervallo dei numeri reali (overflow)";
        return "risultato fuori dall'intervallo dei numeri reali (overflow)";
    case ErrorKind::DivisionByZero: return "divisione per zero";
    case ErrorKind::EndlessSum:
        return "la somma non finirebbe mai: i suoi punti dovrebbero raggiungere 2^34 "
               "(17179869184) o partirebbero sotto -2^34 (-17179869184), e oltre questi limiti "
               "aggiungere il passo 0.000001 non sposta più un punto";
    }
    return {};
}

// The point as the user would type it, with "." as in the boxes: the shortest text that reads
// back as the same double, written out in full unless it is very small or very large.
std::string pointText(double value)
{
    const double magnitude = std::fabs(value);
    // Fixed notation for 0 and for magnitudes from 1e-6 up to, but not including, 1e16: -0.0001
    // gives "-0.0001". Outside that range the shortest form is used, which may be scientific.
    const bool plain = magnitude == 0 || (magnitude >= 1e-6 && magnitude < 1e16);
    std::array<char, 32> buffer{};  // holds any double in either form
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    const std::to_chars_result written = plain ? std::to_chars(first, last, value,
                                                               std::chars_format::fixed)
                                               : std::to_chars(first, last, value);
    return std::string(first, written.ptr);
}

}  // namespace

// The exception's what() text is the English kind name, not the Italian text the user sees, which
// comes from errorText.
RuntimeError::RuntimeError(ErrorKind kind, std::optional<double> point)
    : std::runtime_error(kindName(kind))
    , kind_(kind)
    , point_(point)
{ }

RuntimeError RuntimeError::inBox(ErrorKind kind, std::string box)
{
    // Built without a point, so errorText adds no "nel punto" part to a box error.
    RuntimeError error(kind);
    error.box_ = std::move(box);
    return error;
}

std::string errorText(const RuntimeError& error)
{
    std::string text = "Errore di run-time " + std::to_string(error.number()) + ": "
                     + description(error);
    if (error.point())
        text += " nel punto z = " + pointText(*error.point());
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

}  // namespace runtime
