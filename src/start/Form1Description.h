#pragma once

#include "WindowDescription.h"

// The start window "Form1" as it is stored: the window and its six controls.
forms::WindowDescription form1Description();
