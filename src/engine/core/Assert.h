#pragma once

namespace Velira {

// The program-wide consistency check. When the condition holds it returns true and does nothing else.
// When it fails it appends a line to the bug report, shows the fatal E11000 box and then asks the
// event loop to quit, whichever button the user chose. It returns false to the caller, which
// keeps running until control reaches the event loop again. Callers that can stop early should do
// so:
//     if (!vlAssert(list != nullptr)) return false;
// so that a failed check is never passed on as success. The report names the caller's own source
// file and line, or the given ones (a helper's caller's, say: __FILE__ and __LINE__ where they are
// written).
// (The defaults are the compiler's own, which both compilers of the project have: they stand for
// the place of the call.)
bool vlAssert(bool condition, const char* sourcePath = __builtin_FILE(), int line = __builtin_LINE());

} // namespace Velira
