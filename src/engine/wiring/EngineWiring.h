#pragma once

namespace Velira {

class PatternEditor;

// The engine as the program wires it. Modules below find what the modules above them implement
// through the service slots (engine/core/Services.h); this is the one place that fills them. The
// program's start-up runs it once before anything else of the engine is used, and so do the tests
// that want the engine the way the program has it.
//
// Wiring builds the objects the engine has one of (the library's services, the pattern editor) and
// puts each implementation in its slot. The objects the program has one of at a time fill their
// own slots while they are current: the cloth controller the library holds, the 3D view. Wiring
// twice changes nothing.
void WireEngine();

// The pattern editor the wiring made, which the 2D window works with; none before WireEngine.
PatternEditor* GetWiredPatternEditor();

} // namespace Velira
