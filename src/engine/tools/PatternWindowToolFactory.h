#pragma once

#include "engine/editor/IPatternWindowToolFactory.h"

namespace Velira {

// The 2D window's tool table: the tool of each edit mode that has one, made on the editor.
class PatternWindowToolFactory : public IPatternWindowToolFactory
{
public:
    std::unique_ptr<PatternWindowAction> CreateTool(int mode, PatternEditor& editor) override;
};

} // namespace Velira
