#pragma once

#include <memory>

class Form2;

// The program's one reference to the calculator window. It is empty at start, is set when the
// window is first asked for, and is never cleared, so one Form2 serves the whole run, also after
// the user has closed its window.
class Form2Instance {
public:
    Form2Instance();
    ~Form2Instance();
    Form2Instance(const Form2Instance&) = delete;
    Form2Instance& operator=(const Form2Instance&) = delete;

    // The calculator window, created on the first call. Creating it does not show it.
    Form2& get();

    bool isCreated() const { return form2 != nullptr; }

private:
    std::unique_ptr<Form2> form2;
};
