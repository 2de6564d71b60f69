#pragma once

#include "WindowDescription.h"

// The calculator window "combo1." as it is stored: the window and its 23 controls.
forms::WindowDescription form2Description();
