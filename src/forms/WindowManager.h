#pragma once

namespace forms {

// Whether a window manager looks after the top-level windows. On X11 without one (a bare Xvfb),
// a maximized state is only a hint that nobody acts on, and the window has to fill the screen by
// itself. Other platforms maximize by themselves, and count as having one.
bool windowManagerRunning();

}  // namespace forms
