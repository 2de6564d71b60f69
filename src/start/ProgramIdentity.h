#pragma once

// Gives the application the program's name, version, maker and icon: the values of the Windows
// executable's version block, and the icon that both windows show.
void setProgramIdentity();
