#pragma once

namespace Velira {

// What the main window asks of the start-up object: to end the program.
class InitializeInterface
{
public:
    virtual ~InitializeInterface() = default;
    virtual void QuitApplication() = 0;
};

} // namespace Velira
