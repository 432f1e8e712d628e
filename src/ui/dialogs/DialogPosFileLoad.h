#pragma once

#include "ui/widgets/VLDialog.h"

class QButtonGroup;
class QLabel;
class QPushButton;

namespace Velira {

// The question asked while a garment comes in with a pose beside it: are the pose and the avatar
// size to be loaded too? YES accepts, NO and the title bar's close button reject. The two avatar
// choices of the form stay hidden: nothing reads them.
class DialogPosFileLoad : public VLDialog
{
    Q_OBJECT
public:
    explicit DialogPosFileLoad(QWidget* parent);
    ~DialogPosFileLoad() override;

    QLabel* label = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    // Same avatar 0, different size avatar 1.
    QButtonGroup* avatarChoice = nullptr;
};

} // namespace Velira
