#pragma once

#include "engine/core/MessageBoxService.h"

namespace VeliraTest {

// Installs a message-box service while it lives and puts the one before it back however the test
// leaves: a failed ASSERT returns early, and a service gone out of scope but still installed would
// be asked by the next test's boxes. Declared after the service it installs, it goes first.
class InstalledMessageBoxService
{
public:
    explicit InstalledMessageBoxService(Velira::MessageBoxService& service)
        : previous(Velira::InstallMessageBoxService(&service))
    {}
    ~InstalledMessageBoxService() { PutBack(); }
    InstalledMessageBoxService(const InstalledMessageBoxService&) = delete;
    InstalledMessageBoxService& operator=(const InstalledMessageBoxService&) = delete;

    // Puts the former service back before the end of the scope, for the steps after it.
    void PutBack()
    {
        if (installed)
            Velira::InstallMessageBoxService(previous);
        installed = false;
    }

private:
    Velira::MessageBoxService* previous;
    bool installed = true;
};

} // namespace VeliraTest
