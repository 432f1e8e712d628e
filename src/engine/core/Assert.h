#pragma once

namespace Velira {

// The program-wide consistency check. When the condition holds it returns true and does nothing else.
// When it fails it appends a line to the bug report, shows the fatal E11000 box and asks the event
// loop to quit; it then returns false to the caller, which keeps running until control reaches the
// event loop again. Callers that can stop early should do so:
//     if (!vlAssert(list != nullptr, __FILE__, __LINE__)) return false;
// so that a failed check is never passed on as success.
bool vlAssert(bool condition, const char* sourcePath, int line);

} // namespace Velira
