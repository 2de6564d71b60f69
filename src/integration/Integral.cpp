/*
 * Turns the texts typed into the boxes into the sum's numbers and runs the chosen sum. A run-time
 * error is caught into the result instead of escaping. readBox tags a conversion error with its
 * box. readInputs reads the boxes in order and clears the fault flags just before the last
 * conversion. computeIntegral then runs sumPlain or sumFast on the caller's fields and formats
 * integrale.
 */
#include "Integral.h"

#include "FaultTest.h"
#include "NumberConversion.h"
#include "PatternFormat.h"

namespace integration {

namespace {

// The number typed into one box; an error names the box.
double readBox(std::string_view text, const char* box)
{
    try {
        return runtime::toNumber(text);
    } catch (const runtime::RuntimeError& error) {
        // The same error kind is thrown again with the box name attached, so the caller can tell
        // which box failed.
        throw runtime::RuntimeError::inBox(error.kind(), box);
    }
}

}  // namespace

SumInputs readInputs(Integrand integrand, const InputTexts& texts)
{
    SumInputs inputs;
    inputs.z1 = readBox(texts.z1, "z1");
    if (readsParameter(integrand)) {
        inputs.z2 = readBox(texts.z2, "z2");
        // n is the last box here, so the clearing comes just before it.
        runtime::clearFaultFlags();
        inputs.n = readBox(texts.n, "n");
    } else {
        // Without a parameter z2 is the last box, so the clearing moves before it.
        runtime::clearFaultFlags();
        inputs.z2 = readBox(texts.z2, "z2");
    }
    return inputs;
}

IntegralResult computeIntegral(Integrand integrand, const InputTexts& texts, SumFields& fields,
                               const IntegralOptions& options)
{
    IntegralResult result;
    try {
        const SumInputs inputs = readInputs(integrand, texts);
        if (options.method == SumMethod::Plain)
            sumPlain(integrand, inputs, fields, result.points);
        else
            sumFast(integrand, inputs, fields, result.points, options.engine);
        // This runs only if the sum returned, so a failed run leaves the text empty.
        result.text = resultText(fields.integrale);
    } catch (const runtime::RuntimeError& error) {
        // result.points keeps the count the sum had reached, including the faulty point.
        result.error = error;
    }
    return result;
}

std::string resultText(double integrale)
{
    return runtime::formatPattern(integrale, resultPattern);
}

}  // namespace integration
