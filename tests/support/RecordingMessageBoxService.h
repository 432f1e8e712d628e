#pragma once

#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "support/FatalErrorBoxes.h"

#include <memory>
#include <vector>

namespace VeliraTest {

// Stands in for the user interface: remembers every box instead of showing it, answers with a
// chosen result, and records the end-of-program request instead of quitting. Installed for the
// lifetime of the object. A fatal box fails the running test unless the test expects it
// (ExpectFatalErrors, or ExpectFatalErrorBoxes of support/FatalErrorBoxes.h).
class RecordingMessageBoxService : public Velira::MessageBoxService
{
public:
    struct Shown
    {
        Velira::MessageBoxRequest request;
        bool backgroundEnabled; // ViewBackgroundEnabled while the box was open
    };

    explicit RecordingMessageBoxService(int answerWith = Velira::MessageBoxResult::Ok) : answer(answerWith)
    {
        previous = Velira::InstallMessageBoxService(this);
    }
    ~RecordingMessageBoxService() override { Velira::InstallMessageBoxService(previous); }

    int Run(const Velira::MessageBoxRequest& request) override
    {
        shown.push_back({request, Velira::ViewBackgroundEnabled});
        CheckFatalErrorBox(request);
        return answer;
    }
    void RequestProgramEnd() override { ++programEndRequests; }

    // The test provokes fatal error boxes on purpose: while this service lives they are recorded
    // instead of failing the test.
    void ExpectFatalErrors()
    {
        if (!expectedFatal)
            expectedFatal = std::make_unique<ExpectFatalErrorBoxes>();
    }

    int answer;
    std::vector<Shown> shown;
    int programEndRequests = 0;

private:
    Velira::MessageBoxService* previous = nullptr;
    std::unique_ptr<ExpectFatalErrorBoxes> expectedFatal;
};

} // namespace VeliraTest
