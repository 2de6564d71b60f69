/*
 * Creates the one calculator window on the first get and keeps it.
 */
#include "Form2Instance.h"

#include "Form2.h"

Form2Instance::Form2Instance() = default;

Form2Instance::~Form2Instance() = default;

Form2& Form2Instance::get()
{
    if (!form2)
        form2 = std::make_unique<Form2>();
    return *form2;
}
