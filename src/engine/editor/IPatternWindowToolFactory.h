#pragma once

#include <memory>

namespace Velira {

class PatternEditor;
class PatternWindowAction;

// Makes the 2D tool of an edit mode for the pattern editor, which sits below the tools: the editor
// asks for it on every mode change and keeps what it gets. None for the modes without a tool. The
// wiring fills the slot.
class IPatternWindowToolFactory
{
public:
    virtual ~IPatternWindowToolFactory() = default;
    virtual std::unique_ptr<PatternWindowAction> CreateTool(int mode, PatternEditor& editor) = 0;
};

} // namespace Velira
