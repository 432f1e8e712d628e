#pragma once

namespace Velira {

// What the program's crash handling offers beyond catching crashes: a report of the running
// process written on request, handled like the report of a crash.
class ICrashHandleService
{
public:
    virtual ~ICrashHandleService() = default;
    virtual void WriteDump() = 0;
};

} // namespace Velira
