#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace runtime {

// What went wrong. Each kind has a fixed error number, shown to the user beside its text; the
// numbers are this program's own codes, one for each kind.
enum class ErrorKind {
    InvalidOperation,  // 5: e.g. a negative base raised to a non-integer power, or 0 / 0
    Overflow,          // 6: a result, or a typed number, beyond the range of a double
    DivisionByZero,    // 11: a non-zero number divided by 0, or 0 to a negative power
    EndlessSum,        // 513: a sum whose points would stop moving before they pass z2
};

int errorNumber(ErrorKind kind);

// A run-time error of the program. Raised as a C++ exception; the window reports it.
// A fault found during a sum carries the point z at which the fault arose; an error in a typed
// number carries the name of its box instead.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(ErrorKind kind, std::optional<double> point = std::nullopt);

    // The error of the number typed into a box, named as the window labels it: "z1", "z2", "n".
    static RuntimeError inBox(ErrorKind kind, std::string box);

    ErrorKind kind() const noexcept { return kind_; }
    int number() const noexcept { return errorNumber(kind_); }
    std::optional<double> point() const noexcept { return point_; }
    // The box whose number caused the error; empty for an error that arose in a computation.
    const std::string& box() const noexcept { return box_; }

private:
    ErrorKind kind_;
    std::optional<double> point_;
    std::string box_;
};

// The one place where errors become the Italian text the user reads, e.g.
// "Errore di run-time 11: divisione per zero nel punto z = 0".
std::string errorText(const RuntimeError& error);

// The short English name of a kind, for developer tools ("division-by-zero", ...).
std::string kindName(ErrorKind kind);

}  // namespace runtime
