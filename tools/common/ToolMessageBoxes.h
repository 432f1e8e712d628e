#pragma once

#include "engine/core/MessageBoxService.h"

#include <cstdio>

namespace VeliraTools {

// The data tools run the program's own writers, which tell the user about failures through message
// boxes. A tool has nobody to click them: every box is printed instead and counted, and the tool
// fails when any was shown, so that a data file that did not come out right never ships quietly.
class ToolMessageBoxes : public Velira::MessageBoxService
{
public:
    ToolMessageBoxes() { previous = Velira::InstallMessageBoxService(this); }
    ~ToolMessageBoxes() override { Velira::InstallMessageBoxService(previous); }
    ToolMessageBoxes(const ToolMessageBoxes&) = delete;
    ToolMessageBoxes& operator=(const ToolMessageBoxes&) = delete;

    int Run(const Velira::MessageBoxRequest& request) override
    {
        if (!expected.isEmpty() && request.text.contains(expected)) {
            std::fprintf(stderr, "expected message: %s\n", request.text.toLocal8Bit().constData());
            return Velira::InitialMessageBoxResult(request.boxType);
        }
        ++shown;
        std::fprintf(stderr, "message: %s\n", request.text.toLocal8Bit().constData());
        return Velira::InitialMessageBoxResult(request.boxType);
    }
    void RequestProgramEnd() override {}

    int shown = 0;
    // A box whose text holds this is part of the tool's run and not counted.
    QString expected;

private:
    Velira::MessageBoxService* previous = nullptr;
};

} // namespace VeliraTools
