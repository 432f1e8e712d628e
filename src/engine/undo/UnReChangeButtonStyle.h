#pragma once

#include "engine/undo/UnReFunctionCloth.h"

#include <memory>
#include <vector>

namespace Velira {

class ButtonStyleBase;
class Shape2D;

// The values of styles were replaced (a style file read into them, or a preset applied). The
// record owns one copy of each style holding the values the style does not have now; undo and redo
// exchange every live style's values with its copy. The placed items of the styles follow at level
// 5 for button styles, 4 for buttonhole styles.
class UnReChangeButtonStyle : public UnReFunctionCloth
{
public:
    // copies[i] holds the former values of styles[i]; every entry is of the kind the button flag
    // names. withName: the exchange includes the styles' names (set when a file was read).
    UnReChangeButtonStyle(Editor2D* editor, std::vector<std::unique_ptr<ButtonStyleBase>> copies,
                          std::vector<ButtonStyleBase*> styles, bool buttonStyles, bool withName);

    void Undo(Editor2D* editor) override { Exchange(editor); }
    void Redo(Editor2D* editor) override { Exchange(editor); }
    int GetSyncLevel() const override { return isButtonStyle ? 5 : 4; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    const std::vector<ButtonStyleBase*>& GetStyles() const { return styles; }

    // The buttons (button styles) or buttonholes on the 2D editor's pieces that use one of the
    // styles, in piece order.
    static void CollectItemsUsing(const std::vector<ButtonStyleBase*>& styles, bool buttonStyles,
                                  std::vector<Shape2D*>& out);

private:
    void Exchange(Editor2D* editor);

    std::vector<std::unique_ptr<ButtonStyleBase>> copies;
    std::vector<ButtonStyleBase*> styles;
    bool isButtonStyle = true;
    bool copyName = false;
};

} // namespace Velira
