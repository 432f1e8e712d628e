#pragma once

namespace Velira {

// Set while the program runs without a person at the screen: an automatic run from the command
// line (start-up sets it), or a command line handed over by another start being carried out or
// turned down (the main window sets it for that while and puts it back after). Every message box
// built meanwhile closes itself a second after it shows, answering "OK" or "YES". Start-up clears
// it. During a handed-over line the question whether unsaved work is to be saved is built with the
// flag put down: that answer is the person's (see VeliraRuzivodi::SaveGarmentAs).
inline bool UnattendedMode = false;

} // namespace Velira
